// Plays a whole deal to the win screen through touches only: the solver's moves, each dragged
// from the card to its target as a finger would, on `tableau script -`. Every position comes
// from the dump before the gesture, so the driver works at any window size.
//
//   e2e_whole_deal TABLEAU RESOURCES WORK DEAL WxH
//
// Pictures land in WORK: the dealt table, the hints shown, a drag in flight and the win screen.
#include "ScriptProcess.h"
#include "TableView.h"

#include "tools/solver/Board.h"
#include "tools/solver/Solver.h"

#include <cmath>
#include <iostream>
#include <sstream>

namespace {

using Json = nlohmann::json;

constexpr int dragSteps = 6;
// Enough frames between two gestures that the second never counts as a double tap.
constexpr int settleFrames = 12;
constexpr int restChecks = 60;

class Driver {
public:
    Driver(ScriptProcess& program, std::string work) : program_(program), work_(std::move(work)) {}

    bool send(const std::string& line) {
        if (!program_.send(line)) {
            return fail("the program stopped reading at: " + line);
        }
        return true;
    }

    std::optional<Json> dump() {
        std::string line;
        if (!send("dump") || !program_.readLine(&line)) {
            fail("no dump");
            return std::nullopt;
        }
        Json parsed = Json::parse(line, nullptr, false);
        if (parsed.is_discarded()) {
            fail("a dump that is not JSON: " + line);
            return std::nullopt;
        }
        return parsed;
    }

    // Waits until no card moves between two dumps; the table as it then is. Nothing once the
    // play screen is gone (the win screen came), which is no failure by itself.
    std::optional<TableView> atRest() {
        std::optional<TableView> before;
        for (int i = 0; i < restChecks; ++i) {
            std::optional<Json> current = dump();
            if (!current) {
                return std::nullopt;
            }
            std::optional<TableView> view = TableView::read(*current);
            if (!view) {
                return std::nullopt;
            }
            if (before && samePlaces(*view, *before)) {
                return view;
            }
            before = view;
            send("frames 5");
        }
        fail("the cards never came to rest");
        return std::nullopt;
    }

    bool screenshot(const std::string& name) { return send("screenshot " + work_ + "/" + name); }

    bool fail(const std::string& why) {
        if (error_.empty()) {
            error_ = why;
        }
        return false;
    }
    const std::string& error() const { return error_; }

private:
    static bool samePlaces(const TableView& a, const TableView& b) {
        for (std::size_t i = 0; i < a.cards.size(); ++i) {
            if (std::abs(a.cards[i].centre.x - b.cards[i].centre.x) > 0.01 ||
                std::abs(a.cards[i].centre.y - b.cards[i].centre.y) > 0.01) {
                return false;
            }
        }
        return a.layout == b.layout;
    }

