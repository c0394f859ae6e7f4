/*
 * Checks the text form of a table: writing it, reading it back and refusing texts that do not hold
 * the whole deck. Tables come from real deals or are built by hand, pass through layoutText, and
 * return through readLayout as either a table or an error. Single card texts and the move count
 * and clock of a snapshot are then read on their own, with the limits of each field.
 */
#include "TableFixture.h"

#include "game/play/DealGenerator.h"
#include "game/table/Suits.h"
#include "game/table/TableLayout.h"
#include "game/table/TableText.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using tablefixture::card;
using tablefixture::region;

// Deal n as the play screen lays it out: the deal order round the columns, each card's index
// its place in the deal.
table::Table dealt(int n) {
    table::Table t;
    const auto order = DealGenerator().dealOrder(n);
    for (int i = 0; i < table::deckSize; ++i) {
        // A deck number holds the value and suit together: 30 gives suit 30 % 4 = 2 and value 30 /
        // 4 + 1 = 8. Laying 52 cards round eight columns leaves seven in each of the first four
        // and six in the others.
        const int number = order[static_cast<std::size_t>(i)];
        t.columns[static_cast<std::size_t>(i % table::columnCount)].push_back(
            {number % 4, number / 4 + 1, true, i});
    }
    return t;
}

TEST(TableLayout, TheEmptyTableIsSixteenEmptyRegions) {
    EXPECT_EQ(table::layoutText(table::Table()), "@;@;@;@;@;@;@;@;@;@;@;@;@;@;@;@");
    EXPECT_EQ(table::snapshotText(table::Table(), 0, 0), "@;@;@;@;@;@;@;@;@;@;@;@;@;@;@;@;0;0");
}

TEST(TableLayout, ARegionListsItsCardsFromTheFirstLaidDown) {
    table::Table t;
    // A card is written as suit, value, shown and index, so the hidden seven of spades becomes
    // 1_7_0_3. Columns come first, then cells, then foundations, which puts cells[3] in the
    // twelfth region and foundations[0] in the thirteenth.
    t.columns[1] = {{SuitSpade, 7, false, 3}, {SuitHeart, 6, true, 11}};
    t.cells[3] = {{SuitDiamond, 13, true, 51}};
    t.foundations[0] = {{SuitClub, 1, true, 0}};
    EXPECT_EQ(table::layoutText(t), "@;1_7_0_3,0_6_1_11;@;@;@;@;@;@;@;@;@;3_13_1_51;2_1_1_0;@;@;@");
}

TEST(TableLayout, AWholeTableReadsBackAsWritten) {
    table::Table t = dealt(617);
    t.columns[0].front().shown = false;
    // Move a few cards out to a cell and a foundation, keeping their indexes.
    for (table::Region& column : t.columns) {
        auto ace = std::find_if(column.begin(), column.end(),
                                [](const table::TableCard& c) { return c.value == 1; });
        // Takes one ace only, since the foundation is no longer empty afterwards. The card is
        // copied before the erase, which makes the iterator invalid.
        if (ace != column.end() && t.foundations[0].empty()) {
            t.foundations[0].push_back(*ace);
            column.erase(ace);
        }
    }
    t.cells[2].push_back(t.columns[5].back());
    t.columns[5].pop_back();
    for (int n : {1, 617, 1000000}) {
        const table::Table table = n == 617 ? t : dealt(n);
        const table::LayoutReading reading = table::readLayout(table::layoutText(table));
        ASSERT_TRUE(reading.table) << reading.error;
        EXPECT_EQ(*reading.table, table) << "deal " << n;
    }
}

struct RefusalCase {
    const char* what;
    std::string layout;
    std::string error;
};

TEST(TableLayout, ATextThatIsNoWholeTableIsRefusedWithItsReason) {
    const std::string deal = table::layoutText(dealt(5));
    // The text up to the first comma is the first card of column 0. The cases below drop it,
    // repeat it or replace it with a value of 14, leaving the rest of the deal whole so that a
    // single reason applies.
    const std::string first = table::splitText(deal, ',').front();
    const RefusalCase cases[] = {
        {"fifteen regions", "@;@;@;@;@;@;@;@;@;@;@;@;@;@;@", "a table has 16 regions, not 15"},
        {"a card missing", deal.substr(deal.find(',') + 1),
         dealt(5).columns[0].front().name() + " is missing"},
        {"a card twice", first + "," + deal,
         dealt(5).columns[0].front().name() + " is there twice"},
        {"not a card", "0_14_1_0" + deal.substr(deal.find(',')), "\"0_14_1_0\" is not a card"},
    };
    for (const RefusalCase& c : cases) {
        const table::LayoutReading reading = table::readLayout(c.layout);
        EXPECT_FALSE(reading.table) << c.what;
        EXPECT_EQ(reading.error, c.error) << c.what;
    }
}

struct CardTextCase {
    std::string text;
    bool isCard;
};

TEST(TableLayout, ACardsTextHasFourPlainDecimalFieldsInRange) {
    // The refused texts step just outside each range: suit 0 to 3, value 1 to 13, shown 0 or 1,
    // index 0 to 51. Signs, spaces and a wrong number of fields are refused as well.
    const CardTextCase cases[] = {
        {"0_1_1_0", true},   {"3_13_0_51", true}, {"4_1_1_0", false},  {"0_0_1_0", false},
        {"0_1_2_0", false},  {"0_1_1_52", false}, {"0_1_1", false},    {"0_1_1_0_0", false},
        {"+0_1_1_0", false}, {"0_1_1_ 0", false}, {"-0_1_1_0", false}, {"", false},
    };
    for (const CardTextCase& c : cases) {
        const auto read = table::TableCard::read(c.text);
        EXPECT_EQ(read.has_value(), c.isCard) << c.text;
        if (read) {
            EXPECT_EQ(read->text(), c.text);
        }
    }
}

struct NumberCase {
    std::string text;
    std::optional<double> value;
};

TEST(TableLayout, TheSnapshotsCounterAndClock) {
    // The clock is written with six significant digits, so a long time loses its end: 1234567
    // becomes 1.23457e+06 and reads back as 1234570.
    EXPECT_EQ(table::elapsedTimeText(65432.1), "65432.1");
    EXPECT_EQ(table::elapsedTimeText(1234567), "1.23457e+06");
    EXPECT_EQ(table::readElapsedTime("1.23457e+06"), 1234570.0);
    const NumberCase times[] = {{"0", 0.0},           {"12.5", 12.5},        {"", std::nullopt},
                                {"-1", std::nullopt}, {"inf", std::nullopt}, {"1x", std::nullopt}};
    for (const NumberCase& c : times) {
        EXPECT_EQ(table::readElapsedTime(c.text), c.value) << c.text;
    }
    // Leading zeros are accepted here, but a count above the largest 32-bit int is refused rather
    // than wrapped round.
    EXPECT_EQ(table::readMoveCount("0042"), 42);
    EXPECT_EQ(table::readMoveCount("2147483647"), 2147483647);
    EXPECT_FALSE(table::readMoveCount("2147483648"));
    EXPECT_FALSE(table::readMoveCount("+1"));
    EXPECT_FALSE(table::readMoveCount(""));
}

} // namespace
