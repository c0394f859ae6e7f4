/*
 * Follows a run of cards being dragged by a finger. Input samples go to handleInput, which updates
 * the drag state and the base position, and update then places the cards from that base in a fixed
 * fan. So a test has to call update before it looks at card positions. The group never asks for an
 * operation itself: each sample is answered with none.
 */
#include "tests/game/cards/CardTable.h"

#include "game/cards/PWKMovingCardGroup.h"

#include <gtest/gtest.h>

namespace {

// On the window the pictures are drawn for, where the configured spacings are window points.
class MovingCardGroupTest : public CardTable {
protected:
    MovingCardGroupTest() : CardTable({800, 480}) {
        // The second card starts 30 below the first, wider than the group's own spacing of 14.08,
        // so a placement by the group can be told from the starting layout.
        first->setposition({100, 200});
        second->setposition({100, 170});
        group.addCards(listOf({first.get(), second.get()}).get());
    }
    // Feeds one touch sample to the group and checks that the answer names no operation and no
    // region.
    void sample(int kind, engine::Point p) {
        auto state = engine::makeRef<InputState>();
        state->kind = kind;
        state->point = p;
        auto answer = group.handleInput(state.get());
        EXPECT_EQ(answer->getoperation(), OperationNone);
        EXPECT_EQ(answer->getregion(), RegionNone);
    }

    engine::RefPtr<PokerCard> first = card(Spade, 8, 0);
    engine::RefPtr<PokerCard> second = card(Heart, 7, 1);
    PWKMovingCardGroup group;
};

TEST_F(MovingCardGroupTest, CardsFollowTheFingerOnlyBeyondTheThreshold) {
    sample(InputBegan, {105, 205});
    EXPECT_TRUE(first->getisSelected());
    EXPECT_FALSE(group.getisDragging());

    // The first move starts the drag even though the finger has not travelled. The base is taken
    // from the first card, not the finger, so nothing jumps.
    sample(InputMoved, {105, 205});
    EXPECT_TRUE(group.getisDragging());
    EXPECT_EQ(group.getbasePosition(), (engine::Point{100, 200})) << "the first card stays put";
    EXPECT_EQ(world.takeStartedSounds(), std::vector<std::string>{"move.ogg"});

    // The threshold lies between 16.7 and 16.9 points from where the finger began. Here the cards
    // must stay put and selected. Once it is crossed, the base becomes the finger's own position.
    sample(InputMoved, {105 + 16.7f, 205});
    group.update(0);
    EXPECT_EQ(first->getposition(), (engine::Point{100, 200}));
    EXPECT_TRUE(first->getisSelected());

    sample(InputMoved, {105 + 16.9f, 205});
    group.update(0);
    EXPECT_EQ(first->getposition(), (engine::Point{121.9f, 205})) << "its centre under the finger";
    EXPECT_FLOAT_EQ(second->getposition().y, 205 - 14.08f);
    EXPECT_FALSE(first->getisSelected());
    EXPECT_TRUE(world.takeStartedSounds().empty()) << "the move sound is for the start only";

    sample(InputEnded, {150, 150});
    EXPECT_FALSE(group.getisDragging());
    group.update(0);
    EXPECT_EQ(first->getposition(), (engine::Point{121.9f, 205})) << "no drag, no placing";
}

TEST_F(MovingCardGroupTest, EmptyGroupNeverDragsAndDumpLeavesTheCardsAlone) {
    // Dump lets go of the list without touching the cards, which stay alive through the fixture's
    // references.
    group.dump();
    EXPECT_TRUE(group.getcardList()->empty());
    EXPECT_EQ(first->referenceCount(), 1) << "only the test holds it now";
    sample(InputMoved, {10, 10});
    EXPECT_FALSE(group.getisDragging());

    group.addCard(first.get());
    // With a card in the group the same sample that was ignored above starts a drag, and dump has
    // to end it as well.
    sample(InputMoved, {10, 10});
    EXPECT_TRUE(group.getisDragging());
    group.dump();
    EXPECT_FALSE(group.getisDragging());
}

} // namespace
