/*
 * Checks how the three kinds of card region, a column, a cell and a foundation, take cards, give
 * them up and answer touches. A typical test puts cards into a region, lets them arrive, sends a
 * touch through handleInput and reads the returned operation: the action, the region that answers
 * and the card or list attached. The step counter, dealing flag and music preference belong to the
 * world's GameApp, so the regions share them. Started sounds collect in the world until a test
 * takes them, so several tests empty the log before the part they check.
 */
#include "tests/game/cards/CardTable.h"

#include "game/cards/PWKBuildRegion.h"
#include "game/cards/PWKMovingCardGroup.h"
#include "game/cards/PWKStackRegion.h"
#include "game/cards/PWKTransRegion.h"

#include <gtest/gtest.h>

namespace {

class TableRegions : public CardTable {
protected:
    TableRegions() {
        column.setoperationRegion(RegionBuild1);
        column.setmovingGroup(&group);
        column.setdescendingShowSpace(32);
        cell.setoperationRegion(RegionTrans1);
        foundation.setoperationRegion(RegionStack1);
    }

    // The fixture keeps the reference, so the raw pointer stays valid after the return. The next
    // call replaces the object, so use a pointer before asking for another touch.
    InputState* touch(int kind, engine::Point p) {
        input = engine::makeRef<InputState>();
        input->kind = kind;
        input->point = p;
        return input.get();
    }
    // Fills the column while dealing (no moves counted) and lets the cards arrive.
    void fillColumn(std::initializer_list<std::pair<int, int>> cards) {
        // With the flag set, a column neither counts a move nor plays its put sound, so tests
        // start from a quiet table. It must be cleared again, or later additions to the column
        // would go uncounted too.
        world.app().setdealCard(true);
        for (auto [suit, value] : cards) {
            // The third argument is the size of held before the push, so cards get the indices 0,
            // 1, 2 and so on, matching their places in held.
            held.push_back(card(suit, value, static_cast<int>(held.size())));
            column.addCard(held.back().get());
        }
        world.app().setdealCard(false);
        settle(column.getcardList());
    }
    engine::Point centreOf(int index) const { return held.at(index)->getposition(); }
    // A point on the strip of a covered card that the card above leaves visible.
    engine::Point visiblePartOf(int index) const { return centreOf(index) + engine::Point{0, 15}; }
    // Joins the cards of a picked run in list order. The cast is unchecked, so call it only when
    // the tag type is 2; with type 1 the tag is a single card.
    std::string runText(const CardOperation& op) const {
        std::string text;
        for (const auto& c : *static_cast<CardList*>(op.gettag())) {
            if (!text.empty()) {
                text += ',';
            }
            text += c->toString();
        }
        return text;
    }

