#pragma once

#include <optional>
#include <string>

namespace table {

// One place of the table: a column (0..7), a cell (0..3) or the foundations as a whole.
struct Place {
    enum Kind { Column, Cell, Foundation };
    Kind kind = Column;
    int index = 0;

    bool operator==(const Place&) const = default;
};

// One card from the uncovered end of a column or from a cell to another place; or, with a count
// above one, a run from a column's foot onto another column at once, as the game lets a player
// drag it where single cards could not carry it (into an empty column, which counts towards the
// run's size).
struct Move {
    Place from;
    Place to;
    int count = 1;

    bool operator==(const Move&) const = default;
};

// The notation of moves, typed on the play screen and printed by `tableau solve`: columns
// "1".."8", cells "a".."d", foundations "h": "3a", "a8", "5h"; a run adds "x" and its count:
// "36x3".
inline constexpr char runCountMark = 'x';

std::optional<Place> placeOfKey(char key);
char keyOfPlace(const Place& place);
std::string notation(const Move& move);
// The whole move; nothing for a text that is not one (a count of 0 or 1 is written without).
std::optional<Move> readNotation(const std::string& text);

} // namespace table
