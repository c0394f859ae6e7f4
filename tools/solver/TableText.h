#pragma once

#include "tools/solver/Board.h"

#include <optional>
#include <string>
#include <vector>

namespace solver {

// The play screen writes its table as sixteen region texts: the eight columns from the left, the
// four cells from the top, the four foundations from the left. A region's text is its cards from
// the first one laid down, joined by ",", each card "suit_value_shown_index" (suit 0 heart,
// 1 spade, 2 club, 3 diamond; value 1 to 13; shown 0 or 1; index 0 to 51, its place in the deal).
// The layout text joins the sixteen by ";" and writes an empty region as "@".
inline constexpr int regionCount = Board::columnCount + 2 * Board::cellCount;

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
