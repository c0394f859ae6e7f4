/*
 * Answers whether a layout can still be won by reading it into a board and running the solver on
 * it. The factory at the end installs this search for the game.
 */
#include "tools/solver/GameWinSearch.h"

#include "tools/solver/Solver.h"
#include "tools/solver/TableText.h"

namespace solver {

WinSearch::Answer GameWinSearch::search(const std::string& layout, double seconds) const {
    TableReading table = readLayout(layout);
    if (!table.board) {
        return Answer::Unknown;
    }
    Limits limits;
    limits.maxSeconds = seconds;
    switch (solve(*table.board, limits).status) {
    case Solution::Solved:
        return Answer::Winnable;
    case Solution::Unsolvable:
        return Answer::Lost;
    case Solution::Unknown:
        // An undecided search gives the same answer as a layout that yields no board.
        break;
    }
    return Answer::Unknown;
}

} // namespace solver

std::unique_ptr<GameApp> makeGameWithWinSearch() {
    // Installed first, so the search is in place when the game's constructor runs.
    WinSearch::install(std::make_shared<solver::GameWinSearch>());
    return std::make_unique<GameApp>();
}
