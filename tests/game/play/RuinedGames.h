#pragma once

// Games spoilt by random play: from a deal, random single-card moves until the solver proves
// the table lost. The rewind's tests and its benchmark play them on the play screen by keys.

#include "tools/solver/Board.h"
#include "tools/solver/Solver.h"

#include <random>
#include <string>
#include <vector>

namespace ruined {

inline std::vector<solver::Move> allowedMoves(const solver::Board& board) {
    using solver::Place;
    std::vector<Place> sources;
    std::vector<Place> targets{{Place::Foundation, 0}};
    for (int i = 0; i < solver::Board::columnCount; ++i) {
        sources.push_back({Place::Column, i});
        targets.push_back({Place::Column, i});
    }
    for (int i = 0; i < solver::Board::cellCount; ++i) {
        sources.push_back({Place::Cell, i});
        targets.push_back({Place::Cell, i});
    }
    std::vector<solver::Move> moves;
    for (const Place& from : sources) {
        for (const Place& to : targets) {
            solver::Move move{from, to, 1};
            bool toOtherCell = to.kind == Place::Cell && from.kind == Place::Cell;
            if (!(from == to) && !toOtherCell && board.allows(move)) {
                moves.push_back(move);
            }
        }
    }
    return moves;
}

struct RuinedGame {
    // The dealt table first, then one a move.
    std::vector<solver::Board> positions;
    // As the solver writes them.
    std::vector<std::string> moves;
};

// The moves that lose deal `deal`; none when `maxMoves` random moves did not lose it (or left
// no move at all before the solver proved it lost).
inline RuinedGame ruinGame(int deal, unsigned seed, int maxMoves = 150) {
    RuinedGame game;
    game.positions.push_back(solver::Board::fromDeal(deal));
    std::mt19937 random(seed);
    solver::Limits limits;
    limits.maxPositions = 100'000;
    for (int i = 0; i < maxMoves; ++i) {
        solver::Board board = game.positions.back();
        std::vector<solver::Move> moves = allowedMoves(board);
        if (moves.empty()) {
            return {};
        }
        solver::Move move = moves[random() % moves.size()];
        board.apply(move);
        game.positions.push_back(board);
        game.moves.push_back(solver::notation(move));
        if (solver::solve(board, limits).status == solver::Solution::Unsolvable) {
            // A table the game itself would find stuck shows the lose panel, which the tests
            // want only where they ask for it.
            return allowedMoves(board).empty() ? RuinedGame{} : game;
        }
    }
    return {};
}

inline std::vector<std::string> ruin(int deal, unsigned seed, int maxMoves = 150) {
    return ruinGame(deal, seed, maxMoves).moves;
}

} // namespace ruined
