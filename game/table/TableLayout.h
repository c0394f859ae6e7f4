#pragma once

#include "game/table/Table.h"

#include <optional>
#include <string>
#include <vector>

namespace table {

// The layout text: the sixteen regions (columns from the left, cells from the top, foundations
// from the left) joined by ";", each its cards' texts joined by "," or "@" when empty.
std::string layoutText(const Table& table);

// The snapshot text of the undo history and the saved game: the layout text, the move counter
// and the clock in milliseconds, joined by ";".
std::string snapshotText(const Table& table, int moveCount, double elapsedMs);

struct LayoutReading {
    std::optional<Table> table;
    // Why the text is not a whole table, in a few words, when there is no table.
    std::string error;
};

// The table of sixteen region texts ("" or "@" for an empty region). Refused: another number of
// regions, a piece that is not a card, a card twice or missing, an index twice, two cards in a
// cell, and a foundation that does not run from the ace up in one suit.
LayoutReading readRegions(const std::vector<std::string>& regions);

// The same from the layout text.
LayoutReading readLayout(const std::string& layout);

} // namespace table
