#pragma once

#include "tools/solver/Board.h"

#include <optional>
#include <string>
#include <vector>

namespace solver {

// The table as the play screen writes it (game/table/TableLayout.h), read into a position.
struct TableReading {
    std::optional<Board> board;
    // Why the text is not a legal table, in a few words, when there is no board.
    std::string error;
};

// The table of sixteen region texts ("" or "@" for an empty region). Refused: another number of
// regions, a piece that is not a card, a card twice or missing, an index twice, two cards in a
// cell, and a foundation that does not run from the ace up in one suit.
TableReading readRegions(const std::vector<std::string>& regions);

// The same from the layout text.
TableReading readLayout(const std::string& layout);

} // namespace solver
