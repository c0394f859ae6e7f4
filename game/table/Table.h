#pragma once

#include "game/table/TableCard.h"
#include "game/table/TableShape.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace table {

// A region's cards from the first one laid down: a column's top card first and its foot card
// last, a foundation's top card last.
using Region = std::vector<TableCard>;

// card may lie on base in a foundation: the same suit, one value higher.
bool linkCard(const TableCard& base, const TableCard& card);
// card may lie on base in a column: one value lower, the other colour.
bool attachCard(const TableCard& base, const TableCard& card);
// An ace onto an empty foundation.
bool cardCanPutToStack(const TableCard& card, const Region& foundation);
// The next card of the suit onto a foundation that holds cards.
bool cardCanAddToStack(const TableCard& card, const Region& foundation);
// The hint search's column test: card (above it, the card it lies under now, if any) onto the
// column's foot card.
bool cardCanAddToBuild(const TableCard* above, const TableCard& card, const Region& column);
// How many cards at the column's foot form the run that moves at once, at most moveCardNum;
// 0 for a column of one card or none, which holds no run.
std::size_t suitRunLength(const Region& column, int moveCardNum);

// The table as values: what the play screen shows and the solver reads, without a picture.
struct Table {
    std::array<Region, columnCount> columns;
    std::array<Region, cellCount> cells;
    std::array<Region, foundationCount> foundations;

    bool operator==(const Table&) const = default;

    // The most cards one move may carry: one, plus one for each empty column and empty cell.
    int moveCardNum() const;
    // True when some card could legally go somewhere else.
    bool hasLegalMove() const;
};

} // namespace table
