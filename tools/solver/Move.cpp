/*
 * Writes a move as two letters, source then target, with a run's length after them. Column 0 to
 * cell 1 gives "1b"; three cards from column 4 to column 6 give "57x3".
 */
#include "tools/solver/Move.h"

namespace solver {

namespace {

char placeLetter(const Place& place) {
    switch (place.kind) {
    case Place::Column:
        return static_cast<char>('1' + place.index);
    case Place::Cell:
        return static_cast<char>('a' + place.index);
    case Place::Foundation:
        break;
    }
    // The foundation's index is not written.
    return 'h';
}

} // namespace

std::string notation(const Move& move) {
    std::string text{placeLetter(move.from), placeLetter(move.to)};
    if (move.count > 1) {
        text += "x" + std::to_string(move.count);
    }
    return text;
}

} // namespace solver
