/*
 * Writes boards out as region text and checks what the reader makes of it. cardText, regionText,
 * regionsOf and layoutOf build on one another to give the text, from one card up to the whole
 * table. Legal tables must come back the same and be solvable, while the refused ones each start
 * from a legal table, or nearly all of its cards, with some regions altered. Wherever regions are
 * indexed, 0 to 7 are columns, 8 to 11 cells and 12 to 15 foundations.
 */
#include "ReplayChecker.h"

#include "tools/solver/Solver.h"
#include "tools/solver/TableText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using solver::Board;
using solver::Card;

// The fields are suit, value, a constant 1 and the card's index, so the jack of spades is
// "1_11_1_41".
std::string cardText(Card card) {
    return std::to_string(solver::suitOf(card)) + "_" + std::to_string(solver::valueOf(card)) +
           "_1_" + std::to_string(card);
}

// Cards are separated by commas from the top of the region to its foot, and "@" stands for a
// region without cards.
std::string regionText(const std::vector<Card>& cards) {
    std::string text;
    for (const Card card : cards) {
        if (!text.empty()) {
            text += ',';
        }
        text += cardText(card);
    }
    return text.empty() ? "@" : text;
}

// The sixteen regions of a board as the play screen writes them; foundation i holds suit i.
std::vector<std::string> regionsOf(const Board& board) {
    std::vector<std::string> regions;
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& column = board.column(c);
        // Only the first size entries of the column's storage are on the table, so the range stops
        // there.
        regions.push_back(regionText({column.cards.begin(), column.cards.begin() + column.size}));
    }
    for (int i = 0; i < Board::cellCount; ++i) {
        regions.push_back(board.cell(i) == solver::noCard ? "@" : cardText(board.cell(i)));
    }
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<Card> cards;
        // A board keeps just the highest value home in each suit, and the cards below it follow
        // from that: a home of 2 writes the ace and the two, and 0 writes "@".
        for (int value = 1; value <= board.home(suit); ++value) {
            cards.push_back(solver::makeCard(value, suit));
        }
        regions.push_back(regionText(cards));
    }
    return regions;
}

std::string layoutOf(const Board& board) {
    std::string text;
    for (const std::string& region : regionsOf(board)) {
        // Even an empty region is written as "@", so the text is empty only before the first
        // region and no separator is lost.
        text += (text.empty() ? "" : ";") + region;
    }
    return text;
}

// Compares place by place, so the same cards in swapped columns or cells would fail. A failed
// ASSERT leaves only this helper, not the calling test; here it keeps the inner loop from
// comparing columns of different lengths.
void expectSameTable(const Board& read, const Board& expected) {
    for (int c = 0; c < Board::columnCount; ++c) {
        ASSERT_EQ(read.column(c).size, expected.column(c).size) << "column " << c;
        for (int i = 0; i < read.column(c).size; ++i) {
            EXPECT_EQ(read.column(c).cards[i], expected.column(c).cards[i]);
        }
    }
    for (int i = 0; i < Board::cellCount; ++i) {
        EXPECT_EQ(read.cell(i), expected.cell(i));
    }
    for (int suit = 0; suit < 4; ++suit) {
        EXPECT_EQ(read.home(suit), expected.home(suit));
    }
}

// Half of a solution played, so cells, foundations and short columns all hold something; the
// moves found from the text then finish the game on the same table, places and all.
TEST(TableTextTest, TableMidGameIsReadBackAndSolvedInItsOwnPlaces) {
    Board board = Board::fromDeal(7);
    const solver::Solution whole = solver::solve(board);
    ASSERT_EQ(whole.status, solver::Solution::Solved);
    ReplayChecker replay(7);
    // The board and the replay advance together, so the replay stands at the very position that is
    // written out below.
    for (std::size_t i = 0; i < whole.moves.size() / 2; ++i) {
        board.apply(whole.moves[i]);
        ASSERT_TRUE(replay.play(solver::notation(whole.moves[i])));
    }
    // Without a card home the foundations would be written as "@" and their reading would go
    // unchecked.
    ASSERT_GT(board.cardsHome(), 0);

    const solver::TableReading reading = solver::readLayout(layoutOf(board));
    ASSERT_TRUE(reading.board) << reading.error;
    expectSameTable(*reading.board, board);
    expectSameTable(*solver::readRegions(regionsOf(board)).board, board);

    // The rest is solved from the board that was read, but played on the replay that already holds
    // the first half. A column or cell that changed places in reading would make these moves fail
    // there.
    const solver::Solution rest = solver::solve(*reading.board);
    ASSERT_EQ(rest.status, solver::Solution::Solved);
    for (const solver::Move& move : rest.moves) {
        ASSERT_TRUE(replay.play(solver::notation(move))) << replay.error();
    }
    EXPECT_TRUE(replay.won());
}

