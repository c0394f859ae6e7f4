/*
 * Covers a single card: flipping, gliding, stacking order, touch box, face pictures, scaling and
 * the dark mask. The card keeps its own logical state and drives a sprite, and the two can differ
 * for a while: update moves the position but the sprite follows in draw, and a flip changes the
 * face at once but the picture halfway through. Timed effects run as actions on the sprite, so
 * they need driver frames and a sprite on the running table.
 */
#include "tests/game/cards/CardTable.h"

#include "engine/render/Image.h"
#include "engine/scene/Action.h"

#include <gtest/gtest.h>

namespace {

class PokerCardTest : public CardTable {
protected:
    PokerCardTest() : CardTable({800, 480}) {}

    // Writes a small 4 by 6 picture with four bytes per pixel and loads it into the shared cache.
    // Card faces are found by file name, so the file must exist before the face kind is set, and a
    // test can then compare texture pointers.
    engine::RefPtr<engine::Texture> pictureFile(const std::string& name) {
        const std::vector<std::uint8_t> pixels(4 * 6 * 4, 90);
        engine::writePng((world.resources() / name).string(), 4, 6, pixels);
        return engine::TextureCache::shared().addImage((world.resources() / name).string());
    }
};

TEST_F(PokerCardTest, FlipNarrowsChangesTheFaceAndIgnoresASecondFlip) {
    auto front = pictureFile("play_card_heart05_normal480.png");
    auto back = engine::makeRef<engine::Texture>(2, 2, std::vector<std::uint8_t>(16, 1));
    auto c = engine::makeRef<PokerCard>(back, engine::Point{100, 100});
    c->setcardSuit(Heart);
    c->setcardValue(5);
    table->addChild(engine::RefPtr<engine::Node>(c->getcardSprite()));
    c->settexType(TexureTypeBuild);
    ASSERT_TRUE(front);
    ASSERT_EQ(c->getfrontTexture(), front.get());
    EXPECT_EQ(c->getcardSprite()->texture(), front.get()) << "a new face kind shows at once";
    // Picks the picture by the current face. The card is still face down, so the back replaces the
    // front that settexType had just put on.
    c->changeTexture();
    EXPECT_EQ(c->getcardSprite()->texture(), back.get());
    c->setisShow(false);
    EXPECT_FALSE(c->getisFlipping()) << "same face: no flip";

    c->setisShow(true);
    EXPECT_TRUE(c->getisFlipping());
    // Frame by frame at 1/60 s: the card narrows for 0.15 s, shows its new side at full width
    // from the middle on, and ends the flip at 0.3 s.
    world.driver().runFrames(8);
    engine::Sprite* sprite = c->getcardSprite();
    // Eight frames are 0.133 s of the 0.15 s narrowing, which leaves a width of about 0.11. The
    // ninth reaches 0.15 s and swaps the picture, the seventeenth is at 0.283 s and still
    // flipping, and the eighteenth ends the flip at 0.3 s.
    EXPECT_NEAR(sprite->scaleX(), 1 - (8.0 / 60) / 0.15, 0.01);
    EXPECT_FLOAT_EQ(sprite->scaleY(), 1);
    EXPECT_EQ(sprite->texture(), back.get());
    c->setisShow(false);
    EXPECT_TRUE(c->getisShow()) << "a call during the flip is dropped";
    world.driver().runFrames(1);
    EXPECT_EQ(sprite->texture(), front.get());
    world.driver().runFrames(8);
    EXPECT_TRUE(c->getisFlipping()) << "the flip lasts its whole time";
    world.driver().runFrames(1);
    EXPECT_FALSE(c->getisFlipping());
    EXPECT_FLOAT_EQ(sprite->scaleX(), 1);
    EXPECT_EQ(sprite->texture(), front.get());

    c->setisShow(false);
    world.driver().runSeconds(0.4);
    EXPECT_EQ(sprite->texture(), back.get());
    EXPECT_FALSE(c->getisFlipping());
}

TEST_F(PokerCardTest, GlidesAFixedStepPerFrameAndLandsExactly) {
    auto c = card(Spade, 3);
    c->setposition({0, 0});
    c->settargetPosition({100, 0});
    // Each update moves 45 points. A third full step would reach 135, so it stops at the target,
    // and a fourth changes nothing.
    const float expected[] = {45, 90, 100, 100};
    for (float x : expected) {
        // The second condition lets the last pass through, where the card has arrived and no
        // longer counts as moving.
        EXPECT_TRUE(c->isCardMoving() || x == 100);
        c->update(1);
        EXPECT_NEAR(c->getposition().x, x, 1e-4);
        EXPECT_FLOAT_EQ(c->getposition().y, 0);
    }
    EXPECT_FALSE(c->isCardMoving());
    EXPECT_EQ(c->getposition(), (engine::Point{100, 0}));
    EXPECT_EQ(c->getcardSprite()->position(), (engine::Point{0, 0}))
        << "only draw moves the sprite";
    c->draw(1);
    EXPECT_EQ(c->getcardSprite()->position(), (engine::Point{100, 0}));
}

TEST_F(PokerCardTest, DiagonalGlideKeepsItsDirection) {
    auto c = card(Spade, 3);
    c->setposition({10, 10});
    c->settargetPosition({70, 90}); // 100 away along (0.6, 0.8)
    // The step is again 45 points although 0 is passed here, so the argument does not scale it: 45
    // times 0.6 is 27 and 45 times 0.8 is 36.
    c->update(0);
    EXPECT_NEAR(c->getposition().x, 10 + 27, 1e-3);
    EXPECT_NEAR(c->getposition().y, 10 + 36, 1e-3);
}

TEST_F(PokerCardTest, SwitchSelfToFrontRaisesAboveEverySiblingAndDropsTheEnlargement) {
    auto lone = card(Heart, 1);
    lone->getcardSprite()->setScale(3);
    lone->switchSelfToFront();
    EXPECT_FLOAT_EQ(lone->getcardSprite()->scale(), 3) << "without a parent nothing changes";

    auto a = cardOnTable(Heart, 2);
    auto b = cardOnTable(Heart, 3);
    // Puts b above a, which has z 9000. The new z is the highest among the siblings plus 60: 9500
    // gives 9560, and the second call starts from 9560 and gives 9620.
    table->reorderChild(b->getcardSprite(), 9500);
    a->getcardSprite()->setScale(1.2f);
    a->switchSelfToFront();
    EXPECT_EQ(a->getcardSprite()->zOrder(), 9560);
    EXPECT_FLOAT_EQ(a->getcardSprite()->scale(), 1);
    a->switchSelfToFront();
    EXPECT_EQ(a->getcardSprite()->zOrder(), 9620) << "its own z counts among the siblings";
}

TEST_F(PokerCardTest, TouchBoxIsTheColumnCardAroundThePositionWithStrictEdges) {
    auto c = card(Club, 9);
    c->setposition({100, 100});
    struct Case {
        engine::Point p;
        bool inside;
    };
    // The box reaches 21 points to each side and 32 up and down. Points exactly on an edge, such
    // as 79 or 132, are outside.
    const Case cases[] = {
        {{100, 100}, true},    {{79.5f, 100}, true}, {{79, 100}, false}, {{121, 100}, false},
        {{100, 131.5f}, true}, {{100, 132}, false},  {{100, 68}, false}, {{120.9f, 68.1f}, true},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(c->isCollision(k.p), k.inside) << k.p.x << "," << k.p.y;
    }
    // Scaling grows the box too: 40 points off centre is beyond the plain 21 but within the
    // doubled 42.
    c->setselectScale(2);
    EXPECT_TRUE(c->isCollision({140, 100}));
}

// The picture's name depends on the face kind, and files exist here for two kinds only. For the
// third the kind is still recorded, while the card keeps the last picture it found.
TEST_F(PokerCardTest, FaceKindChangesThePictureAtOnceAndAMissingFaceKeepsTheOldOne) {
    auto column = pictureFile("play_card_diamond12_normal480.png");
    auto cell = pictureFile("play_card2_diamond12_normal480.png");
    auto c = cardOnTable(Diamond, 12, 0, false);
    c->settexType(TexureTypeBuild);
    EXPECT_EQ(c->getcardSprite()->texture(), column.get()) << "even face down";
    c->settexType(TexureTypeTrans);
    EXPECT_EQ(c->getcardSprite()->texture(), cell.get());
    c->settexType(TexureTypeStack);
    EXPECT_EQ(c->gettexType(), TexureTypeStack);
    EXPECT_EQ(c->getfrontTexture(), cell.get()) << "no foundation picture: the old face stays";
    EXPECT_EQ(c->getcardSprite()->texture(), cell.get());

    // No file matches this suit and value and no earlier face exists, so the texture remains the
    // zero-width one the card was made with.
    auto nobody = cardOnTable(7, 99);
    nobody->settexType(TexureTypeBuild);
    EXPECT_EQ(nobody->gettexType(), TexureTypeBuild);
    EXPECT_EQ(nobody->getfrontTexture()->pixelWidth(), 0) << "still the empty placeholder";
}

TEST_F(PokerCardTest, SelectionAndHighlightScaleTheSprite) {
    auto c = cardOnTable(Heart, 4);
    c->setisSelected(true);
    world.driver().runSeconds(0.05);
    EXPECT_FLOAT_EQ(c->getcardSprite()->scale(), 1.2f);
    c->setisSelected(false);
    world.driver().runSeconds(0.05);
    EXPECT_FLOAT_EQ(c->getcardSprite()->scale(), 1);

    c->setisHighLight(true);
    EXPECT_NE(c->getcardSprite()->getActionByTag(PokerCard::highlightActionTag), nullptr);
    // The highlight is a tagged action that changes the scale over time, and after half a second
    // it is near its largest size.
    world.driver().runSeconds(0.5);
    EXPECT_NEAR(c->getcardSprite()->scale(), 1.2f, 0.01);
    // Turning it off must remove the action and also reset the scale, because stopping an action
    // leaves the sprite at the size it had reached. No frame is needed.
    c->setisHighLight(false);
    EXPECT_EQ(c->getcardSprite()->getActionByTag(PokerCard::highlightActionTag), nullptr);
    EXPECT_FLOAT_EQ(c->getcardSprite()->scale(), 1);
}

TEST_F(PokerCardTest, DarkMaskIsAddedOnceAndRemoved) {
    world.writeResource("ImageFileMapping.plist",
                        "<plist><dict><key>play_card_frontmask_normal</key>"
                        "<string>play_card_frontmask_normal</string></dict></plist>");
    // The manager is dropped so that the next one created reads the mapping file just written.
    // This has to happen before a card looks up its mask.
    PWKResourceManager::resetDefaultResourceManager();
    auto c = cardOnTable(Heart, 4);
    c->settexType(TexureTypeBuild);
    c->setisDark(true);
    // The repeated call must not stack a second mask, which would darken the card further and
    // leave one behind on removal.
    c->setisDark(true);
    engine::Sprite* sprite = c->getcardSprite();
    ASSERT_NE(sprite->getChildByTag(PokerCard::darkMaskTag), nullptr);
    EXPECT_EQ(sprite->children().size(), 1u);
    EXPECT_EQ(sprite->getChildByTag(PokerCard::darkMaskTag)->zOrder(), 1);
    c->setisDark(false);
    EXPECT_EQ(sprite->getChildByTag(PokerCard::darkMaskTag), nullptr);
    EXPECT_FALSE(c->getisDark());

    auto inCell = cardOnTable(Heart, 5);
    inCell->settexType(TexureTypeTrans);
    inCell->setisDark(true);
    // The dark state is kept even when no mask picture can be found, so the flag and the mask
    // child may disagree.
    EXPECT_TRUE(inCell->getisDark());
    EXPECT_EQ(inCell->getcardSprite()->getChildByTag(PokerCard::darkMaskTag), nullptr)
        << "the cell mask is not in the mapping";
}

TEST_F(PokerCardTest, ACardDestroyedMidFlipLeavesNoCallbackBehind) {
    // The card dies when this function returns, with its flip just begun. The sprite lives on
    // through the table and the returned reference.
    auto sprite = [&] {
        auto c = cardOnTable(Heart, 6, 0, false);
        c->setisShow(true);
        return engine::RefPtr<engine::Sprite>(c->getcardSprite());
    }();
    // Half a second is longer than the 0.3 s flip, so any callback left on the sprite would run
    // here and reach the destroyed card.
    world.driver().runSeconds(0.5);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

} // namespace
