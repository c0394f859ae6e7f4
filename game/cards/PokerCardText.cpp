// PokerCard: the text form "suit_value_shown_index" and the sequence tests of the columns.
#include "game/cards/PokerCard.h"

#include "game/resources/DecimalText.h"

#include <cstring>

namespace {

constexpr char fieldSeparator = '_';

// A field that reads as a number out of range matches no card.
bool fieldEquals(const std::string& field, int value) {
    auto number = readDecimalPrefix(field);
    return number && *number == value;
}

} // namespace

bool PokerCard::isNextValue(const PokerCard* other) const {
    return static_cast<long long>(other->cardValue) != static_cast<long long>(cardValue) + 1;
}

bool PokerCard::isSameCardSuit(const PokerCard* other) const {
    if (!isKnownSuit(cardSuit) || !isKnownSuit(other->cardSuit)) {
        return true;
    }
    return isRedSuit(cardSuit) == isRedSuit(other->cardSuit);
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

bool PokerCard::equels(const std::string& text) const {
    auto pieces = componentByChar(text.c_str(), fieldSeparator);
    return pieces.size() == 4 && fieldEquals(pieces[0], getcardSuit()) &&
           fieldEquals(pieces[1], getcardValue()) && fieldEquals(pieces[3], getiIndex());
}

// Only the face is restored; the identity is the one equels has already matched.
bool PokerCard::set(const std::string& text) {
    auto pieces = componentByChar(text.c_str(), fieldSeparator);
    if (pieces.size() != 4) {
        return false;
    }
    setisShow(readDecimalPrefix(pieces[2]) == 1);
    return true;
}