// Every card in one column, highest first: legal, however long, and won by the foundations.
TEST(TableTextTest, OneColumnOfAllTheCardsIsATable) {
    std::vector<Card> cards;
    // Counting down from 51 puts the kings at the top and the ace of hearts, card 0, at the foot.
    // Each card that comes free is then the next one its foundation needs: the four aces, then the
    // four twos, and so on.
    for (int card = 51; card >= 0; --card) {
        cards.push_back(static_cast<Card>(card));
    }
    std::vector<std::string> regions(16, "@");
    regions[2] = regionText(cards);
    const solver::TableReading reading = solver::readRegions(regions);
    ASSERT_TRUE(reading.board) << reading.error;
    EXPECT_EQ(reading.board->column(2).size, 52);
    Board board = *reading.board;
    const solver::Solution solution = solver::solve(board);
    ASSERT_EQ(solution.status, solver::Solution::Solved);
    for (const solver::Move& move : solution.moves) {
        ASSERT_TRUE(board.allows(move));
        board.apply(move);
    }
    EXPECT_TRUE(board.won());
}

// One change to a dealt table and the words the refusal must contain.
struct BadTable {
    const char* what;
    // Cards taken off the top of column 1, so that the region below may hold them.
    int takenFromColumn1;
    // Index of the region that text replaces, counted from 0: 8 is the first cell and 12 the first
    // foundation.
    int region;
    std::string text;
    // A part of the expected error, searched for anywhere in the message.
    const char* reason;
};

class RefusedTable : public testing::TestWithParam<BadTable> {};

// The dealt table of deal 1 with one region replaced; each card's index is its number here.
// Column 1 begins with the jack of spades (1_11_1_41) and the king of spades (1_13_1_49).
TEST_P(RefusedTable, GetsNoBoardAndSaysWhy) {
    const BadTable& c = GetParam();
    std::vector<std::string> regions = regionsOf(Board::fromDeal(1));
    for (int i = 0; i < c.takenFromColumn1; ++i) {
        // Cuts through the first comma, which removes the card at the top of the column and keeps
        // the rest in order. This needs a column with more than one card left.
        regions[0] = regions[0].substr(regions[0].find(',') + 1);
    }
    regions[c.region] = c.text;
    const solver::TableReading reading = solver::readRegions(regions);
    EXPECT_FALSE(reading.board) << c.what;
    EXPECT_NE(reading.error.find(c.reason), std::string::npos) << c.what << ": " << reading.error;
}