    // Declared before column, which is given its address, so that it is destroyed after it.
    PWKMovingCardGroup group;
    PWKBuildRegion column{nullptr, 1, 10, 52, 52, 264, 300, 0};
    PWKTransRegion cell{nullptr, 1, 10, 44, 44, 310, 300, 250};
    PWKStackRegion foundation{nullptr, 1, 300, 325, 325, 310, 300, 250};
    std::vector<engine::RefPtr<PokerCard>> held;
    engine::RefPtr<InputState> input;
};

TEST_F(TableRegions, BasePositionsSitBelowTheTopLeftCorners) {
    // The x is the middle of the second and third numbers given to the region: (10 + 52) / 2 = 31,
    // and likewise 27 for the cell and 312.5 for the foundation.
    EXPECT_NEAR(column.getbasePosition().x, 31, 1e-4);
    EXPECT_NEAR(column.getbasePosition().y, 264 - 36.5714f, 1e-3);
    EXPECT_EQ(cell.getbasePosition(), (engine::Point{27, 293}));
    EXPECT_EQ(foundation.getbasePosition(), (engine::Point{312.5f, 297.5f}));
}

TEST_F(TableRegions, AddingCountsMovesExceptWhileDealingIntoAColumn) {
    GameApp& app = world.app();
    app.setplayStep(0);
    app.setdealCard(true);
    column.addCard(card(Heart, 3).get());
    EXPECT_EQ(app.getplayStep(), 0);
    EXPECT_TRUE(world.takeStartedSounds().empty());
    // The dealing flag is still set here. It exempts the column alone, so these two additions take
    // the counter from 0 to 2.
    cell.addCard(card(Heart, 4).get());
    foundation.addCard(card(Heart, 1).get());
    EXPECT_EQ(app.getplayStep(), 2) << "cells and foundations always count";
    app.setdealCard(false);

    column.addCard(card(Spade, 2).get());
    EXPECT_EQ(app.getplayStep(), 3);
    EXPECT_EQ(world.takeStartedSounds(), (std::vector<std::string>{"put.ogg", "put.ogg"}))
        << "the cell's put and the column's; the foundation is silent";

    // This is the largest int. One more step would overflow, which is undefined for signed
    // numbers, so the counter has to stay where it is.
    app.setplayStep(2147483647);
    cell.addCard(card(Club, 5).get());
    EXPECT_EQ(app.getplayStep(), 2147483647) << "a counter restored at the end of int stops";
}

TEST_F(TableRegions, EachRegionShowsItsOwnFace) {
    auto c = card(Club, 6);
    cell.addCard(c.get());
    EXPECT_EQ(c->gettexType(), TexureTypeTrans);
    EXPECT_EQ(c->gettargetPosition(), cell.getbasePosition());
    cell.removeCard(c.get());
    // Selected before it is added, to show that arriving on a foundation clears the selection.
    c->setisSelected(true);
    foundation.addCard(c.get());
    EXPECT_EQ(c->gettexType(), TexureTypeStack);
    EXPECT_FALSE(c->getisSelected());
    EXPECT_EQ(c->gettargetPosition(), foundation.getbasePosition());
    foundation.removeCard(c.get());
    column.addCard(c.get());
    EXPECT_EQ(c->gettexType(), TexureTypeBuild);
}

TEST_F(TableRegions, RemovingTheTopCardTurnsTheNextOneUpExceptOnAFoundation) {
    // The lower card starts face down, so finding it face up after the removal shows that the
    // region turned it.
    auto lowerInColumn = card(Heart, 9, 0, false), upperInColumn = card(Spade, 8, 1);
    column.addCards(listOf({lowerInColumn.get(), upperInColumn.get()}).get());
    column.removeCard(upperInColumn.get());
    EXPECT_TRUE(lowerInColumn->getisShow());

    auto lowerInCell = card(Heart, 9, 2, false), upperInCell = card(Spade, 8, 3);
    cell.addCards(listOf({lowerInCell.get(), upperInCell.get()}).get());
    cell.removeCard(upperInCell.get());
    EXPECT_TRUE(lowerInCell->getisShow());

    auto lowerOnPile = card(Heart, 1, 4, false), upperOnPile = card(Heart, 2, 5);
    foundation.addCards(listOf({lowerOnPile.get(), upperOnPile.get()}).get());
    foundation.removeCard(upperOnPile.get());
    EXPECT_FALSE(lowerOnPile->getisShow());
    // The card has already left, so removing it a second time must change nothing: the lower card
    // stays and the count remains 1.
    foundation.removeCard(upperOnPile.get());
    EXPECT_EQ(foundation.getcardList()->count(), 1u);
}

// One touch on the column of four and the answer expected. A tagType of 1 means the tag is the
// card itself, 2 that it is a list, even a list of one.
struct PickCase {
    const char* what;
    int touched;
    int capacity;
    int tagType;
    std::vector<int> run; // indices into the column, deepest first
};

TEST_F(TableRegions, ColumnPicksTheRunWithinCapacityAndSequence) {
    fillColumn({{Heart, 9}, {Spade, 8}, {Diamond, 7}, {Club, 6}});
    // The run always reaches the foot of the column, so a small capacity drops cards from its deep
    // end. Touching card 1 with capacity 2 gives cards 2 and 3, not 1 and 2. The cases share one
    // column, which works because picking leaves the cards where they are.
    const PickCase cases[] = {
        {"run from the touched card", 1, 5, 2, {1, 2, 3}},
        {"capacity shortens it from below", 1, 2, 2, {2, 3}},
        {"capacity of one", 0, 1, 2, {3}},
        {"run never goes below the touched card", 2, 5, 2, {2, 3}},
        {"the foot card alone", 3, 5, 1, {3}},
    };
    for (const auto& c : cases) {
        world.audio().takeEvents();
        // The foot card has nothing over it and can be touched at its centre. The others must be
        // touched on their visible strip, or a card lying over them would answer.
        engine::Point p = c.touched == 3 ? centreOf(3) : visiblePartOf(c.touched);
        auto op = column.handleInput(touch(InputBegan, p), c.capacity);
        EXPECT_EQ(op->getoperation(), OperationSelect) << c.what;
        EXPECT_EQ(op->getregion(), RegionBuild1) << c.what;
        // Fatal on purpose: the code below casts the tag according to this type.
        ASSERT_EQ(op->gettagType(), c.tagType) << c.what;
        std::string expected;
        for (int i : c.run) {
            if (!expected.empty()) {
                expected += ',';
            }
            expected += held[i]->toString();
        }
        if (c.tagType == 1) {
            EXPECT_EQ(op->gettag(), held[3].get()) << c.what;
        } else {
            EXPECT_EQ(runText(*op), expected) << c.what;
        }
        EXPECT_EQ(world.takeStartedSounds(), std::vector<std::string>{"select.ogg"}) << c.what;
    }
}

TEST_F(TableRegions, ColumnRunStopsAtABreakInTheSequence) {
    // Spade 8 and club 7 are both black, so the sequence breaks between them. Touching the 8
    // yields the 7 alone, still as a list because the touched card was not the foot.
    fillColumn({{Heart, 9}, {Spade, 8}, {Club, 7}});
    auto op = column.handleInput(touch(InputBegan, visiblePartOf(1)), 5);
    EXPECT_EQ(op->gettagType(), 2);
    EXPECT_EQ(runText(*op), held[2]->toString());
}

TEST_F(TableRegions, ColumnPassesOverFaceDownCardsAndIgnoresMovesAndMisses) {
    fillColumn({{Heart, 9}, {Spade, 8}});
    held[0]->setisShow(false);
    // Clears the flipping flag as well, so that the face alone decides the answer.
    held[0]->setisFlipping(false);
    auto onFaceDown = column.handleInput(touch(InputBegan, visiblePartOf(0)), 5);
    EXPECT_EQ(onFaceDown->getoperation(), OperationNone);
    EXPECT_EQ(onFaceDown->getregion(), RegionNone);
    EXPECT_EQ(column.handleInput(touch(InputMoved, centreOf(1)), 5)->getoperation(), OperationNone);
    EXPECT_EQ(column.handleInput(touch(InputBegan, {400, 100}), 5)->getoperation(), OperationNone);
    EXPECT_TRUE(world.takeStartedSounds().empty());
}

TEST_F(TableRegions, ColumnAnswersAReleaseInsideItsGrownRectangleEvenWhenEmpty) {
    // A column that has not yet held a card has no area to release on, although its base position
    // is known from the start.
    PWKBuildRegion untouched{nullptr, 2, 60, 102, 102, 264, 300, 0};
    EXPECT_EQ(untouched.handleInput(touch(InputEnded, {80, 250}), 5)->getoperation(), OperationNone)
        << "never held cards: an empty rectangle";

    fillColumn({{Heart, 9}, {Spade, 8}});
    engine::Point foot = centreOf(1);
    auto put = column.handleInput(touch(InputEnded, foot), 5);
    EXPECT_EQ(put->getoperation(), OperationPut);
    EXPECT_EQ(put->getregion(), RegionBuild1);
    EXPECT_EQ(put->gettagType(), 0);
    EXPECT_TRUE(world.takeStartedSounds().empty()) << "nothing in the moving group";

    // Emptying the column must not take its area away, or a card could not be put back on an empty
    // column. The same foot point still answers below.
    for (const auto& c : held) {
        column.removeCard(c.get());
    }
    // A release on the column plays the put sound only when the moving group holds something,
    // which is why the earlier release was silent.
    group.addCard(held[1].get());
    EXPECT_EQ(column.handleInput(touch(InputEnded, foot), 5)->getoperation(), OperationPut);
    EXPECT_EQ(world.takeStartedSounds(), std::vector<std::string>{"put.ogg"});
}

TEST_F(TableRegions, CellPicksFromTheTouchedCardWithoutASequenceTest) {
    auto a = card(Heart, 2, 0), b = card(Heart, 9, 1);
    cell.addCards(listOf({a.get(), b.get()}).get());
    // Cards in a cell share one position, so they are set apart by hand: a at y 310, b at y 293.
    // The touch at y 330 is 37 above the centre of b but 20 above that of a, so it reaches a
    // alone.
    a->setposition({27, 310});
    b->setposition(cell.getbasePosition());
    world.audio().takeEvents();

    auto single = cell.handleInput(touch(InputBegan, cell.getbasePosition()));
    EXPECT_EQ(single->gettagType(), 1);
    EXPECT_EQ(single->gettag(), b.get());
    EXPECT_EQ(single->getregion(), RegionTrans1);
    auto both = cell.handleInput(touch(InputBegan, {27, 330}));
    EXPECT_EQ(both->gettagType(), 2);
    // Heart 2 and heart 9 form no sequence, yet both are taken: a cell gives the touched card and
    // what lies on it.
    EXPECT_EQ(runText(*both), a->toString() + "," + b->toString());
    EXPECT_EQ(world.takeStartedSounds(), (std::vector<std::string>{"select.ogg", "select.ogg"}));

    EXPECT_EQ(cell.handleInput(touch(InputEnded, cell.getbasePosition()))->getoperation(),
              OperationPut);
    EXPECT_TRUE(world.takeStartedSounds().empty()) << "a release on a cell is silent";
}

TEST_F(TableRegions, FoundationOffersOnlyItsFaceUpTopCard) {
    auto ace = card(Heart, 1, 0), two = card(Heart, 2, 1);
    foundation.addCards(listOf({ace.get(), two.get()}).get());
    settle(foundation.getcardList());
    engine::Point p = foundation.getbasePosition();
    auto op = foundation.handleInput(touch(InputBegan, p));
    EXPECT_EQ(op->getoperation(), OperationSelect);
    EXPECT_EQ(op->gettag(), two.get());
    EXPECT_EQ(op->getregion(), RegionStack1);

    two->setisShow(false);
    // A face-down top card blocks the pile. The ace under it is not offered instead, while a
    // release is still accepted.
    EXPECT_EQ(foundation.handleInput(touch(InputBegan, p))->getoperation(), OperationNone);
    EXPECT_EQ(foundation.handleInput(touch(InputEnded, p))->getoperation(), OperationPut);
    EXPECT_TRUE(world.takeStartedSounds().empty());
}

TEST_F(TableRegions, NothingSoundsWhileTheMusicPreferenceIsOff) {
    world.app().setisMusicOn(false);
    fillColumn({{Heart, 9}, {Spade, 8}});
    world.audio().takeEvents();
    // From here on the steps that sound in the tests above are repeated: adding to a column and a
    // cell, picking from both, and releasing on a column with a filled moving group. A move of the
    // group is added.
    column.addCard(card(Diamond, 7, 5).get());
    settle(column.getcardList());
    column.handleInput(touch(InputBegan, column.getcardList()->last()->getposition()), 5);
    group.addCard(held[0].get());
    column.handleInput(touch(InputEnded, column.getcardList()->last()->getposition()), 5);
    cell.addCard(card(Club, 3, 6).get());
    settle(cell.getcardList());
    cell.handleInput(touch(InputBegan, cell.getbasePosition()));
    group.handleInput(touch(InputMoved, {100, 100}));
    // Only the starting of effects and music is ruled out; other kinds of audio event may be in
    // the log.
    for (const auto& event : world.audio().takeEvents()) {
        EXPECT_NE(event.kind, engine::AudioEvent::Kind::PlayEffect) << event.path;
        EXPECT_NE(event.kind, engine::AudioEvent::Kind::PlayMusic) << event.path;
    }
}

} // namespace
