/*
 * Turns text into a solver position in two steps: the table reader parses and checks it, then
 * boardOf rebuilds the cards it found on a Board. The two public readers differ only in the parser
 * they call, so a change to the conversion reaches both.
 */
#include "tools/solver/TableText.h"

#include "game/table/TableLayout.h"

namespace solver {

namespace {

Card cardOf(const table::TableCard& card) {
    return makeCard(card.value, card.suit);
}

TableReading boardOf(const table::LayoutReading& reading) {
    // A refusal keeps the parser's own words and carries no board, so callers must test board
    // before using it.
    if (!reading.table) {
        return {std::nullopt, reading.error};
    }
    Board board;
    for (int c = 0; c < Board::columnCount; ++c) {
        for (const table::TableCard& card : reading.table->columns[static_cast<std::size_t>(c)]) {
            board.pushOnColumn(c, cardOf(card));
        }
    }
    for (int i = 0; i < Board::cellCount; ++i) {
        for (const table::TableCard& card : reading.table->cells[static_cast<std::size_t>(i)]) {
            board.putInCell(i, cardOf(card));
        }
    }
    // Read in order, each foundation's card is its suit's next, so the last sets the height.
    for (const table::Region& foundation : reading.table->foundations) {
        for (const table::TableCard& card : foundation) {
            board.setHome(card.suit, card.value);
        }
    }
    return {board, {}};
}

} // namespace

TableReading readRegions(const std::vector<std::string>& regions) {
    return boardOf(table::readRegions(regions));
}

TableReading readLayout(const std::string& layout) {
    return boardOf(table::readLayout(layout));
}

} // namespace solver
