/*
 * Checks how a column spaces its overlapping cards. Cards are added to a PWKBuildRegion, which
 * works out a target position for each, and the tests read those targets, so no card has to finish
 * moving. Calling layout picks the gaps afresh from the configured ones and squeezes them when the
 * column grows too long, while rearrangeCards uses the gaps as set, within their caps. There is
 * one gap for face-down cards and one for face-up cards, and both can be read back from the column
 * afterwards.
 */
#include "tests/game/cards/CardTable.h"

#include "game/cards/PWKBuildRegion.h"

#include <gtest/gtest.h>

namespace {

// The configured gaps after a face-down and a face-up card, equal to the defaults of
// verticalNotShowSpace and verticalDescendingShowSpace in PWKConfig. They also act as the caps.
constexpr float vNS = 3.2f;
constexpr float vDS = 32;

// On the window the pictures are drawn for (800 x 480), where the configured gaps are window
// points.
class VerticalRegionTest : public CardTable {
protected:
    VerticalRegionTest() : CardTable({800, 480}) {}
    // A column whose first card is centred at about y 227.
    PWKBuildRegion column{nullptr, 1, 10, 52, 52, 282.29f, 300, 0};
    std::vector<engine::RefPtr<PokerCard>> cards;

    // Values run down from 13 and start again after 13 cards, so long columns repeat values; the
    // index i keeps the cards apart. The first faceDown cards lie face down.
    void deal(int count, int faceDown = 0) {
        world.app().setdealCard(true);
        for (int i = 0; i < count; ++i) {
            cards.push_back(card(i % 4, 13 - i % 13, i, i >= faceDown));
            column.addCard(cards.back().get());
        }
        world.app().setdealCard(false);
    }
    // Distance between card upper - 1 and the card lying on it, so upper starts at 1. It is
    // positive because y grows upwards and columns run down.
    float gap(int upper) const {
        return cards[upper - 1]->gettargetPosition().y - cards[upper]->gettargetPosition().y;
    }
    float lastY() const { return cards.back()->gettargetPosition().y; }
};

TEST_F(VerticalRegionTest, EmptyColumnTakesTheConfiguredGaps) {
    column.setnotShowSpace(1);
    column.setdescendingShowSpace(1);
    column.layout();
    EXPECT_FLOAT_EQ(column.getnotShowSpace(), vNS);
    EXPECT_FLOAT_EQ(column.getdescendingShowSpace(), vDS);
}

TEST_F(VerticalRegionTest, AColumnThatFitsSettlesAt95PercentEveryTime) {
    column.setdescendingShowSpace(vDS);
    deal(7);
    // Repeated layouts must not shrink the gap each time. It stays at 0.95 * 32 = 30.4 rather than
    // falling to 28.88 on the second pass.
    for (int layout = 0; layout < 3; ++layout) {
        for (int i = 1; i < 7; ++i) {
            EXPECT_NEAR(gap(i), 0.95f * vDS, 1e-3) << "gap " << i << " after layout " << layout;
        }
        EXPECT_FLOAT_EQ(cards[0]->gettargetPosition().x, column.getbasePosition().x);
        EXPECT_FLOAT_EQ(cards[6]->gettargetPosition().x, column.getbasePosition().x);
        column.layout();
    }
    EXPECT_EQ(cards[0]->gettargetPosition(), column.getbasePosition());
    EXPECT_NEAR(column.getbasePosition().y, 227.43f, 0.01f);
}

TEST_F(VerticalRegionTest, ALongColumnIsSqueezedToStayAboveTheLimit) {
    column.setnotShowSpace(vNS);
    column.setdescendingShowSpace(vDS);
    deal(19);
    EXPECT_GE(lastY(), 32);
    // The 18 gaps of 9.6 take 172.8, so the last card ends near 227.4 - 172.8 = 54.6. At 0.35 * 32
    // = 11.2 it would end near 25.8, under the limit of 32.
    EXPECT_NEAR(column.getdescendingShowSpace(), 0.3f * vDS, 1e-3);
    for (int i = 1; i < 19; ++i) {
        EXPECT_NEAR(gap(i), 9.6f, 1e-3);
    }
    // Squeezing straight from the full gaps ends in the same place.
    column.setdescendingShowSpace(vDS);
    column.layout();
    EXPECT_NEAR(column.getdescendingShowSpace(), 9.6f, 1e-3);
    EXPECT_GE(lastY(), 32);
}

TEST_F(VerticalRegionTest, SqueezeStopsAtTheFloorWhenNothingFits) {
    column.setnotShowSpace(vNS);
    column.setdescendingShowSpace(vDS);
    // Thirty cards are face up, which leaves 29 wide gaps. Even at 8 points each they need 232,
    // while only about 195 lie between the first card and the limit.
    deal(40, 10);
    EXPECT_LT(lastY(), 32);
    EXPECT_GE(column.getdescendingShowSpace(), 0.2f * vDS - 1e-3);
    EXPECT_LE(column.getdescendingShowSpace(), 0.25f * vDS + 1e-3);
    EXPECT_FLOAT_EQ(column.getnotShowSpace(), 0);
    EXPECT_FLOAT_EQ(gap(5), 0) << "face-down cards lie on one another";
    EXPECT_NEAR(gap(11), column.getdescendingShowSpace(), 1e-4);
}

TEST_F(VerticalRegionTest, ColumnWidensAgainWhenCardsLeave) {
    column.setdescendingShowSpace(vDS);
    deal(19);
    // Taken off from the foot upwards, so the seven cards left are the ones dealt first. A squeeze
    // must not outlast the cards that caused it.
    for (int i = 18; i >= 7; --i) {
        column.removeCard(cards[i].get());
    }
    cards.resize(7);
    column.layout();
    EXPECT_NEAR(column.getdescendingShowSpace(), 0.95f * vDS, 1e-3);
}

TEST_F(VerticalRegionTest, GapsFollowTheFaceOfTheCardBelowAndArePresetWithinTheirCaps) {
    deal(1);
    EXPECT_EQ(cards[0]->gettargetPosition(), column.getbasePosition())
        << "one card sits at the base";
    EXPECT_EQ(cards[0]->gettexType(), TexureTypeBuild);
    column.setnotShowSpace(50);
    column.setdescendingShowSpace(500);
    column.rearrangeCards();
    EXPECT_FLOAT_EQ(column.getnotShowSpace(), vNS) << "preset above the cap";
    EXPECT_FLOAT_EQ(column.getdescendingShowSpace(), vDS) << "preset above the cap";

    PWKBuildRegion mixed{nullptr, 2, 60, 102, 102, 282.29f, 300, 0};
    auto down = card(Heart, 9, 0, false), up = card(Spade, 8, 1), top = card(Heart, 7, 2);
    mixed.addCards(listOf({down.get(), up.get(), top.get()}).get());
    mixed.setnotShowSpace(2);
    mixed.setdescendingShowSpace(20);
    mixed.rearrangeCards();
    // The gap follows the covered card of a pair: the face-down 9 leaves 2 under it, the face-up 8
    // leaves 20. Both are within the caps and are used unchanged.
    EXPECT_FLOAT_EQ(down->gettargetPosition().y - up->gettargetPosition().y, 2);
    EXPECT_FLOAT_EQ(up->gettargetPosition().y - top->gettargetPosition().y, 20);

    // These are 2 and 3 percent of the caps, or 0.064 and 0.96 points.
    mixed.setnotShowSpace(0.02f * vNS);
    mixed.setdescendingShowSpace(0.03f * vDS);
    mixed.rearrangeCards();
    EXPECT_FLOAT_EQ(mixed.getnotShowSpace(), 0) << "tiny gaps snap to nothing";
    EXPECT_FLOAT_EQ(mixed.getdescendingShowSpace(), 0);
}

} // namespace
