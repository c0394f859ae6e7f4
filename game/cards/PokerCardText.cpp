// PokerCard: the text form "suit_value_shown_index" and the sequence tests of the columns.
#include "game/cards/PokerCard.h"

#include "game/resources/DecimalText.h"

#include <cstring>
#include <string_view>

namespace {

constexpr char fieldSeparator = '_';

// A field that reads as a number out of range matches no card.
bool fieldEquals(std::string_view field, int value) {
    auto number = readDecimalPrefix(field);
    return number && *number == value;
}

} // namespace

bool PokerCard::isNextValue(const PokerCard* other) const {
    return static_cast<long long>(other->cardValue) != static_cast<long long>(cardValue) + 1;
}

bool PokerCard::isSameCardSuit(const PokerCard* other) const {
    return isSameColour(cardSuit, other->cardSuit);
}

std::string PokerCard::toString() const {
    return std::to_string(getcardSuit()) + fieldSeparator + std::to_string(getcardValue()) +
           fieldSeparator + (getisShow() ? "1" : "0") + fieldSeparator +
           std::to_string(getiIndex());
}

std::vector<std::string> PokerCard::componentByChar(const char* text, char separator) {
    std::vector<std::string> pieces;
    std::size_t length = std::strlen(text);
    std::size_t start = 0;
    while (start < length) {
        const char* found =
            static_cast<const char*>(std::memchr(text + start, separator, length - start));
        std::size_t end = found ? static_cast<std::size_t>(found - text) : length;
        pieces.emplace_back(text + start, end - start);
        // A separator at the very end starts no further piece.
        start = end + 1;
    }
    return pieces;
}

// Read in place, as componentByChar would split it (up to a NUL, no piece after a final
// separator): a restore tries every card against every piece of a saved table.
bool PokerCard::equels(const std::string& text) const {
    constexpr std::size_t fieldCount = 4;
    std::string_view fields[fieldCount];
    std::size_t count = 0;
    for (std::string_view rest(text.c_str()); !rest.empty();) {
        if (count == fieldCount) {
            return false;
        }
        std::size_t end = rest.find(fieldSeparator);
        fields[count++] = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return count == fieldCount && fieldEquals(fields[0], getcardSuit()) &&
           fieldEquals(fields[1], getcardValue()) && fieldEquals(fields[3], getiIndex());
}

// Only the face is restored; the identity is the one equels has already matched. The text
// decides the face even during a flip (a restore right after another): the flip under way
// then ends on it.
bool PokerCard::set(const std::string& text) {
    auto pieces = componentByChar(text.c_str(), fieldSeparator);
    if (pieces.size() != 4) {
        return false;
    }
    bool shown = readDecimalPrefix(pieces[2]) == 1;
    if (isFlipping && shown != isShow) {
        isShow = shown;
        changeTexture();
    } else {
        setisShow(shown);
    }
    return true;
}
