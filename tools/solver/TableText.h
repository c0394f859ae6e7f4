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

// table::readRegions and table::readLayout, their table as a board: the same refusals, in the
// same words.
TableReading readRegions(const std::vector<std::string>& regions);
TableReading readLayout(const std::string& layout);

} // namespace solver
