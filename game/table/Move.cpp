/*
 * Turns moves into short texts and back. Each place has a key character, and notation joins the
 * keys of both places and adds a count for a run. readNotation takes the text apart with the same
 * keys and gives a move only when the whole text fits; it judges the text alone, without a table.
 */
#include "game/table/Move.h"

#include "game/table/TableShape.h"

namespace table {

std::optional<Place> placeOfKey(char key) {
    // With eight columns the upper bound is '9', left out, so '8' gives index 7.
    if (key >= '1' && key < '1' + columnCount) {
        return Place{Place::Column, key - '1'};
    }
    if (key >= 'a' && key < 'a' + cellCount) {
        return Place{Place::Cell, key - 'a'};
    }
    if (key == 'h') {
        return Place{Place::Foundation, 0};
    }
    return std::nullopt;
}

char keyOfPlace(const Place& place) {
    switch (place.kind) {
    case Place::Column:
        return static_cast<char>('1' + place.index);
    case Place::Cell:
        return static_cast<char>('a' + place.index);
    // The index is dropped, so a move onto any foundation is written with the same key.
    case Place::Foundation:
        break;
    }
    return 'h';
}

std::string notation(const Move& move) {
    std::string text{keyOfPlace(move.from), keyOfPlace(move.to)};
    if (move.count > 1) {
        text += runCountMark + std::to_string(move.count);
    }
    return text;
}

std::optional<Move> readNotation(const std::string& text) {
    if (text.size() < 2) {
        return std::nullopt;
    }
    const std::optional<Place> from = placeOfKey(text[0]);
    const std::optional<Place> to = placeOfKey(text[1]);
    if (!from || !to || from->kind == Place::Foundation) {
        return std::nullopt;
    }
    Move move{*from, *to, 1};
    if (text.size() == 2) {
        return move;
    }
    // The text has at least three characters here, so this cannot throw; "36x" gives an empty
    // count, refused below.
    const std::string count = text.substr(3);
    if (text[2] != runCountMark || count.empty() || count.size() > 2 || count[0] == '0' ||
        count.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    // At most two digits are left, so the conversion can neither fail nor overflow.
    move.count = std::stoi(count);
    if (move.count < 2 || from->kind != Place::Column || to->kind != Place::Column) {
        return std::nullopt;
    }
    return move;
}

} // namespace table
