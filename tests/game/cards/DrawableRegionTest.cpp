/*
 * Covers the regions that hold cards on the table: adding and removing, saving to text and loading
 * back, the touch rectangle, and the movement of cards towards their targets. A region keeps
 * references to shared card objects, so tests change a card directly and watch the region react.
 * Changes to the list mark the region dirty and trigger a layout, which CountingRegion counts
 * instead of performing. Two subclasses are checked at the end for where they place their cards.
 */
#include "tests/game/cards/CardTable.h"

#include "game/cards/CardGroup.h"
#include "game/cards/DrawableRegion.h"
#include "game/cards/OverlapRegion.h"

#include <gtest/gtest.h>

namespace {

// Counts its layouts, which the base class triggers on every change.
class CountingRegion : public DrawableRegion {
public:
    using DrawableRegion::DrawableRegion;
    // Only counts and places nothing, so the cards keep whatever positions and targets a test
    // gives them.
    void layout() override { ++layouts; }
    int layouts = 0;
};

// On the window the pictures are drawn for, where the configured spacings are window points.
class DrawableRegionTest : public CardTable {
protected:
    DrawableRegionTest() : CardTable({800, 480}) {}
    CountingRegion region{nullptr, 1, 100, 150, 400, 300, 250, 20};
};

TEST_F(DrawableRegionTest, AddingKeepsOneEntryPerCardAndDeselectsTheOldTop) {
    auto a = card(Heart, 1);
    auto b = card(Heart, 2);
    region.addCard(a.get());
    a->setisSelected(true);
    region.addCard(b.get());
    EXPECT_FALSE(a->getisSelected());
    EXPECT_TRUE(region.getisDirty());

    b->setisSelected(true);
    // Card a is already in the list, so this call must return before deselecting the top card b,
    // and it adds no layout: the count stays at 2 for three calls.
    region.addCard(a.get());
    EXPECT_TRUE(b->getisSelected()) << "a card already held changes nothing";
    EXPECT_EQ(region.getcardList()->count(), 2u);
    EXPECT_EQ(region.layouts, 2);
}

TEST_F(DrawableRegionTest, RemovingARunTakesItsLastCardFirstAndLaysOutOnce) {
    auto a = card(Heart, 1), b = card(Heart, 2), c = card(Heart, 3);
    region.addCards(listOf({a.get(), b.get(), c.get()}).get());
    region.layouts = 0;
    region.setisDirty(false);
    // A fresh card that the region never held. Neither the list nor the dirty flag may change.
    region.removeCard(card(Spade, 9).get());
    EXPECT_EQ(region.getcardList()->count(), 3u);
    EXPECT_FALSE(region.getisDirty()) << "removing a card not held changes nothing";

    region.removeCards(listOf({b.get(), c.get()}).get());
    EXPECT_EQ(region.toString(), a->toString());
    EXPECT_EQ(region.layouts, 1);
    EXPECT_TRUE(region.getisDirty());

    // The list passed in is the one being emptied, so removal must not lose its place as entries
    // vanish under it.
    region.removeCards(region.getcardList());
    EXPECT_TRUE(region.getcardList()->empty()) << "a region can give up its own list";
}

TEST_F(DrawableRegionTest, TextFormJoinsTheCardsAndLoadMatchesThemBack) {
    auto king = card(Spade, 13, 3, true);
    auto queen = card(Heart, 12, 12, true);
    auto other = card(Club, 5, 20, false);
    auto all = listOf({king.get(), queen.get(), other.get()});
    EXPECT_EQ(region.toString(), "");
    region.addCards(listOf({king.get(), queen.get()}).get());
    EXPECT_EQ(region.toString(), "1_13_1_3,0_12_1_12");

    CountingRegion copy(nullptr, 2);
    // The trailing comma is accepted and adds no card. Loading looks up each piece in the given
    // list of all cards, matching by identity and ignoring the face.
    EXPECT_TRUE(copy.load(all.get(), "1_13_1_3,0_12_1_12,"));
    EXPECT_EQ(copy.toString(), "1_13_1_3,0_12_1_12");
    EXPECT_EQ(copy.getcardList()->at(0), king.get()) << "the same card objects, not copies";

    copy.layouts = 0;
    // King and queen are dropped first. Then the first piece finds the five of clubs, the second
    // is a repeat, the next two match no card, and the last has an index too big for an int. One
    // card was added, so the layouts are one for it and one at the end.
    EXPECT_TRUE(copy.load(all.get(), "2_5_1_20,2_5_1_20,9_9_9_9,junk,2_5_1_99999999999"));
    EXPECT_EQ(copy.toString(), "2_5_1_20")
        << "repeats, unknown and out-of-range pieces are skipped";
    EXPECT_TRUE(other->getisShow()) << "the face comes from the text";
    EXPECT_EQ(copy.layouts, 2) << "one layout per added card, one at the end";

    copy.layouts = 0;
    // An empty text is a valid empty region, not a failure: the old card goes and one layout
    // follows.
    EXPECT_TRUE(copy.load(all.get(), ""));
    EXPECT_TRUE(copy.getcardList()->empty());
    EXPECT_EQ(copy.layouts, 1);
}

TEST_F(DrawableRegionTest, TouchRectangleGrowsOverTheCardsAndNeverShrinks) {
    // A column-like region: bottom above top, so it is empty until it holds cards.
    DrawableRegion column(nullptr, 1, 100, 150, 160, 300, 310, 20);
    EXPECT_FALSE(column.isCollision({120, 305}));

    std::vector<engine::RefPtr<PokerCard>> cards;
    for (int i = 0; i < 6; ++i) {
        cards.push_back(card(Heart, i + 1, i));
        // The centres run from 270 down to 120 in steps of 30, and the fourth card sits further
        // right to push the right edge out.
        cards.back()->setposition({i == 3 ? 150.0f : 125.0f, 270.0f - 30 * i});
        column.addCard(cards.back().get());
    }
    const engine::Point lowest{125, 150 - 31};
    EXPECT_TRUE(column.isCollision(lowest));
    for (const auto& c : cards) {
        column.removeCard(c.get());
    }
    EXPECT_TRUE(column.isCollision(lowest)) << "the rectangle keeps its size";
    // The card at x 150 is 21 wide on each side and would reach 171, but the edge is held at 160.
    // So 158 is inside, and 160 itself lies on the edge and is outside.
    EXPECT_TRUE(column.isCollision({158, 200})) << "right edge grown to maxRight only";
    EXPECT_FALSE(column.isCollision({160, 200})) << "strictly inside";
    // The first card's centre is at 270 and half its height is 32, which puts the top edge at 302.
    EXPECT_FALSE(column.isCollision({125, 302})) << "top edge of the first card";

    DrawableRegion floor(nullptr, 1, 0, 0, 500, 0, 0, 100);
    auto low = card(Heart, 1);
    // With its centre at 90 the card reaches down to 58, but the bottom may not go below 100. The
    // card's own centre is therefore outside the rectangle, while 110 is inside.
    low->setposition({50, 90});
    floor.addCard(low.get());
    EXPECT_FALSE(floor.isCollision({50, 90})) << "bottom held at minBottom";
    EXPECT_TRUE(floor.isCollision({50, 110}));
}

TEST_F(DrawableRegionTest, NoCardMovesWhileOneIsDirty) {
    auto a = card(Heart, 1), b = card(Heart, 2);
    region.addCards(listOf({a.get(), b.get()}).get());
    for (const auto& c : {a, b}) {
        c->setposition({0, 0});
        c->settargetPosition({0, 100});
    }
    // One dirty card is enough to hold back the whole region, so a, which is clean and has a
    // target to go to, must stay at the origin.
    b->setisDirty(true);
    region.update(0);
    EXPECT_TRUE(region.IsDirty());
    EXPECT_EQ(a->getposition(), (engine::Point{0, 0}));
    b->setisDirty(false);
    EXPECT_FALSE(region.IsDirty());
    // One update takes a single step of the 100 points to the target, so both cards have moved and
    // are still on their way.
    region.update(0);
    EXPECT_TRUE(region.checkCardsMoving());
    EXPECT_GT(a->getposition().y, 0);
    EXPECT_GT(b->getposition().y, 0);
}

TEST_F(DrawableRegionTest, GroupPlacesItsCardsAtOnceInAFixedFan) {
    CardGroup group(nullptr, 0);
    auto a = card(Heart, 5), b = card(Spade, 4);
    group.addCards(listOf({a.get(), b.get()}).get());
    group.setbasePosition({200, 150});
    // Unlike the plain region, the group sets positions directly: after one update the second card
    // is already 14.08 below the first and nothing is left moving.
    group.update(0);
    EXPECT_EQ(a->getposition(), (engine::Point{200, 150}));
    EXPECT_FLOAT_EQ(b->getposition().y, 150 - 14.08f);
    EXPECT_FALSE(group.checkCardsMoving());
}

TEST_F(DrawableRegionTest, PileCentresItsFirstCardUnderTheTopLeftCorner) {
    OverlapRegion pile(nullptr, 1, 10, 60, 60, 200, 100, 0);
    // Half a card is 21 by 32, so the left edge 10 gives 10 + 21 = 31 and the top 200 gives 200 -
    // 32 = 168.
    EXPECT_EQ(pile.getbasePosition(), (engine::Point{31, 168}));
}

} // namespace
