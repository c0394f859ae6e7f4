#include "tools/solver/Shortcuts.h"

#include "tools/solver/Allowed.h"
#include "tools/solver/Path.h"
#include "tools/solver/PositionTable.h"
#include "tools/solver/Relabelling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace solver {

namespace {

// Most cards a shortcut moves, and how many moves ahead it may reach. Each more costs every
// position of every solution, for ever fewer moves saved: about 1.3 a deal as they are.
constexpr int mostCards = 7;
constexpr std::size_t reach = 9;

// What each card lies on: a card, the bottom of a column, a cell or a foundation, coded as the
// search's table codes a step's target. Two positions that agree on every card differ only in
// the order of their columns and cells.
using Lies = std::array<std::uint8_t, 52>;

// What one move changes: a move carries one card, or a run whose top card alone lands anew.
struct Change {
    Card card;
    std::uint8_t before;
    std::uint8_t after;
};

Lies liesOf(const Board& board) {
    Lies lies;
    lies.fill(PositionTable::ontoFoundation);
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& column = board.column(c);
        for (int i = 0; i < column.size; ++i) {
            lies[column.cards[i]] = i == 0 ? PositionTable::ontoEmptyColumn : column.cards[i - 1];
        }
    }
    for (int i = 0; i < Board::cellCount; ++i) {
        if (board.cell(i) != noCard) {
            lies[board.cell(i)] = PositionTable::ontoCell;
        }
    }
    return lies;
}

Change changeOf(const Board& board, const Move& move) {
    const std::uint8_t after = ontoCode(board, move);
    if (move.from.kind == Place::Cell) {
        return {board.cell(move.from.index), PositionTable::ontoCell, after};
    }
    const Board::Column& column = board.column(move.from.index);
    const int at = column.size - move.count;
    return {column.cards[at], at == 0 ? PositionTable::ontoEmptyColumn : column.cards[at - 1],
            after};
}

std::vector<Change> changesOf(Board board, const Move* first, const Move* last) {
    std::vector<Change> changes;
    for (const Move* move = first; move != last; ++move) {
        changes.push_back(changeOf(board, *move));
        board.apply(*move);
    }
    return changes;
}

Place placeOfCard(const Board& board, Card card, int& count) {
    for (int i = 0; i < Board::cellCount; ++i) {
        if (board.cell(i) == card) {
            count = 1;
            return {Place::Cell, i};
        }
    }
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& column = board.column(c);
        for (int i = 0; i < column.size; ++i) {
            if (column.cards[i] == card) {
                count = column.size - i;
                return {Place::Column, c};
            }
        }
    }
    count = 0;
    return {Place::Foundation, 0};
}

std::optional<Place> placeOnto(const Board& board, std::uint8_t onto) {
    int index = -1;
    switch (onto) {
    case PositionTable::ontoFoundation:
        return Place{Place::Foundation, 0};
    case PositionTable::ontoCell:
        index = board.firstEmptyCell();
        return index < 0 ? std::nullopt : std::optional<Place>({Place::Cell, index});
    case PositionTable::ontoEmptyColumn:
        index = board.firstEmptyColumn();
        break;
    default:
        for (int c = 0; c < Board::columnCount && index < 0; ++c) {
            const Board::Column& column = board.column(c);
            index = !column.empty() && column.foot() == onto ? c : -1;
        }
    }
    return index < 0 ? std::nullopt : std::optional<Place>({Place::Column, index});
}

// The one move that puts card onto `onto`, when the game allows it.
std::optional<Move> moveOnto(const Board& board, Card card, std::uint8_t onto, int maxCells) {
    int count = 0;
    const Place from = placeOfCard(board, card, count);
    const std::optional<Place> to = placeOnto(board, onto);
    if (count == 0 || !to) {
        return std::nullopt;
    }
    const Move move{from, *to, count};
    if (!allowedWithin(board, move, maxCells)) {
        return std::nullopt;
    }
    return move;
}

struct Shortcut {
    // The position of the solution it reaches, counted in moves from the start.
    std::size_t end = 0;
    std::vector<Move> moves;
    Board reached;
};

using CardSet = std::uint64_t;

constexpr CardSet bitOf(Card card) {
    return CardSet{1} << card;
}

