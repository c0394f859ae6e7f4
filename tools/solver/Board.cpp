/*
 * Carries out the table's rules and the solver's moves on a position. Checking and moving are
 * separate: allows tests a move, while apply only asserts that it fits, so callers must check
 * first. A Step moves a whole run at once for the search; play turns the same step into moves that
 * can be listed, splitting the run recursively over free cells and empty columns. Safe cards are
 * sent up by repeated passes until none is left. A position can be packed into a key and rebuilt
 * from it, though its columns and cells may then stand in another order.
 */
#include "tools/solver/Board.h"

#include "game/play/DealGenerator.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

namespace solver {

namespace {

// The cells in order with five fixed exchanges, without branches: every key sorts them.
void sortCells(std::array<Card, Board::cellCount>& cells) {
    // The exchanges below sort exactly four values; another cell count needs another network.
    static_assert(Board::cellCount == 4);
    const auto order = [&cells](int a, int b) {
        const Card low = std::min(cells[a], cells[b]);
        cells[b] = std::max(cells[a], cells[b]);
        cells[a] = low;
    };
    // The first four exchanges bring the lowest to the front and the highest to the back; the last
    // one orders the middle pair.
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
}

// Whether a move may name the place: a column or cell in range, or the foundations.
[[maybe_unused]] bool isPlace(const Place& place) {
    switch (place.kind) {
    case Place::Column:
        return place.index >= 0 && place.index < Board::columnCount;
    case Place::Cell:
        return place.index >= 0 && place.index < Board::cellCount;
    case Place::Foundation:
        return true;
    }
    return false;
}

// Called from asserts alone, so a build with NDEBUG has no use of it; the attribute prevents a
// warning there.
[[maybe_unused]] bool isCard(Card card) {
    return card < 52;
}

} // namespace

// Deals row by row: with eight columns, card 9 of the order lands in column 1 as its second card.
Board Board::fromDeal(int playNumber) {
    Board board;
    const auto order = DealGenerator().dealOrder(playNumber);
    for (int i = 0; i < DealGenerator::deckSize; ++i) {
        board.pushOnColumn(i % columnCount, static_cast<Card>(order[i]));
    }
    return board;
}

// Does not ask whether the card fits on the foot, so that dealing can use it too.
void Board::pushOnColumn(int column, Card card) {
    assert(column >= 0 && column < columnCount && "column index");
    assert(isCard(card) && "a card to push");
    Column& target = columns_[column];
    assert(target.size < columnCapacity && "a full column");
    target.cards[target.size++] = card;
}

// Replaces whatever the cell held; noCard empties it.
void Board::putInCell(int cell, Card card) {
    assert(cell >= 0 && cell < cellCount && "cell index");
    assert((isCard(card) || card == noCard) && "a card or noCard in a cell");
    cells_[cell] = card;
}

// The tests run in this order because runLength needs a column index, and because a count within
// the run keeps the index into the source below from going negative.
bool Board::allowsRun(const Move& move) const {
    if (move.from.kind != Place::Column || move.to.kind != Place::Column ||
        move.from.index == move.to.index || move.count > runLength(move.from.index) ||
        move.count > gameRunCapacity(cellCount)) {
        return false;
    }
    const Column& source = columns_[move.from.index];
    const Column& target = columns_[move.to.index];
    // The run's highest card must fit the target: for 3 cards out of 7 that is cards[4].
    return target.empty() || fitsOnColumn(target.foot(), source.cards[source.size - move.count]);
}

bool Board::allows(const Move& move) const {
    assert(isPlace(move.from) && isPlace(move.to) && move.count >= 1 && "a move of the table");
    if (move.count > 1) {
        return allowsRun(move);
    }
    // A foundation as source yields noCard, so cards never come back down.
    const Card card = cardAt(move.from);
    if (card == noCard || move.from == move.to) {
        return false;
    }
    switch (move.to.kind) {
    case Place::Foundation:
        return fitsFoundation(card);
    case Place::Cell:
        return cells_[move.to.index] == noCard;
    case Place::Column:
        break;
    }
    const Column& target = columns_[move.to.index];
    return target.empty() || fitsOnColumn(target.foot(), card);
}

void Board::apply(const Move& move) {
    if (move.count > 1) {
        apply(Step{move, move.count});
        return;
    }
    assert(isPlace(move.from) && isPlace(move.to) && move.count == 1 && "a move of the table");
    assert(move.from.kind != Place::Foundation && "a move from the foundations");
    assert(cardAt(move.from) != noCard && "a move from an empty place");
    Card card = noCard;
    if (move.from.kind == Place::Column) {
        Column& source = columns_[move.from.index];
        card = source.cards[--source.size];
    } else {
        card = std::exchange(cells_[move.from.index], noCard);
    }
    switch (move.to.kind) {
    case Place::Foundation:
        assert(fitsFoundation(card) && "a card that does not go up next");
        // The slot's index is ignored, as only the height per suit is kept.
        ++home_[suitOf(card)];
        break;
    case Place::Cell:
        assert(cells_[move.to.index] == noCard && "a move into a full cell");
        cells_[move.to.index] = card;
        break;
    case Place::Column:
        pushOnColumn(move.to.index, card);
        break;
    }
}

int Board::firstEmptyCell() const {
    for (int i = 0; i < cellCount; ++i) {
        if (cells_[i] == noCard) {
            return i;
        }
    }
    return -1;
}

int Board::firstEmptyColumn() const {
    for (int i = 0; i < columnCount; ++i) {
        if (columns_[i].empty()) {
            return i;
        }
    }
    return -1;
}

int Board::emptyColumns() const {
    int count = 0;
    for (const Column& column : columns_) {
        count += column.empty() ? 1 : 0;
    }
    return count;
}

int Board::runCapacity(int maxCells, bool toEmptyColumn) const {
    // More cells may be in use than maxCells; the max then counts none free instead of a negative
    // number. With 2 free cells and 2 empty columns, one of them the target, this gives 3 x 2 = 6,
    // while the game's own limit is 1 + 2 + 2 = 5.
    return runCapacityOf(std::max(0, maxCells - cellsInUse()), emptyColumns(), toEmptyColumn);
}

int Board::gameRunCapacity(int maxCells) const {
    return gameRunCapacityOf(std::max(0, maxCells - cellsInUse()), emptyColumns());
}

void Board::apply(const Step& step) {
    if (step.count == 1) {
        apply(step.move);
        return;
    }
    assert(step.move.from.kind == Place::Column && step.move.to.kind == Place::Column &&
           isPlace(step.move.from) && isPlace(step.move.to) &&
           step.move.from.index != step.move.to.index && "a run goes between two columns");
    Column& source = columns_[step.move.from.index];
    Column& target = columns_[step.move.to.index];
    assert(step.count > 1 && step.count <= source.size && "a run the column holds");
    assert(target.size + step.count <= columnCapacity && "a run the target has room for");
    // Shrinking the source only lowers its size, so the run can still be read just past its new
    // end: 3 cards out of 7 leave size 4 and are read from 4, 5 and 6. This relies on source and
    // target being different columns.
    source.size = static_cast<std::uint8_t>(source.size - step.count);
    for (int i = 0; i < step.count; ++i) {
        target.cards[target.size++] = source.cards[source.size + i];
    }
}

void Board::play(const Step& step, int maxCells, std::vector<Move>& made, bool runsAtOnce) {
    assert(step.count >= 1 && maxCells >= 0 && maxCells <= cellCount && "a step to play");
    if (step.count == 1) {
        playOne(step.move, made);
        return;
    }
    const bool toEmpty = columns_[step.move.to.index].empty();
    // Too long for single cards, so the run is recorded as one move with its count.
    if (step.count > runCapacity(maxCells, toEmpty)) {
        playOne({step.move.from, step.move.to, step.count}, made);
        return;
    }
    std::vector<int> spare;
    // The target is left out even when empty, since it cannot serve as a stopover; this matches
    // the columns runCapacity counts.
    for (int c = 0; c < columnCount; ++c) {
        if (columns_[c].empty() && c != step.move.to.index) {
            spare.push_back(c);
        }
    }
    moveRun({step.count, step.move.from.index, step.move.to.index, maxCells, runsAtOnce}, spare,
            made);
}

void Board::playOne(const Move& move, std::vector<Move>& made) {
    apply(move);
    made.push_back(move);
}

// With room for k cards in the cells, k + 1 cards move directly; each spare empty column doubles
// that: half the run goes there, the rest to the target, then the half follows.
void Board::moveRun(const RunMove& run, std::vector<int> spare, std::vector<Move>& made) {
    const auto [count, from, to, maxCells, runsAtOnce] = run;
    // Tested again in each recursive call, so a part on its way to an empty stopover column can
    // also go as one move.
    if (runsAtOnce && columns_[to].empty() && count <= gameRunCapacity(maxCells)) {
        playOne({{Place::Column, from}, {Place::Column, to}, count}, made);
        return;
    }
    const int freeCells = std::max(0, maxCells - cellsInUse());
    if (count <= freeCells + 1 || spare.empty()) {
        std::vector<int> used;
        // All but the run's highest card wait in cells. The capacity test in play ensures that
        // firstEmptyCell finds one each time.
        for (int i = 0; i < count - 1; ++i) {
            used.push_back(firstEmptyCell());
            playOne({{Place::Column, from}, {Place::Cell, used.back()}}, made);
        }
        playOne({{Place::Column, from}, {Place::Column, to}}, made);
        // Last in, first out: the card put away last is the highest of those waiting and must land
        // first to keep the run in order.
        for (auto it = used.rbegin(); it != used.rend(); ++it) {
            playOne({{Place::Cell, *it}, {Place::Column, to}}, made);
        }
        return;
    }
    const int middle = spare.back();
    spare.pop_back();
    // The first part is as large as the remaining spare columns allow, yet leaves at least one
    // card for the target. With 1 free cell, 2 spare columns and 7 cards, 4 go to the middle, 3 to
    // the target, then the 4 follow.
    const int half = std::min(count - 1, (freeCells + 1) << spare.size());
    // Each part puts back the cells and spare columns it borrowed, so all three can be given the
    // same list.
    moveRun({half, from, middle, maxCells, runsAtOnce}, spare, made);
    moveRun({count - half, from, to, maxCells, runsAtOnce}, spare, made);
    moveRun({half, middle, to, maxCells, runsAtOnce}, spare, made);
}

// Inline: asked for the feet of every position the search makes.
inline bool Board::safeToCollect(Card card, bool eager) const {
    if (!fitsFoundation(card)) {
        return false;
    }
    const int value = valueOf(card);
    // An ace can hold nothing and a two only aces, which go up without waiting for other suits.
    if (value <= 2) {
        return true;
    }
    // The lower cards of the other colour are the only ones this card could still hold.
    const bool red = isRed(card);
    // A red card looks at suits 1 and 2, a black one at 0 and 3.
    const int otherA = red ? 1 : 0;
    const int otherB = red ? 2 : 3;
    // A red seven needs both black suits at 6; with eager 5 is enough, although a black six may
    // then still want the seven.
    const int needed = value - (eager ? 2 : 1);
    return home_[otherA] >= needed && home_[otherB] >= needed;
}

void Board::collectSafeCards(std::vector<Move>* made, bool eager) {
    bool moved = true;
    // Another pass follows whenever a card went up, as it may have freed one in a cell or column
    // already looked at. It ends because each further pass needs a card sent up in the one before.
    while (moved) {
        moved = false;
        for (int i = 0; i < cellCount; ++i) {
            if (cells_[i] != noCard && safeToCollect(cells_[i], eager)) {
                const Move move{{Place::Cell, i}, {Place::Foundation, 0}};
                apply(move);
                if (made) {
                    made->push_back(move);
                }
                moved = true;
            }
        }
        for (int c = 0; c < columnCount; ++c) {
            while (!columns_[c].empty() && safeToCollect(columns_[c].foot(), eager)) {
                const Move move{{Place::Column, c}, {Place::Foundation, 0}};
                apply(move);
                if (made) {
                    made->push_back(move);
                }
                moved = true;
            }
        }
    }
}

// Call it once the step has been applied, since it looks at the source column's new foot. The
// moved card needs no test: it was already free before the step and was not collected then.
void Board::collectAfter(const Step& step, bool eager, std::vector<Move>* made) {
    const Place& from = step.move.from;
    const bool uncovered = from.kind == Place::Column && !columns_[from.index].empty() &&
                           safeToCollect(columns_[from.index].foot(), eager);
    if (uncovered || step.move.to.kind == Place::Foundation) {
        collectSafeCards(made, eager);
    }
}

// Cards are written as they are and noCard ends a column or marks an empty cell. Top cards
// differ between non-empty columns and are below 64, so a mask of them read from its lowest bit
// gives the columns in order; empty ones go last. Each column is copied whole into room past the
// key's end, and what follows the last column is zero in every key.
Board::Key Board::key() const {
    // Four cells, 52 cards and 8 end marks fill the key's 64 bytes exactly. The extra room takes
    // the fixed-size copies and clearing that run past that.
    std::array<std::uint8_t, std::tuple_size_v<Key> + columnCapacity> bytes;
    std::array<Card, cellCount> cells = cells_;
    sortCells(cells);
    std::memcpy(bytes.data(), cells.data(), cellCount);
    std::uint64_t tops = 0;
    std::array<std::uint8_t, 52> columnOf;
    int empty = 0;
    for (int c = 0; c < columnCount; ++c) {
        if (columns_[c].empty()) {
            ++empty;
        } else {
            tops |= std::uint64_t{1} << columns_[c].cards[0];
            columnOf[columns_[c].cards[0]] = static_cast<std::uint8_t>(c);
        }
    }
    int at = cellCount;
    // Clearing the lowest bit each time visits the columns by rising top card: tops 30, 5 and 17
    // come out as 5, 17, 30.
    for (; tops != 0; tops &= tops - 1) {
        const Column& column = columns_[columnOf[std::countr_zero(tops)]];
        std::memcpy(bytes.data() + at, column.cards.data(), columnCapacity);
        // Advances by the real size only, so the next write covers the unused entries copied
        // along.
        at += column.size;
        bytes[at++] = noCard;
    }
    // A mark for every column at once, a fixed size the compiler writes without a call; those
    // past the empty columns are cleared with the rest.
    std::memset(bytes.data() + at, noCard, columnCount);
    // With n cards in the columns, 52 - n bytes of the key remain here, so this length always
    // reaches its end. Leftover bytes would make equal positions differ.
    std::memset(bytes.data() + at + empty, 0, columnCapacity);
    Key key;
    std::memcpy(key.data(), bytes.data(), key.size());
    return key;
}

// Expects a key made by key(): each column must have its end mark, as the reading loop has no
// other limit.
Board Board::fromKey(const Key& key) {
    Board board;
    std::array<bool, 52> present{};
    std::memcpy(board.cells_.data(), key.data(), cellCount);
    for (const Card card : board.cells_) {
        if (card != noCard) {
            present[card] = true;
        }
    }
    const std::uint8_t* at = key.data() + cellCount;
    // Columns are short: copying card by card beats finding the end first. The count stays in a
    // local, as every card written might otherwise be the column's size.
    for (Column& column : board.columns_) {
        int size = 0;
        for (Card card = *at; card != noCard; card = *++at) {
            column.cards[size++] = card;
            present[card] = true;
        }
        column.size = static_cast<std::uint8_t>(size);
        ++at;
    }
    // The height is one below the suit's lowest card still on the table: if that is the five, the
    // foundation stands at 4. With none left the value runs to 14, giving 13.
    for (int suit = 0; suit < 4; ++suit) {
        int value = 1;
        while (value <= 13 && !present[makeCard(value, suit)]) {
            ++value;
        }
        board.home_[suit] = static_cast<std::uint8_t>(value - 1);
    }
    return board;
}

} // namespace solver
