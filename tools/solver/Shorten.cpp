#include "tools/solver/Shorten.h"

#include "tools/solver/Allowed.h"
#include "tools/solver/Shortcuts.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace solver {

namespace {

// How far ahead a card's next move is looked for; farther ones almost never merge.
constexpr std::size_t window = 24;

bool samePlaces(const Board& a, const Board& b) {
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& x = a.column(c);
        const Board::Column& y = b.column(c);
        if (x.size != y.size ||
            !std::equal(x.cards.begin(), x.cards.begin() + x.size, y.cards.begin())) {
            return false;
        }
    }
    for (int i = 0; i < Board::cellCount; ++i) {
        if (a.cell(i) != b.cell(i)) {
            return false;
        }
    }
    return true;
}

bool touches(const Move& move, const Place& place) {
    return move.from == place || move.to == place;
}

// Plays the moves on board; false when one is not allowed.
bool replays(Board& board, const Move* first, const Move* last, int maxCells) {
    for (const Move* move = first; move != last; ++move) {
        if (!allowedWithin(board, *move, maxCells)) {
            return false;
        }
        board.apply(*move);
    }
    return true;
}

struct Merge {
    std::size_t second;
    Move merged;
    // The card's one move is made where its second was, not where its first was.
    bool late;
};

// The next move from where moves[i] put its card, when it is that card's next move and no move
// between touches that place.
std::optional<std::size_t> secondMove(const std::vector<Move>& moves, std::size_t i) {
    const Place& at = moves[i].to;
    const std::size_t end = std::min(moves.size(), i + window);
    for (std::size_t k = i + 1; k < end; ++k) {
        if (touches(moves[k], at)) {
            if (moves[k].from == at && moves[k].count == 1) {
                return k;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool untouched(const std::vector<Move>& moves, std::size_t i, std::size_t j, const Place& place) {
    return std::none_of(moves.begin() + i + 1, moves.begin() + j,
                        [&](const Move& m) { return touches(m, place); });
}

// Whether the merge leads from `board` to the position the two moves and those between reach.
bool holds(const Board& board, const std::vector<Move>& moves, std::size_t i, const Merge& m,
           int maxCells) {
    Board before = board;
    replays(before, moves.data() + i, moves.data() + m.second + 1, maxCells);
    std::vector<Move> changed(moves.begin() + i, moves.begin() + m.second + 1);
    changed.pop_back();
    if (m.late) {
        changed.erase(changed.begin());
        if (!(m.merged.from == m.merged.to)) {
            changed.push_back(m.merged);
        }
    } else {
        changed.front() = m.merged;
    }
    Board after = board;
    return replays(after, changed.data(), changed.data() + changed.size(), maxCells) &&
           samePlaces(after, before);
}

std::optional<Merge> mergeAt(const Board& board, const std::vector<Move>& moves, std::size_t i,
                             int maxCells) {
    const Move& first = moves[i];
    if (first.count > 1 || first.to.kind == Place::Foundation) {
        return std::nullopt;
    }
    const std::optional<std::size_t> j = secondMove(moves, i);
    if (!j) {
        return std::nullopt;
    }
    const Move merged{first.from, moves[*j].to};
    const bool cellToCell = merged.from.kind == Place::Cell && merged.to.kind == Place::Cell &&
                            !(merged.from == merged.to);
    if (cellToCell) {
        return std::nullopt;
    }
    for (const bool late : {true, false}) {
        const Merge merge{*j, merged, late};
        const Place& kept = late ? merged.from : merged.to;
        if (untouched(moves, i, *j, kept) && holds(board, moves, i, merge, maxCells)) {
            return merge;
        }
    }
    return std::nullopt;
}

void carryOut(std::vector<Move>& moves, std::size_t i, const Merge& m) {
    moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(m.second));
    if (!m.late) {
        moves[i] = m.merged;
        return;
    }
    moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i));
    if (!(m.merged.from == m.merged.to)) {
        moves.insert(moves.begin() + static_cast<std::ptrdiff_t>(m.second - 1), m.merged);
    }
}

bool mergePass(const Board& start, std::vector<Move>& moves, int maxCells) {
    bool changed = false;
    Board board = start;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        while (const std::optional<Merge> merge = mergeAt(board, moves, i, maxCells)) {
            carryOut(moves, i, *merge);
            changed = true;
            if (i == moves.size()) {
                return true;
            }
        }
        board.apply(moves[i]);
    }
    return changed;
}

} // namespace

// One pass of merges each side of the shortcuts: repeating them until nothing changes saves
// under a tenth of a move a deal, for a seventh more time.
std::vector<Move> shorten(const Board& start, std::vector<Move> moves, int maxCells) {
    mergePass(start, moves, maxCells);
    if (takeShortcuts(start, moves, maxCells)) {
        mergePass(start, moves, maxCells);
    }
    return moves;
}

} // namespace solver
