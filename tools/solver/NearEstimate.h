#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Estimate.h"
#include "tools/solver/Move.h"

#include <array>

namespace solver {

// The estimates of the positions one step from a known one, from its estimate and the shares of
// the columns a step changes, each of the known position's worked out once. Equal to estimate()
// of the next position; cheaper, as a step that sends no card up changes two columns at most.
class NearEstimate {
public:
    NearEstimate(const Board& board, int estimate, const Weights& weights)
        : board_(board), cardsHome_(board.cardsHome()),
          columnsShare_(estimate - tableShare(board, weights)), weights_(weights) {}

    // `next` is the known position after `step` and the collection that followed it.
    int of(const Step& step, const Board& next);

private:
    int share(int column);

    const Board& board_;
    int cardsHome_;
    // The estimate without the foundations' and cells' share.
    int columnsShare_;
    const Weights& weights_;
    std::array<int, Board::columnCount> shares_{};
    std::array<bool, Board::columnCount> known_{};
};

} // namespace solver
