/*
 * Changes the window size under a running play screen in four states: a card picked up, cards in a
 * cell and on a foundation, a lost game, and a deal half done. Each test sets up its state with
 * the fixture's helpers, then calls resize, which also runs one frame so that the screen can lay
 * itself out. The first test compares two Game snapshots, taken before and after, and wants
 * resting cards in their new places by that one frame.
 */
#include "tests/game/play/PlayTable.h"

#include "game/screens/PWKGameLoseLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A window that changes size under a game in progress: the table is laid out again for the
// new size and the game goes on exactly where it was.
class PlayResize : public PlayTable {
protected:
    PlayResize() : PlayTable({800, 480}) {}

    // Everything of the game that the player had before the window changed.
    struct Game {
        std::string state;
        int moves;
        double clock;
        std::size_t snapshots;
        std::vector<std::string> picked;
        // Compares the clock exactly too, so a caller that lets a frame run between two snapshots
        // has to level the clocks first.
        friend bool operator==(const Game&, const Game&) = default;
    };
    Game game() {
        PWKPlayLayer& play = current();
        Game now{play.getCurrentStateString(),
                 moves(),
                 play.getelapsedTime(),
                 static_cast<std::size_t>(snapshots()),
                 {}};
        for (const auto& card : *play.getmovingCardGroup()->getcardList()) {
            now.picked.push_back(card->toString());
        }
        return now;
    }
    void resize(engine::Size size) {
        director().resize(size);
        frames(1);
    }
    static bool onWindow(const PokerCard& card, engine::Size window) {
        return card.left() >= 0 && card.right() <= window.width && card.bottom() >= 0 &&
               card.top() <= window.height;
    }
};

TEST_F(PlayResize, TheGameGoesOnWhereItWasAtEverySize) {
    PWKPlayLayer& play = dealt(5);
    drag(grip("6C"), at("7H"));
    ASSERT_EQ(moves(), 1);
    tap(at("9D"));
    frames(90);
    Game before = game();
    ASSERT_EQ(before.picked.size(), 1u);

    for (engine::Size size : {engine::Size{1600, 720}, engine::Size{1024, 768},
                              engine::Size{2400, 1080}, engine::Size{800, 480}}) {
        resize(size);
        EXPECT_EQ(&current(), &play) << "the same screen, laid out again";
        Game after = game();
        // The frame inside resize moves the running clock on, so both are levelled here; the clock
        // is checked on the screen itself after the loop.
        after.clock = before.clock = 0;
        EXPECT_EQ(after, before) << size.width << "x" << size.height;
        EXPECT_TRUE(find("9D")->getisSelected()) << "what was picked up stays raised";
        // The tighter side sets the scale: 1600x720 gives min(1.5, 2.22) = 1.5 from the height,
        // 1024x768 gives min(1.6, 1.42) = 1.42 from the width.
        EXPECT_FLOAT_EQ(play.getviewScale(), std::min(size.height / 480, size.width / 720));
        for (const auto& card : *play.getpokerCardList()) {
            if (card != find("9D")) {
                EXPECT_TRUE(onWindow(*card, size)) << card->toString() << " at " << size.width;
                EXPECT_FALSE(card->isCardMoving()) << "cards land at once";
            }
        }
    }
    EXPECT_GT(play.getelapsedTime(), 0) << "the clock runs on";
    drag(grip("9D"), regionPoint(RegionTrans1));
    EXPECT_EQ(moves(), 2) << "the table takes moves at its new size";
}

// The decoration is made again under cards that are already on the table: none may come to
// lie over them (cards in cells and on foundations share the placeholders' z-order).
TEST_F(PlayResize, NoPartOfTheDecorationCoversACard) {
    dealt(5);
    drag(at("6C"), regionPoint(RegionTrans1));
    drag(at("AS"), regionPoint(RegionStack1));
    ASSERT_EQ(moves(), 2);
    resize({1024, 768});
    std::vector<engine::Node*> cards;
    for (const auto& card : *current().getpokerCardList()) {
        cards.push_back(card->getcardSprite());
    }
    auto isCard = [&](engine::Node* node) {
        return std::find(cards.begin(), cards.end(), node) != cards.end();
    };
    const auto& children = current().children();
    // Pairs each node that is no card with the card sprites before it in the child list. A
    // strictly greater z-order passes; an equal one fails, as the later of two equals counts as
    // drawn on top.
    for (std::size_t above = 0; above < children.size(); ++above) {
        if (isCard(children[above].get())) {
            continue;
        }
        for (std::size_t below = 0; below < above; ++below) {
            if (isCard(children[below].get())) {
                EXPECT_GT(children[above]->zOrder(), children[below]->zOrder())
                    << "a picture of z-order " << children[above]->zOrder() << " drawn over a card";
            }
        }
    }
}

TEST_F(PlayResize, TheLosePanelStaysAndNothingIsCountedAgain) {
    dealt();
    // No move is left here: the last four names fill the cells, no column is empty and no ace is
    // in reach. The 4S, for one, needs a red five at a column's end, but the 5D sits in a cell and
    // the 5H lies buried in the first column.
    arrange({"KS", "TD", "7D", "KH", "7H", "3C", "3D", "JD", "5D", "4S", "8D", "9H"});
    frames(30);
    ASSERT_TRUE(world.app().getisGameOver());
    int played = resources()->getgameScorePlayCount();
    // Takes away the sounds of the loss itself, so that the check after the resize sees new ones
    // alone.
    world.takeStartedSounds();

    resize({1024, 768});
    int panels = 0;
    for (const auto& child : current().children()) {
        panels += dynamic_cast<PWKGameLoseLayer*>(child.get()) != nullptr;
    }
    EXPECT_EQ(panels, 1);
    EXPECT_FALSE(current().getpauseButton()->isEnabled()) << "nothing is live under the panel";
    EXPECT_TRUE(world.takeStartedSounds().empty()) << "the loss is not announced again";
    frames(60);
    EXPECT_EQ(resources()->getgameScorePlayCount(), played);
}

TEST_F(PlayResize, CardsNotYetDealtWaitOffTheNewTable) {
    open(5);
    frames(20);
    resize({1600, 1200});
    frames(80);
    settle();
    EXPECT_EQ(current().getdealIndex(), 52);
    for (const auto& card : *current().getpokerCardList()) {
        EXPECT_TRUE(onWindow(*card, {1600, 1200})) << card->toString();
    }
}

} // namespace
