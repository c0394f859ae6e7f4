/*
 * Writes a table as one line of text and rebuilds it from such a text. Writing goes through the
 * regions in a fixed order, and reading relies on that order, as a region's number alone tells
 * whether its cards go to a column, a cell or a foundation. The reader adds cards one by one,
 * marks each card and deal index as seen across all regions, and stops at the first fault with its
 * reason. Only after the last region can it tell whether a card is missing.
 */
#include "game/table/TableLayout.h"

#include "game/table/TableText.h"

#include <array>

namespace table {

namespace {

constexpr char regionSeparator = ';';
constexpr char cardSeparator = ',';
const std::string emptyRegion = "@";

std::string regionText(const Region& cards) {
    if (cards.empty()) {
        return emptyRegion;
    }
    std::string text;
    for (const TableCard& card : cards) {
        // A card's text is never empty, so an empty text here means the first card, which takes no
        // separator.
        if (!text.empty()) {
            text += cardSeparator;
        }
        text += card.text();
    }
    return text;
}

// The sixteen regions in layout order.
std::array<const Region*, regionCount> regionsOf(const Table& table) {
    // The pointers lead into the given table, so they hold only as long as it lives and its arrays
    // stay in place.
    std::array<const Region*, regionCount> regions{};
    std::size_t at = 0;
    for (const Region& column : table.columns) {
        regions[at++] = &column;
    }
    for (const Region& cell : table.cells) {
        regions[at++] = &cell;
    }
    for (const Region& foundation : table.foundations) {
        regions[at++] = &foundation;
    }
    return regions;
}

// Reads the sixteen regions one card at a time, keeping what has been seen.
class TableReader {
public:
    LayoutReading read(const std::vector<std::string>& regions);

private:
    bool readRegion(int region, const std::string& text);
    bool place(int region, int position, const TableCard& card);
    // Keeps the reason and returns false, so that a check can give up in one statement and read
    // can pass the reason on.
    bool fail(std::string error) {
        error_ = std::move(error);
        return false;
    }

    Table table_;
    // Each suit's height on the foundations as read so far.
    std::array<int, 4> heights_{};
    // Marked by deckNumber, while indexSeen_ goes by the card's place in the deal; both span all
    // regions, so a card repeated in another region is found too.
    std::array<bool, deckSize> cardSeen_{};
    std::array<bool, deckSize> indexSeen_{};
    std::string error_;
};

// Gives each card its own number from 0 to 51: the ace of hearts 0, the jack of spades 10 * 4 + 1
// = 41, the king of diamonds 51.
int deckNumber(const TableCard& card) {
    return (card.value - 1) * 4 + card.suit;
}

LayoutReading TableReader::read(const std::vector<std::string>& regions) {
    // Checked before the loop, which indexes the texts by region number.
    if (regions.size() != static_cast<std::size_t>(regionCount)) {
        return {std::nullopt, "a table has 16 regions, not " + std::to_string(regions.size())};
    }
    for (int region = 0; region < regionCount; ++region) {
        if (!readRegion(region, regions[static_cast<std::size_t>(region)])) {
            return {std::nullopt, error_};
        }
    }
    for (int number = 0; number < deckSize; ++number) {
        if (!cardSeen_[static_cast<std::size_t>(number)]) {
            // Undoes deckNumber: 41 gives suit 41 % 4 = 1 and value 41 / 4 + 1 = 11, so "JS is
            // missing".
            return {std::nullopt, TableCard{number % 4, number / 4 + 1}.name() + " is missing"};
        }
    }
    return {table_, {}};
}

bool TableReader::readRegion(int region, const std::string& text) {
    // An empty text must be caught before the split, which would give one empty piece and fail as
    // a card.
    if (text.empty() || text == emptyRegion) {
        return true;
    }
    const std::vector<std::string> pieces = splitText(text, cardSeparator);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<TableCard> card = TableCard::read(pieces[i]);
        if (!card) {
            return fail("\"" + pieces[i] + "\" is not a card");
        }
        // TableCard::read has already held suit, value and index to their ranges, so both numbers
        // stay within the 52 marks.
        auto number = static_cast<std::size_t>(deckNumber(*card));
        auto index = static_cast<std::size_t>(card->index);
        if (cardSeen_[number]) {
            return fail(card->name() + " is there twice");
        }
        if (indexSeen_[index]) {
            return fail("index " + std::to_string(card->index) + " is there twice");
        }
        cardSeen_[number] = indexSeen_[index] = true;
        if (!place(region, static_cast<int>(i), *card)) {
            return false;
        }
    }
    return true;
}

bool TableReader::place(int region, int position, const TableCard& card) {
    if (region < columnCount) {
        table_.columns[static_cast<std::size_t>(region)].push_back(card);
        return true;
    }
    // The number is brought down group by group: region 13 becomes 5 after the columns and 1 after
    // the cells, the second foundation.
    region -= columnCount;
    if (region < cellCount) {
        if (position > 0) {
            return fail("cell " + std::to_string(region + 1) + " holds more than one card");
        }
        table_.cells[static_cast<std::size_t>(region)].push_back(card);
        return true;
    }
    region -= cellCount;
    // The foundation's first card names its suit; each next card is the next of that suit, so
    // the suit's height is the number of cards read.
    int& height = heights_[static_cast<std::size_t>(card.suit)];
    if (card.value != position + 1 || (position > 0 && height != position)) {
        return fail(card.name() + " is out of order on foundation " + std::to_string(region + 1));
    }
    height = position + 1;
    table_.foundations[static_cast<std::size_t>(region)].push_back(card);
    return true;
}

} // namespace

std::string layoutText(const Table& table) {
    std::string text;
    for (const Region* region : regionsOf(table)) {
        // An empty region still writes its mark, so the text is empty only before the first region
        // and the result always has fifteen separators.
        if (!text.empty()) {
            text += regionSeparator;
        }
        text += regionText(*region);
    }
    return text;
}

// Splits into eighteen pieces, two more than readLayout accepts, so a reader has to part the
// counter and the clock from the regions first.
std::string snapshotText(const Table& table, int moveCount, double elapsedMs) {
    return layoutText(table) + regionSeparator + std::to_string(moveCount) + regionSeparator +
           elapsedTimeText(elapsedMs);
}

LayoutReading readRegions(const std::vector<std::string>& regions) {
    // Each reading needs a new reader, because the marks and the table are never reset.
    return TableReader().read(regions);
}

LayoutReading readLayout(const std::string& layout) {
    return readRegions(splitText(layout, regionSeparator));
}

} // namespace table
