// A long run of the game in one process: deal after deal played to the win by the solver's
// moves, each as a drag of a finger on the play screen (tests/e2e/driver), the table checked
// against the solver's position after every move, and undos sprinkled in, each undone move then
// played again. Built with AddressSanitizer, LeakSanitizer checks the whole run at exit.
//
//   soak RESOURCES FIRST COUNT [--undo-one-in N] [--window WxH]
//
// Plays COUNT deals that the solver solves, from deal FIRST on (those it cannot solve are
// skipped and counted). One line a deal that fails, one every 50 deals with the memory in use,
// and a summary; status 1 when a deal failed.
#include "tests/e2e/driver/InProcessScript.h"
#include "tests/e2e/driver/TableDriver.h"

#include "tools/solver/Solver.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <random>

namespace {

struct Options {
    std::string resources;
    int first = 1;
    int count = 0;
    int undoOneIn = 8;
    engine::Size window{480, 320};
};

struct Totals {
    int deals = 0;
    int skipped = 0;
    int failures = 0;
    long moves = 0;
    long undos = 0;
};

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1e3;
}

// Undoes the move just made, checks that the table is back, and makes it again.
std::optional<TableView> undoAndReplay(TableDriver& driver, const TableView& dealt,
                                       const TableView& before, const solver::Board& boardBefore,
                                       solver::Board& board, const solver::Move& move, int number) {
    std::optional<TableView> undone = driver.undo();
    if (!undone) {
        return std::nullopt;
    }
    std::string differs = tableDiffers(*undone, boardBefore);
    if (undone->layout != before.layout || !differs.empty()) {
        driver.fail("the undo of move " + std::to_string(number) +
                    " gave another table: " + (differs.empty() ? undone->layout : differs));
        return std::nullopt;
    }
    board = boardBefore;
    return driver.playMove(dealt, *undone, board, move, number);
}

// One deal from the deal button to the win screen; false with the reason in driver.error().
bool playDeal(TableDriver& driver, int deal, const solver::Solution& solution, int undoOneIn,
              Totals& totals) {
    std::mt19937 random(static_cast<unsigned>(deal));
    solver::Board board = solver::Board::fromDeal(deal);
    std::optional<TableView> dealt = driver.startDeal(deal);
    if (!dealt) {
        return false;
    }
    std::string differs = tableDiffers(*dealt, board);
    if (!differs.empty()) {
        return driver.fail("the dealt table: " + differs);
    }
    std::optional<TableView> view = dealt;
    for (std::size_t i = 0; i < solution.moves.size(); ++i) {
        const solver::Move& move = solution.moves[i];
        const int number = static_cast<int>(i + 1);
        const bool last = i + 1 == solution.moves.size();
        const solver::Board boardBefore = board;
        const TableView before = *view;
        view = driver.playMove(*dealt, before, board, move, number);
        if (view && !last && random() % static_cast<unsigned>(undoOneIn) == 0) {
            view = undoAndReplay(driver, *dealt, before, boardBefore, board, move, number);
            ++totals.undos;
        }
        ++totals.moves;
        if (!view) {
            return last && board.won() && driver.error().empty();
        }
        differs = tableDiffers(*view, board);
        if (!differs.empty()) {
            return driver.fail("after move " + std::to_string(number) + " (" +
                               solver::notation(move) + "): " + differs);
        }
    }
    return driver.fail("the solution ended and the game is not won");
}

bool wonScreenShown(TableDriver& driver) {
    if (!driver.send("wait 3")) {
        return false;
    }
    std::optional<TableDriver::Json> end = driver.dump();
    if (end && !sceneHolds(*end, "PWKGameWinLayer")) {
        return driver.fail("after the last move the scene is " + (*end)["scene"].dump());
    }
    return end.has_value();
}

std::unique_ptr<InProcessScript> startGame(const Options& options) {
    auto game = std::make_unique<InProcessScript>(options.window, options.resources);
    if (!game->running() || !game->send("wait 1.1")) {
        std::cerr << "the game did not start: " << game->error() << '\n';
        return nullptr;
    }
    return game;
}

int run(const Options& options) {
    Totals totals;
    std::unique_ptr<InProcessScript> game = startGame(options);
    for (int deal = options.first; game && totals.deals < options.count; ++deal) {
        solver::Solution solution = solver::solve(solver::Board::fromDeal(deal));
        if (solution.status != solver::Solution::Solved) {
            ++totals.skipped;
            continue;
        }
        TableDriver driver(*game);
        ++totals.deals;
        if (!playDeal(driver, deal, solution, options.undoOneIn, totals) ||
            !wonScreenShown(driver)) {
            ++totals.failures;
            std::cout << "deal " << deal << " FAILED: " << driver.error() << '\n' << std::flush;
            // What is left of a failed deal is not the next deal's business. The old session
            // goes first: there is one Director at a time.
            game.reset();
            game = startGame(options);
        }
        if (totals.deals % 50 == 0) {
            std::cout << totals.deals << " deals, " << totals.moves << " moves, resident "
                      << residentMegabytes() << " MB\n"
                      << std::flush;
        }
    }
    game.reset();
    std::cout << "soak: " << totals.deals << " deals from " << options.first << " ("
              << totals.skipped << " unsolved skipped), " << totals.moves << " moves, "
              << totals.undos << " undos, " << totals.failures << " failures, peak resident "
              << peakMegabytes() << " MB\n";
    return totals.failures == 0 && totals.deals == options.count ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: soak RESOURCES FIRST COUNT [--undo-one-in N] [--window WxH]\n";
        return 2;
    }
    Options options;
    options.resources = argv[1];
    options.first = std::stoi(argv[2]);
    options.count = std::stoi(argv[3]);
    for (int i = 4; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        if (name == "--undo-one-in") {
            options.undoOneIn = std::max(1, std::stoi(argv[i + 1]));
        } else if (name == "--window") {
            std::string size = argv[i + 1];
            options.window = {std::stof(size.substr(0, size.find('x'))),
                              std::stof(size.substr(size.find('x') + 1))};
        }
    }
    return run(options);
}
