#include "tools/solver/Steps.h"

#include <algorithm>

namespace solver {

namespace {

bool fitsFoundation(const Board& board, Card card) {
    return board.home(suitOf(card)) + 1 == valueOf(card);
}

void addSingleTargets(const Board& board, Place from, bool alone, int emptyColumn,
                      std::vector<Step>& out) {
    const Card card = board.cardAt(from);
    if (fitsFoundation(board, card)) {
        out.push_back({{from, {Place::Foundation, 0}}});
    }
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& target = board.column(c);
        if (!target.empty() && fitsOnColumn(target.foot(), card)) {
            out.push_back({{from, {Place::Column, c}}});
        }
    }
    if (emptyColumn >= 0 && !alone) {
        out.push_back({{from, {Place::Column, emptyColumn}}});
    }
}

void addRuns(const Board& board, int source, const Rules& rules, int emptyColumn,
             std::vector<Step>& out) {
    const int maxCells = rules.maxCells;
    const Board::Column& column = board.column(source);
    const int length = board.runLength(source);
    if (length < 2) {
        return;
    }
    const Place from{Place::Column, source};
    const int capacity = board.runCapacity(maxCells, false);
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& target = board.column(c);
        if (c == source || target.empty()) {
            continue;
        }
        // Only one card of the run has the value that fits under the target's foot.
        const int count = valueOf(target.foot()) - valueOf(column.foot());
        if (count >= 2 && count <= std::min(length, capacity) &&
            fitsOnColumn(target.foot(), column.cards[column.size - count])) {
            out.push_back({{from, {Place::Column, c}}, count});
        }
    }
    if (emptyColumn < 0) {
        return;
    }
    const int most =
        std::min(length, std::max(board.runCapacity(maxCells, true),
                                  rules.gameRuns ? board.gameRunCapacity(maxCells) : 0));
    for (int count = 2; count <= most && count < column.size; ++count) {
        out.push_back({{from, {Place::Column, emptyColumn}}, count});
    }
}

} // namespace

void candidateSteps(const Board& board, const Rules& rules, std::vector<Step>& out) {
    out.clear();
    const int emptyColumn = board.firstEmptyColumn();
    const int emptyCell = board.cellsInUse() < rules.maxCells ? board.firstEmptyCell() : -1;
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& source = board.column(c);
        if (source.empty()) {
            continue;
        }
        const Place from{Place::Column, c};
        addSingleTargets(board, from, source.size == 1, emptyColumn, out);
        if (emptyCell >= 0) {
            out.push_back({{from, {Place::Cell, emptyCell}}});
        }
        addRuns(board, c, rules, emptyColumn, out);
    }
    for (int i = 0; i < Board::cellCount; ++i) {
        if (board.cell(i) != noCard) {
            addSingleTargets(board, {Place::Cell, i}, false, emptyColumn, out);
        }
    }
}

} // namespace solver
