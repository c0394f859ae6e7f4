/*
 * Checks that moves and their short texts turn into each other without loss, that malformed texts
 * are refused, and that each place has one key. Keys count columns from 1 while places count from
 * 0, so "3a" is column 2 to cell 0.
 */
#include "game/table/Move.h"

#include <gtest/gtest.h>

namespace {

using table::Move;
using table::Place;

struct NotationCase {
    std::string text;
    Move move;
};

TEST(MoveNotation, EachMoveHasOneTextAndReadsBack) {
    const NotationCase cases[] = {
        {"3a", {{Place::Column, 2}, {Place::Cell, 0}}},
        {"a8", {{Place::Cell, 0}, {Place::Column, 7}}},
        {"5h", {{Place::Column, 4}, {Place::Foundation, 0}}},
        {"dh", {{Place::Cell, 3}, {Place::Foundation, 0}}},
        {"12", {{Place::Column, 0}, {Place::Column, 1}}},
        {"36x3", {{Place::Column, 2}, {Place::Column, 5}, 3}},
        {"81x13", {{Place::Column, 7}, {Place::Column, 0}, 13}},
    };
    for (const NotationCase& c : cases) {
        EXPECT_EQ(table::notation(c.move), c.text);
        EXPECT_EQ(table::readNotation(c.text), c.move) << c.text;
    }
}

TEST(MoveNotation, TextsThatAreNoMove) {
    // A text with a count of one is refused because "36" already says it, and "36x03" because of
    // its leading zero; otherwise one move would have several texts. "3ax2" fails since a cell
    // takes no count.
    for (const char* text : {"", "3", "9a", "3e", "h3", "3ax2", "a3x2", "36x", "36x1", "36x0",
                             "36x03", "36y3", "36x3a", "36x100"}) {
        EXPECT_FALSE(table::readNotation(text)) << text;
    }
}

TEST(MoveNotation, TheKeysOfThePlaces) {
    for (char key = ' '; key <= '~'; ++key) {
        const std::optional<Place> place = table::placeOfKey(key);
        const bool isPlace = (key >= '1' && key <= '8') || (key >= 'a' && key <= 'd') || key == 'h';
        EXPECT_EQ(place.has_value(), isPlace) << key;
        if (place) {
            EXPECT_EQ(table::keyOfPlace(*place), key);
        }
    }
}

} // namespace