// Where the replaced text stands for the jack or the king, the count taken off column 1 usually
// matches, so that the card is not also there twice. Taking none and writing the king in a cell
// makes the duplicate; taking the jack and writing "@" makes the missing card.
INSTANTIATE_TEST_SUITE_P(
    TableTextTest, RefusedTable,
    testing::Values(BadTable{"a card twice", 0, 8, "1_13_1_49", "twice"},
                    BadTable{"a card missing", 1, 8, "@", "JS is missing"},
                    BadTable{"an index twice", 1, 8, "1_11_1_49", "index 49 is there twice"},
                    BadTable{"suit 4", 0, 8, "4_1_1_51", "not a card"},
                    BadTable{"value 14", 0, 8, "0_14_1_51", "not a card"},
                    BadTable{"value 0", 0, 8, "0_0_1_51", "not a card"},
                    BadTable{"index 52", 1, 8, "1_11_1_52", "not a card"},
                    BadTable{"shown 2", 1, 8, "1_11_2_41", "not a card"},
                    BadTable{"a sign", 1, 8, "+1_11_1_41", "not a card"},
                    BadTable{"a minus sign", 1, 8, "1_11_1_-41", "not a card"},
                    BadTable{"letters", 0, 8, "a_b_c_d", "not a card"},
                    BadTable{"three fields", 1, 8, "1_11_1", "not a card"},
                    BadTable{"five fields", 1, 8, "1_11_1_41_", "not a card"},
                    BadTable{"an empty piece", 1, 8, ",1_11_1_41", "not a card"},
                    BadTable{"a huge number", 1, 8, "1_99999999999999999999_1_41", "not a card"},
                    BadTable{"two cards in a cell", 2, 8, "1_11_1_41,1_13_1_49", "more than one"},
                    BadTable{"a foundation without its ace", 1, 12, "1_11_1_41", "out of order"}));

// Aces and twos of hearts (cards 0 and 4) and spades (1 and 5) on foundations 1 and 2 or in
// column 2; every other card in column 1.
TEST(TableTextTest, FoundationsRunFromTheAceUpInOneSuit) {
    // Either foundation may hold either suit, as the first two cases show. The others break one
    // rule each: two suits on one foundation, a two without its ace, and a two lying before its
    // ace.
    const struct {
        const char* column2;
        const char* foundation1;
        const char* foundation2;
        bool legal;
    } cases[] = {
        {"1_2_1_5", "0_1_1_0,0_2_1_4", "1_1_1_1", true},
        {"@", "1_1_1_1,1_2_1_5", "0_1_1_0,0_2_1_4", true},
        {"@", "0_1_1_0,1_2_1_5", "1_1_1_1,0_2_1_4", false},
        {"1_2_1_5,1_1_1_1", "0_1_1_0", "0_2_1_4", false},
        {"1_1_1_1", "0_2_1_4,0_1_1_0", "1_2_1_5", false},
    };
    // The other 48 cards lie in one column in rising order. They stay the same in each case, so
    // the verdict depends on the four low cards alone.
    std::vector<Card> rest;
    for (Card card = 0; card < 52; ++card) {
        if (card != 0 && card != 1 && card != 4 && card != 5) {
            rest.push_back(card);
        }
    }
    for (const auto& c : cases) {
        std::vector<std::string> regions(16, "@");
        regions[0] = regionText(rest);
        regions[1] = c.column2;
        regions[12] = c.foundation1;
        regions[13] = c.foundation2;
        const solver::TableReading reading = solver::readRegions(regions);
        EXPECT_EQ(reading.board.has_value(), c.legal)
            << c.foundation1 << " / " << c.foundation2 << ": " << reading.error;
        if (reading.board) {
            // home is asked by suit, not by foundation, so these hold for the second case too,
            // where the spades lie on the first foundation. The two of spades is home only when
            // column 2 is empty; otherwise it lies there and the spades stop at the ace.
            EXPECT_EQ(reading.board->home(0), 2);
            EXPECT_EQ(reading.board->home(1), c.column2[0] == '@' ? 2 : 1);
        }
    }
}

TEST(TableTextTest, RefusesAnotherNumberOfRegions) {
    std::vector<std::string> regions = regionsOf(Board::fromDeal(1));
    // One region fewer gives fifteen, and the two added after that give seventeen.
    regions.pop_back();
    EXPECT_FALSE(solver::readRegions(regions).board);
    regions.push_back("@");
    regions.push_back("@");
    EXPECT_FALSE(solver::readRegions(regions).board);
    // A separator at the end opens a seventeenth piece, so the layout is refused although its
    // first sixteen regions are a dealt table.
    EXPECT_FALSE(solver::readLayout(layoutOf(Board::fromDeal(1)) + ";").board);
    EXPECT_FALSE(solver::readLayout("").board);
}

} // namespace
