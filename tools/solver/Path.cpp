/*
 * Turns the chain of stored steps that led to a win back into moves on the real table. The chain
 * is gathered backwards through the parents and then played forwards from the start. Each step
 * names only a card and what it lands on, so its places are looked up on the board as it stands at
 * that point.
 */
#include "tools/solver/Path.h"

namespace solver {

namespace {

// The step that moves card and the cards lying on it.
Step findCard(const Board& board, Card card) {
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& column = board.column(c);
        for (int i = 0; i < column.size; ++i) {
            if (column.cards[i] == card) {
                // The card and all above it: index 4 in a column of 7 gives a run of 3.
                return {{{Place::Column, c}, {}}, column.size - i};
            }
        }
    }
    for (int i = 0; i < Board::cellCount; ++i) {
        if (board.cell(i) == card) {
            return {{{Place::Cell, i}, {}}};
        }
    }
    return {};
}

// Empty cells are interchangeable, and so are empty columns, so the first one found serves. A code
// below 52 is itself a card number and is compared with each column's foot.
Place findTarget(const Board& board, std::uint8_t onto) {
    if (onto == PositionTable::ontoFoundation) {
        return {Place::Foundation, 0};
    }
    if (onto == PositionTable::ontoCell) {
        for (int i = 0; i < Board::cellCount; ++i) {
            if (board.cell(i) == noCard) {
                return {Place::Cell, i};
            }
        }
    }
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& column = board.column(c);
        if (onto == PositionTable::ontoEmptyColumn ? column.empty()
                                                   : !column.empty() && column.foot() == onto) {
            return {Place::Column, c};
        }
    }
    return {Place::Foundation, 0};
}

} // namespace

std::vector<Move> replayPath(const Board& start, const PositionTable& table, std::uint32_t last,
                             const PositionTable::Entry& winning, const Rules& rules) {
    std::vector<const PositionTable::Entry*> path{&winning};
    // Stops at the first position, which no step reached. If last is 5, its parent 2 and the
    // parent of 2 is 0, the steps are played as 2, 5, winning.
    for (std::uint32_t n = last; table.at(n).parent != PositionTable::none;
         n = table.at(n).parent) {
        path.push_back(&table.at(n));
    }
    Board board = start;
    std::vector<Move> moves;
    // The search collected before storing its first position, so the replay must too, or the steps
    // would not fit the board.
    board.collectSafeCards(&moves, rules.eagerCollection);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        Step step = findCard(board, (*it)->card);
        step.move.to = findTarget(board, (*it)->onto);
        board.play(step, rules.maxCells, moves, rules.gameRuns);
        board.collectAfter(step, rules.eagerCollection, &moves);
    }
    return moves;
}

} // namespace solver