// The cards to move, each once to where `target` has it, and for each the cards that must move
// before it.
struct Moving {
    std::array<Card, mostCards> cards{};
    std::array<CardSet, mostCards> after{};
    std::size_t size = 0;
    const Lies& target;

    // Whether some order lets every card go after those it waits for.
    bool orderable() const {
        CardSet moved = 0;
        for (bool progress = true; progress;) {
            progress = false;
            for (std::size_t i = 0; i < size; ++i) {
                if (!(moved & bitOf(cards[i])) && (after[i] & ~moved) == 0) {
                    moved |= bitOf(cards[i]);
                    progress = true;
                }
            }
        }
        CardSet all = 0;
        for (std::size_t i = 0; i < size; ++i) {
            all |= bitOf(cards[i]);
        }
        return moved == all;
    }
};

// The first order of the cards that the game allows, trying only cards whose waits are over.
// What the cards moved so far reach is the same whichever order moved them, so a set of them
// that led nowhere is not tried again.
class Orders {
public:
    Orders(const Moving& moving, int maxCells) : moving_(moving), maxCells_(maxCells) {}

    bool moveRest(Shortcut& shortcut, unsigned moved = 0, CardSet movedCards = 0) {
        const auto& cards = moving_.cards;
        if (moved == (1u << moving_.size) - 1) {
            return true;
        }
        if (failed_[moved]) {
            return false;
        }
        for (std::size_t i = 0; i < moving_.size; ++i) {
            if (((moved >> i) & 1) || (moving_.after[i] & ~movedCards) != 0) {
                continue;
            }
            const std::optional<Move> move =
                moveOnto(shortcut.reached, cards[i], moving_.target[cards[i]], maxCells_);
            if (!move) {
                continue;
            }
            const Board before = shortcut.reached;
            shortcut.reached.apply(*move);
            shortcut.moves.push_back(*move);
            if (moveRest(shortcut, moved | 1u << i, movedCards | bitOf(cards[i]))) {
                return true;
            }
            shortcut.moves.pop_back();
            shortcut.reached = before;
        }
        failed_[moved] = true;
        return false;
    }

private:
    const Moving& moving_;
    int maxCells_;
    // A bit for each set of cards already moved, as the bits of its number.
    std::bitset<1u << mostCards> failed_;
};

// For each card of a column, the cards lying on it; and the cards that head a run reaching
// their column's foot.
struct Covers {
    std::array<CardSet, 52> above{};
    CardSet runHeads = 0;

    explicit Covers(const Board& board) {
        for (int c = 0; c < Board::columnCount; ++c) {
            const Board::Column& column = board.column(c);
            CardSet on = 0;
            bool inRun = true;
            for (int i = column.size - 1; i >= 0; --i) {
                const Card card = column.cards[i];
                above[card] = on;
                inRun = inRun && (i == column.size - 1 || fitsOnColumn(card, column.cards[i + 1]));
                runHeads |= inRun ? bitOf(card) : 0;
                on |= bitOf(card);
            }
        }
    }

    // Whether each card can be freed when only `moving` move: nothing else lies on it, or it
    // heads a run, which may go at once.
    bool mayFree(CardSet moving) const {
        for (CardSet left = moving; left != 0; left &= left - 1) {
            const Card card = static_cast<Card>(std::countr_zero(left));
            if ((above[card] & ~moving) != 0 && !(runHeads & bitOf(card))) {
                return false;
            }
        }
        return true;
    }

    // The cards that must move before the card when only `moving` move, each once: those on
    // it, unless it heads a run that goes at once, and those on what it goes onto, which also
    // goes first unless it carries the card with it. Nothing when a card that stays is in the
    // way.
    std::optional<CardSet> movedBefore(Card card, CardSet moving, const Lies& target) const {
        const std::uint8_t onto = target[card];
        const bool asRun = onto == PositionTable::ontoEmptyColumn && (runHeads & bitOf(card));
        CardSet first = asRun ? 0 : above[card];
        if (onto < 52) {
            first |= above[onto];
            const bool carries = target[onto] == PositionTable::ontoEmptyColumn;
            first |= (moving & bitOf(onto)) != 0 && !carries ? bitOf(onto) : 0;
        }
        if ((first & ~moving) != 0) {
            return std::nullopt;
        }
        return first;
    }
};

