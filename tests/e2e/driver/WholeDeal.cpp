// Plays a whole deal to the win screen through touches only: the solver's moves, each dragged
// from the card to its target as a finger would, on `tableau script -`. Every position comes
// from the dump before the gesture, so the driver works at any window size.
//
//   e2e_whole_deal TABLEAU RESOURCES WORK DEAL WxH
//
// Pictures land in WORK: the dealt table, the hints shown, a drag in flight and the win screen.
#include "ScriptProcess.h"
#include "TableDriver.h"

#include "tools/solver/Solver.h"

#include <iostream>

namespace {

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
    TableDriver driver(program, work);
    std::optional<TableView> dealt;
    bool played = driver.send("wait 1.1") && (dealt = driver.startDeal(deal)).has_value() &&
                  driver.screenshot("dealt.png") && driver.pressButton("play_btn_hint_normal") &&
                  driver.screenshot("hints.png");
    std::optional<TableView> view = dealt;
    for (std::size_t i = 0; played && i < solution.moves.size(); ++i) {
        int number = static_cast<int>(i + 1);
        view = driver.playMove(*dealt, *view, board, solution.moves[i], number,
                               number == 1 ? "drag-in-flight.png" : "");
        std::string differs = view ? tableDiffers(*view, board) : "";
        played = (view || board.won()) && differs.empty();
        if (!differs.empty()) {
            driver.fail("after move " + std::to_string(number) + ": " + differs);
        }
    }
    std::optional<TableDriver::Json> end;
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
