#include "tools/solver/TableText.h"

#include <array>
#include <charconv>

namespace solver {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

// Plain decimal digits only: no sign, no space, nothing after them.
std::optional<int> readNumber(const std::string& text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

struct CardText {
    Card card;
    int index;
};

std::optional<CardText> readCard(const std::string& text) {
    const std::vector<std::string> fields = split(text, '_');
    if (fields.size() != 4) {
        return std::nullopt;
    }
    const std::optional<int> suit = readNumber(fields[0], 0, 3);
    const std::optional<int> value = readNumber(fields[1], 1, 13);
    const std::optional<int> shown = readNumber(fields[2], 0, 1);
    const std::optional<int> index = readNumber(fields[3], 0, 51);
    if (!suit || !value || !shown || !index) {
        return std::nullopt;
    }
    return CardText{makeCard(*value, *suit), *index};
}

// Reads the sixteen regions one card at a time, keeping what has been seen.
class TableReader {
public:
    TableReading read(const std::vector<std::string>& regions);

private:
    bool readRegion(int region, const std::string& text);
    bool place(int region, int position, const CardText& card);
    bool fail(std::string error) {
        error_ = std::move(error);
        return false;
    }

    Board board_;
    std::array<bool, 52> cardSeen_{};
    std::array<bool, 52> indexSeen_{};
    std::string error_;
};

TableReading TableReader::read(const std::vector<std::string>& regions) {
    if (regions.size() != static_cast<std::size_t>(regionCount)) {
        return {std::nullopt, "a table has 16 regions, not " + std::to_string(regions.size())};
    }
    for (int region = 0; region < regionCount; ++region) {
        if (!readRegion(region, regions[region])) {
            return {std::nullopt, error_};
        }
    }
    for (Card card = 0; card < 52; ++card) {
        if (!cardSeen_[card]) {
            return {std::nullopt, cardName(card) + " is missing"};
        }
    }
    return {board_, {}};
}

bool TableReader::readRegion(int region, const std::string& text) {
    if (text.empty() || text == "@") {
        return true;
    }
    const std::vector<std::string> pieces = split(text, ',');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<CardText> card = readCard(pieces[i]);
        if (!card) {
            return fail("\"" + pieces[i] + "\" is not a card");
        }
        if (cardSeen_[card->card]) {
            return fail(cardName(card->card) + " is there twice");
        }
        if (indexSeen_[card->index]) {
            return fail("index " + std::to_string(card->index) + " is there twice");
        }
        cardSeen_[card->card] = indexSeen_[card->index] = true;
        if (!place(region, static_cast<int>(i), *card)) {
            return false;
        }
    }
    return true;
}

bool TableReader::place(int region, int position, const CardText& card) {
    if (region < Board::columnCount) {
        board_.pushOnColumn(region, card.card);
        return true;
    }
    region -= Board::columnCount;
    if (region < Board::cellCount) {
        if (position > 0) {
            return fail("cell " + std::to_string(region + 1) + " holds more than one card");
        }
        board_.putInCell(region, card.card);
        return true;
    }
    region -= Board::cellCount;
    // The foundation's first card names its suit; each next card is the next of that suit, so
    // the suit's height is the number of cards read.
    if (valueOf(card.card) != position + 1 ||
        (position > 0 && board_.home(suitOf(card.card)) != position)) {
        return fail(cardName(card.card) + " is out of order on foundation " +
                    std::to_string(region + 1));
    }
    board_.setHome(suitOf(card.card), position + 1);
    return true;
}

} // namespace

TableReading readRegions(const std::vector<std::string>& regions) {
    return TableReader().read(regions);
}

TableReading readLayout(const std::string& layout) {
    return readRegions(split(layout, ';'));
}

} // namespace solver
