#include "tools/solver/Steps.h"

#include <algorithm>
#include <array>
#include <bit>

namespace solver {

namespace {

// What every source of a step shares, worked out once a position.
struct Targets {
    int emptyColumn;
    int emptyCell;
    // The column whose foot is the card, or -1.
    std::array<std::int8_t, 52> footColumn;
    // Most cards of a run onto a column, and into an empty one.
    int capacity;
    int emptyCapacity;
    bool keepRuns;
};

Targets targetsOf(const Board& board, const Rules& rules) {
    Targets targets{};
    targets.emptyColumn = -1;
    targets.footColumn.fill(-1);
    int emptyColumns = 0;
    for (int c = 0; c < Board::columnCount; ++c) {
        if (!board.column(c).empty()) {
            targets.footColumn[board.column(c).foot()] = static_cast<std::int8_t>(c);
        } else if (emptyColumns++ == 0) {
            targets.emptyColumn = c;
        }
    }
    const int inUse = board.cellsInUse();
    targets.emptyCell = inUse < rules.maxCells ? board.firstEmptyCell() : -1;
    const int freeCells = std::max(0, rules.maxCells - inUse);
    targets.keepRuns = rules.keepRuns;
    targets.capacity = Board::runCapacityOf(freeCells, emptyColumns, false);
    targets.emptyCapacity =
        std::max(Board::runCapacityOf(freeCells, emptyColumns, true),
                 rules.gameRuns ? Board::gameRunCapacityOf(freeCells, emptyColumns) : 0);
    return targets;
}

// The columns whose foot is one of the two cards one higher than the card in the other colour,
// as bits. Inline: asked for every card that could move.
inline unsigned fittingColumns(const Targets& targets, Card card) {
    const int value = valueOf(card);
    if (value == 13) {
        return 0;
    }
    const bool red = isRed(card);
    unsigned columns = 0;
    for (const int c : {targets.footColumn[makeCard(value + 1, red ? 1 : 0)],
                        targets.footColumn[makeCard(value + 1, red ? 2 : 3)]}) {
        columns |= c >= 0 ? 1u << c : 0u;
    }
    return columns;
}

// The columns a card fits on, in the order of the columns.
void addColumnTargets(const Targets& targets, Place from, Card card, std::vector<Step>& out) {
    for (unsigned columns = fittingColumns(targets, card); columns != 0; columns &= columns - 1) {
        out.push_back({{from, {Place::Column, std::countr_zero(columns)}}});
    }
}

void addFoundation(const Board& board, Place from, Card card, std::vector<Step>& out) {
    if (board.home(suitOf(card)) + 1 == valueOf(card)) {
        out.push_back({{from, {Place::Foundation, 0}}});
    }
}

// Inline: called for every card at a foot or in a cell.
inline void addSingleTargets(const Board& board, const Targets& targets, Place from, Card card,
                             bool alone, std::vector<Step>& out) {
    addFoundation(board, from, card, out);
    addColumnTargets(targets, from, card, out);
    if (targets.emptyColumn >= 0 && !alone) {
        out.push_back({{from, {Place::Column, targets.emptyColumn}}});
    }
}

// For a column whose foot lies on the card it is built on.
void addRuns(const Board& board, const Targets& targets, int source, std::vector<Step>& out) {
    const Board::Column& column = board.column(source);
    const int length = board.runLength(source);
    const Place from{Place::Column, source};
    // A run's cards descend one by one, so each target column's foot takes at most one of them.
    std::array<std::uint8_t, Board::columnCount> countOnto{};
    unsigned onto = 0;
    for (int count = 2; count <= std::min(length, targets.capacity); ++count) {
        const unsigned columns = fittingColumns(targets, column.cards[column.size - count]);
        for (unsigned left = columns; left != 0; left &= left - 1) {
            countOnto[std::countr_zero(left)] = static_cast<std::uint8_t>(count);
        }
        onto |= columns;
    }
    for (; onto != 0; onto &= onto - 1) {
        const int c = std::countr_zero(onto);
        out.push_back({{from, {Place::Column, c}}, countOnto[c]});
    }
    if (targets.emptyColumn < 0) {
        return;
    }
    const int most = std::min({length, targets.emptyCapacity, column.size - 1});
    for (int count = targets.keepRuns ? std::max(2, most) : 2; count <= most; ++count) {
        out.push_back({{from, {Place::Column, targets.emptyColumn}}, count});
    }
}

} // namespace

void candidateSteps(const Board& board, const Rules& rules, std::vector<Step>& out) {
    out.clear();
    const Targets targets = targetsOf(board, rules);
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& source = board.column(c);
        if (source.empty()) {
            continue;
        }
        const Place from{Place::Column, c};
        const bool inRun =
            source.size > 1 && fitsOnColumn(source.cards[source.size - 2], source.foot());
        if (rules.keepRuns && inRun) {
            addFoundation(board, from, source.foot(), out);
        } else {
            addSingleTargets(board, targets, from, source.foot(), source.size == 1, out);
            if (targets.emptyCell >= 0) {
                out.push_back({{from, {Place::Cell, targets.emptyCell}}});
            }
        }
        if (inRun) {
            addRuns(board, targets, c, out);
        }
    }
    for (int i = 0; i < Board::cellCount; ++i) {
        if (board.cell(i) != noCard) {
            addSingleTargets(board, targets, {Place::Cell, i}, board.cell(i), false, out);
        }
    }
}

} // namespace solver
