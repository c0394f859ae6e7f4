#pragma once

#include "game/table/TableShape.h"
#include "tools/solver/Card.h"
#include "tools/solver/Move.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace solver {

// A position: eight columns (index 0 the top card, the last the uncovered foot), four cells and
// the foundations as the value reached in each suit. Any card may go on a foundation slot of its
// own suit, so per-suit heights describe the four foundations fully.
class Board {
public:
    static constexpr int columnCount = table::columnCount;
    static constexpr int cellCount = table::cellCount;
    // A dealt column holds at most 19 cards (seven dealt, then queen down to ace on a king), but
    // a table given as text may pile any number of cards in one column.
    static constexpr int columnCapacity = 52;

    struct Column {
        std::array<Card, columnCapacity> cards{};
        std::uint8_t size = 0;

        bool empty() const { return size == 0; }
        Card foot() const {
            assert(size > 0 && "the foot of an empty column");
            return cards[size - 1];
        }
    };

    static Board fromDeal(int playNumber);

    const Column& column(int index) const {
        assert(index >= 0 && index < columnCount && "column index");
        return columns_[index];
    }
    Card cell(int index) const {
        assert(index >= 0 && index < cellCount && "cell index");
        return cells_[index];
    }
    int home(int suit) const {
        assert(suit >= 0 && suit < 4 && "suit");
        return home_[suit];
    }
    // Asked for every position the search makes, so written here where callers can inline them.
    int cardsHome() const { return home_[0] + home_[1] + home_[2] + home_[3]; }
    int cellsInUse() const {
        int count = 0;
        for (const Card card : cells_) {
            count += card != noCard ? 1 : 0;
        }
        return count;
    }
    // -1 when there is none.
    int firstEmptyCell() const;
    int firstEmptyColumn() const;
    int emptyColumns() const;
    bool won() const { return cardsHome() == 52; }

    // For building positions by hand: cards go on a column's foot or into a cell, the
    // foundations are set per suit.
    void pushOnColumn(int column, Card card);
    void putInCell(int cell, Card card);
    void setHome(int suit, int value) {
        assert(suit >= 0 && suit < 4 && "suit");
        assert(value >= 0 && value <= 13 && "foundation height");
        home_[suit] = static_cast<std::uint8_t>(value);
    }

    // The card a move would carry, or noCard when its source holds none. Here, to be inlined:
    // the search asks it of every step.
    Card cardAt(const Place& from) const {
        assert((from.kind != Place::Column || (from.index >= 0 && from.index < columnCount)) &&
               (from.kind != Place::Cell || (from.index >= 0 && from.index < cellCount)) &&
               "a place of the table");
        if (from.kind == Place::Column) {
            return columns_[from.index].empty() ? noCard : columns_[from.index].foot();
        }
        return from.kind == Place::Cell ? cells_[from.index] : noCard;
    }
    // Whether the game allows the move: a single card by the placing rules, a run when it is
    // built down in alternating colours, fits its target and is no larger than gameRunCapacity
    // with every cell counted.
    bool allows(const Move& move) const;
    // Carries out a move the caller knows to be allowed.
    void apply(const Move& move);

    // The run at a column's foot: cards built down in alternating colours, at least the foot.
    // Here, to be inlined: step generation asks it of every run at a foot.
    int runLength(int column) const {
        const Column& source = this->column(column);
        int length = source.empty() ? 0 : 1;
        while (length < source.size && fitsOnColumn(source.cards[source.size - length - 1],
                                                    source.cards[source.size - length])) {
            ++length;
        }
        return length;
    }
    // Most cards one step can carry as single-card moves with maxCells cells in use at most and
    // the empty columns other than the target: (free cells + 1) x 2^(empty columns).
    int runCapacity(int maxCells, bool toEmptyColumn) const;
    // Most cards the game moves at once: 1 + free cells + empty columns, the target among them.
    // Only into an empty column can it exceed runCapacity.
    int gameRunCapacity(int maxCells) const;
    // The two from counts a caller already has, for one who needs both; inlined, as step
    // generation asks them of every position.
    static int runCapacityOf(int freeCells, int emptyColumns, bool toEmptyColumn) {
        return (freeCells + 1) << std::max(0, emptyColumns - (toEmptyColumn ? 1 : 0));
    }
    static int gameRunCapacityOf(int freeCells, int emptyColumns) {
        return 1 + freeCells + emptyColumns;
    }
    // Moves the step's cards at once, as the search sees it.
    void apply(const Step& step);
    // Plays the step as single-card moves, never using more than maxCells cells, or as one run
    // move when single cards cannot carry it; appends them. With runsAtOnce, every run that goes
    // into an empty column on the way goes as one move where the game carries it.
    void play(const Step& step, int maxCells, std::vector<Move>& made, bool runsAtOnce = false);

    // Sends up every card that can never be needed again on the table: aces, twos, and a card
    // whose two lower cards of the other colour are already up. Appends the moves made. With
    // `eager`, also a card whose other colour is up to two below it: nearly always right and
    // much quicker to search, but it may send up a card the table still needed.
    void collectSafeCards(std::vector<Move>* made, bool eager = false);
    // The same after `step` from a position with nothing left to collect, where only a card sent
    // up by the step or the card it uncovered can start collections.
    void collectAfter(const Step& step, bool eager, std::vector<Move>* made = nullptr);

    // The position without the order of columns and cells: cells sorted, then the columns
    // ordered by their top card, each ended by noCard. The foundations follow from which cards
    // are missing.
    using Key = std::array<std::uint8_t, 64>;
    Key key() const;
    static Board fromKey(const Key& key);

private:
    bool allowsRun(const Move& move) const;
    bool safeToCollect(Card card, bool eager) const;
    bool fitsFoundation(Card card) const { return home_[suitOf(card)] + 1 == valueOf(card); }
    struct RunMove {
        int count;
        int from;
        int to;
        int maxCells;
        bool runsAtOnce;
    };
    void moveRun(const RunMove& run, std::vector<int> spare, std::vector<Move>& made);
    void playOne(const Move& move, std::vector<Move>& made);

    std::array<Column, columnCount> columns_{};
    std::array<Card, cellCount> cells_{noCard, noCard, noCard, noCard};
    std::array<std::uint8_t, 4> home_{};
};

} // namespace solver