// The farthest position the solution reaches later that a shortcut reaches sooner: one where
// fewer cards than the moves between lie elsewhere, and those cards get there.
std::optional<Shortcut> shortcutFrom(const Board& board, const Lies& lies,
                                     const std::vector<Change>& changes, std::size_t from,
                                     std::size_t again, int maxCells) {
    const std::size_t end = std::min(changes.size(), from + reach);
    // moved[k]: the cards lying elsewhere k moves after `from` than there.
    std::array<CardSet, reach + 1> moved{};
    std::array<int, reach + 1> count{};
    for (std::size_t k = from; k < end; ++k) {
        const Change& change = changes[k];
        const CardSet bit = bitOf(change.card);
        const CardSet was = moved[k - from];
        const CardSet now = change.after == lies[change.card] ? was & ~bit : was | bit;
        moved[k - from + 1] = now;
        count[k - from + 1] = count[k - from] + ((now & bit) != 0) - ((was & bit) != 0);
    }
    std::optional<Covers> covers;
    for (std::size_t k = end - from; k > again - from; --k) {
        if (count[k] > mostCards || static_cast<std::size_t>(count[k]) >= k) {
            continue;
        }
        if (!covers) {
            covers.emplace(board);
        }
        if (!covers->mayFree(moved[k])) {
            continue;
        }
        Lies target = lies;
        for (std::size_t j = from; j < from + k; ++j) {
            target[changes[j].card] = changes[j].after;
        }
        Moving moving{{}, {}, 0, target};
        bool blocked = false;
        for (CardSet left = moved[k]; left != 0 && !blocked; left &= left - 1) {
            const Card card = static_cast<Card>(std::countr_zero(left));
            const std::optional<CardSet> first = covers->movedBefore(card, moved[k], target);
            blocked = !first;
            moving.cards[moving.size] = card;
            moving.after[moving.size++] = first.value_or(0);
        }
        if (blocked || !moving.orderable()) {
            continue;
        }
        Shortcut shortcut{from + k, {}, board};
        if (Orders(moving, maxCells).moveRest(shortcut)) {
            return shortcut;
        }
    }
    return std::nullopt;
}

void splice(const Board& board, std::size_t from, const Shortcut& shortcut,
            std::vector<Move>& moves, std::vector<Change>& changes) {
    const auto at = [](std::size_t index) { return static_cast<std::ptrdiff_t>(index); };
    Board passed = board;
    for (std::size_t k = from; k < shortcut.end; ++k) {
        passed.apply(moves[k]);
    }
    const Relabelling relabel(passed, shortcut.reached);
    for (std::size_t k = shortcut.end; k < moves.size(); ++k) {
        moves[k] = {relabel.of(moves[k].from), relabel.of(moves[k].to), moves[k].count};
    }
    moves.erase(moves.begin() + at(from), moves.begin() + at(shortcut.end));
    moves.insert(moves.begin() + at(from), shortcut.moves.begin(), shortcut.moves.end());
    const std::vector<Change> made =
        changesOf(board, shortcut.moves.data(), shortcut.moves.data() + shortcut.moves.size());
    changes.erase(changes.begin() + at(from), changes.begin() + at(shortcut.end));
    changes.insert(changes.begin() + at(from), made.begin(), made.end());
}

} // namespace

bool takeShortcuts(const Board& start, std::vector<Move>& moves, int maxCells) {
    std::vector<Change> changes = changesOf(start, moves.data(), moves.data() + moves.size());
    Board board = start;
    Lies lies = liesOf(start);
    bool taken = false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Tried only where this move's card moves again within reach: nearly every shortcut
        // that starts elsewhere is found one move later, and the test is cheap.
        const std::size_t end = std::min(moves.size(), i + reach);
        std::size_t again = i + 1;
        while (again < end && changes[again].card != changes[i].card) {
            ++again;
        }
        if (const std::optional<Shortcut> shortcut =
                again < end ? shortcutFrom(board, lies, changes, i, again, maxCells)
                            : std::nullopt) {
            splice(board, i, *shortcut, moves, changes);
            taken = true;
            if (i == moves.size()) {
                break;
            }
        }
        lies[changes[i].card] = changes[i].after;
        board.apply(moves[i]);
    }
    return taken;
}

} // namespace solver