    ScriptProcess& program_;
    std::string work_;
    std::string error_;
};

std::string point(TableView::Point p) {
    std::ostringstream text;
    text << p.x << ' ' << p.y;
    return text.str();
}

// The region of the table the solver's place stands for, given the card that moves.
int targetRegion(const TableView& view, const solver::Place& to, solver::Card card) {
    switch (to.kind) {
    case solver::Place::Column:
        return to.index;
    case solver::Place::Cell:
        for (int cell = 0; cell < solver::Board::cellCount; ++cell) {
            if (view.regions[TableView::firstCell + cell].empty()) {
                return TableView::firstCell + cell;
            }
        }
        return -1;
    case solver::Place::Foundation:
        break;
    }
    int empty = -1;
    for (int i = TableView::firstFoundation; i < TableView::regionCount; ++i) {
        if (view.regions[i].empty()) {
            empty = empty < 0 ? i : empty;
        } else if (view.cards[view.regions[i].back()].suit == solver::suitOf(card)) {
            return i;
        }
    }
    return empty;
}

// One drag from the card to the target; a picture half-way when `inFlight` names one.
bool drag(Driver& driver, TableView::Point from, TableView::Point to, const std::string& inFlight) {
    bool sent = driver.send("down " + point(from));
    for (int step = 1; step <= dragSteps && sent; ++step) {
        double t = static_cast<double>(step) / dragSteps;
        TableView::Point at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        sent = driver.send("move " + point(at)) && driver.send("frames 1");
        if (sent && step == dragSteps / 2 && !inFlight.empty()) {
            sent = driver.screenshot(inFlight);
        }
    }
    return sent && driver.send("up " + point(to)) &&
           driver.send("frames " + std::to_string(settleFrames));
}

bool playMove(Driver& driver, const TableView& dealt, solver::Board& board,
              const solver::Move& move, int number) {
    solver::Card card = board.cardAt(move.from);
    std::optional<TableView> view = driver.atRest();
    if (!view) {
        return driver.fail("no play screen before move " + std::to_string(number));
    }
    int index = view->indexOf(solver::suitOf(card), solver::valueOf(card));
    int target = targetRegion(*view, move.to, card);
    if (index < 0 || target < 0) {
        return driver.fail("move " + std::to_string(number) + " (" + solver::notation(move) +
                           "): no such card or no free target");
    }
    if (!drag(driver, view->cards[index].centre, view->dropPoint(target, dealt),
              number == 1 ? "drag-in-flight.png" : "")) {
        return false;
    }
    board.apply(move);
    std::optional<TableView> after = driver.atRest();
    if (!after) {
        // The last card up ends the game: the win screen follows, checked by the caller.
        return board.won() || driver.fail("no play screen after move " + std::to_string(number));
    }
    if (after->regionOf(index) != target) {
        return driver.fail("move " + std::to_string(number) + " (" + solver::notation(move) + ", " +
                           solver::cardName(card) + ") did not land; the table: " + after->layout);
    }
    return true;
}

bool pressButton(Driver& driver, const std::string& picture) {
    std::optional<Json> state = driver.dump();
    if (!state) {
        return false;
    }
    for (const auto& button : (*state)["buttons"]) {
        if (button["picture"] == picture) {
            return driver.send("tap " + std::to_string(button["x"].get<double>()) + " " +
                               std::to_string(button["y"].get<double>()));
        }
    }
    return driver.fail("no button " + picture);
}

bool sceneHolds(const Json& dump, const std::string& name) {
    for (const auto& layer : dump["scene"]) {
        if (layer == name) {
            return true;
        }
    }
    return false;
}

int run(const std::string& tableau, const std::string& resources, const std::string& work, int deal,
        const std::string& window) {
    solver::Limits limits;
    limits.maxSeconds = 1e9;
    solver::Board board = solver::Board::fromDeal(deal);
    solver::Solution solution = solver::solve(board, limits);
    if (solution.status != solver::Solution::Solved) {
        std::cerr << "deal " << deal << " has no solution to play\n";
        return 1;
    }
    ScriptProcess program({tableau, "script", "-", "--resources", resources, "--data-dir",
                           work + "/data", "--window", window});
    if (!program.running()) {
        std::cerr << "cannot start " << tableau << '\n';
        return 1;
    }
    Driver driver(program, work);
    std::optional<TableView> dealt;
    bool played = driver.send("wait 1.1") && driver.send("play " + std::to_string(deal)) &&
                  driver.send("wait 1.5") && (dealt = driver.atRest()).has_value() &&
                  driver.screenshot("dealt.png") && pressButton(driver, "play_btn_hint_normal") &&
                  driver.send("frames 10") && driver.screenshot("hints.png");
    for (std::size_t i = 0; played && i < solution.moves.size(); ++i) {
        played = playMove(driver, *dealt, board, solution.moves[i], static_cast<int>(i + 1));
    }
    std::optional<Json> end;
    if (played && driver.send("wait 3")) {
        end = driver.dump();
    }
    if (end && !sceneHolds(*end, "PWKGameWinLayer")) {
        driver.fail("after the last move the scene is " + (*end)["scene"].dump());
    }
    if (end && driver.error().empty()) {
        driver.screenshot("win.png");
        driver.send("quit");
    }
    int status = program.finish();
    if (!driver.error().empty()) {
        std::cerr << "deal " << deal << " at " << window << ": " << driver.error() << '\n';
        return 1;
    }
    if (status != 0) {
        std::cerr << "the program ended with status " << status << '\n';
        return 1;
    }
    std::cout << "deal " << deal << " won in " << solution.moves.size() << " moves at " << window
              << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: e2e_whole_deal TABLEAU RESOURCES WORK DEAL WxH\n";
        return 2;
    }
    return run(argv[1], argv[2], argv[3], std::stoi(argv[4]), argv[5]);
}
