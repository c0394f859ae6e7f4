/*
 * Checks that the director's redraw mark is set when the picture changes and stays clear when it
 * does not. A Stage runs a small scene and draws it once, which clears the mark; a test then
 * changes something and asks for the mark again. For the table of changes, the quads recorded
 * before and after are compared too, which proves that each case really alters the picture.
 * Drawing clears the mark, so the mark has to be read before the next drawing.
 */
#include "engine/actions/Actions.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextLabel.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Four zero bytes a pixel, so 64x64 takes 16384. Each call makes a new object, which counts as a
// different texture in sameQuads even when size and content agree.
RefPtr<Texture> texture(int w, int h) {
    return makeRef<Texture>(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4)));
}

// Compares in drawing order and without a tolerance, so a swap of two quads or the smallest shift
// counts as a change. Textures are compared by address.
bool sameQuads(const std::vector<RecordingCanvas::Quad>& a,
               const std::vector<RecordingCanvas::Quad>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& p = a[i];
        const auto& q = b[i];
        const Affine& s = p.nodeToWorld;
        const Affine& t = q.nodeToWorld;
        if (p.texture != q.texture || p.source != q.source || p.quad != q.quad ||
            p.colour != q.colour || s.a != t.a || s.b != t.b || s.c != t.c || s.d != t.d ||
            s.tx != t.tx || s.ty != t.ty) {
            return false;
        }
    }
    return true;
}

// A running scene of a parent holding a sprite between plain children, drawn once so that
// the mark starts clear.
struct Stage {
    Stage() {
        parent->addChild(below, -1);
        parent->addChild(sprite, 0);
        parent->addChild(above, 1);
        // Has the z of the node above and is added later, so moving that node to z 1 again puts it
        // last and changes the order.
        parent->addChild(sameZ, 1);
        scene->addChild(parent);
        driver.director().runWithScene(scene);
        // Adding the nodes and starting the scene set the mark; this drawing clears it.
        drawn();
    }
    // Draws the scene; what it drew.
    std::vector<RecordingCanvas::Quad> drawn() {
        RecordingCanvas canvas;
        driver.director().drawScene(canvas);
        return canvas.quads;
    }
    bool marked() { return driver.director().needsRedraw(); }

    HeadlessDriver driver{{480, 320}};
    // Must be declared before sprite, whose initialiser reads it.
    RefPtr<Texture> picture = texture(64, 64);
    RefPtr<Scene> scene = makeRef<Scene>();
    RefPtr<Node> parent = makeRef<Node>();
    RefPtr<Sprite> sprite = makeRef<Sprite>(picture);
    RefPtr<ColourLayer> below = makeRef<ColourLayer>(Colour4{1, 2, 3, 255}, Size{10, 10});
    RefPtr<ColourLayer> above = makeRef<ColourLayer>(Colour4{4, 5, 6, 255}, Size{10, 10});
    RefPtr<ColourLayer> sameZ = makeRef<ColourLayer>(Colour4{7, 8, 9, 255}, Size{10, 10});
};

// Takes Stage as a base so that tests can use its members directly; gtest builds a new fixture for
// each test.
class RedrawMark : public ::testing::Test, public Stage {};

struct Change {
    const char* what;
    std::function<void(Stage&)> apply;
};

// Every property that changes the picture, each changed once. A case that draws the same
// quads after its change does not test what it claims, so each must also change the picture.
const std::vector<Change>& everyChange() {
    // Built on the first call and then shared. The functions capture nothing and act only on the
    // stage they are given.
    static const std::vector<Change> changes = {
        {"position", [](Stage& t) { t.sprite->setPosition(5, 6); }},
        {"anchor point",
         [](Stage& t) {
             t.sprite->setAnchorPoint({0, 0});
         }},
        {"placed by its corner", [](Stage& t) { t.sprite->setIgnoresAnchorForPosition(true); }},
        {"scale", [](Stage& t) { t.sprite->setScale(2); }},
        {"scale x", [](Stage& t) { t.sprite->setScaleX(2); }},
        {"scale y", [](Stage& t) { t.sprite->setScaleY(2); }},
        {"rotation", [](Stage& t) { t.sprite->setRotation(30); }},
        {"content size",
         [](Stage& t) {
             t.below->setContentSize({20, 20});
         }},
        {"hidden", [](Stage& t) { t.sprite->setVisible(false); }},
        {"opacity", [](Stage& t) { t.sprite->setOpacity(100); }},
        {"colour",
         [](Stage& t) {
             t.sprite->setColour({255, 0, 0});
         }},
        {"a parent moved", [](Stage& t) { t.parent->setPosition(9, 9); }},
        {"texture", [](Stage& t) { t.sprite->setTexture(texture(64, 64)); }},
        {"texture rect", [](Stage& t) { t.sprite->setTextureRect(Rect(0, 0, 8, 8)); }},
        {"child added", [](Stage& t) { t.parent->addChild(makeRef<Sprite>(t.picture)); }},
        {"child removed", [](Stage& t) { t.parent->removeChild(t.sprite.get()); }},
        {"removed from its parent", [](Stage& t) { t.above->removeFromParent(); }},
        {"removed by tag",
         [](Stage& t) {
             // Setting a tag does not set the mark, so it is the removal that the case tests.
             t.sprite->setTag(7);
             t.parent->removeChildByTag(7);
         }},
        {"all children removed", [](Stage& t) { t.parent->removeAllChildren(); }},
        {"reordered", [](Stage& t) { t.parent->reorderChild(t.below.get(), 5); }},
        {"moved behind its equals", [](Stage& t) { t.parent->reorderChild(t.above.get(), 1); }},
        {"moved to another parent",
         [](Stage& t) { t.scene->addChild(RefPtr<Node>(t.above.get()), 3); }},
        {"an action running",
         [](Stage& t) {
             // One frame of 1/60 s moves the sprite by about 1.67 of its 100 units, enough to
             // alter its matrix.
             t.sprite->runAction(moveBy(1.0f, {100, 0}));
             t.driver.runFrames(1);
         }},
        {"an animation running",
         [](Stage& t) {
             t.sprite->runAction(animate({{texture(64, 64), Rect(0, 0, 32, 32)}}, 0.5f));
             t.driver.runFrames(1);
         }},
        {"a new scene",
         [](Stage& t) {
             // The change of scene waits for the next frame, hence the frame run here. The new
             // scene is empty and draws no quads.
             t.driver.director().replaceScene(makeRef<Scene>());
             t.driver.runFrames(1);
         }},
    };
    return changes;
}

TEST(RedrawMarkOfEachChange, EveryChangeOfThePictureSetsIt) {
    for (const Change& change : everyChange()) {
        SCOPED_TRACE(change.what);
        // A new stage for each change, so that one case cannot hide or cause the effect of
        // another.
        Stage fresh;
        std::vector<RecordingCanvas::Quad> before = fresh.drawn();
        ASSERT_FALSE(fresh.marked());
        change.apply(fresh);
        // Has to be asked before drawn() below, which clears the mark.
        EXPECT_TRUE(fresh.marked());
        EXPECT_FALSE(sameQuads(before, fresh.drawn())) << "the case changes the picture";
        EXPECT_FALSE(fresh.marked()) << "drawing clears it";
    }
}

TEST_F(RedrawMark, SettingTheValuesANodeHasSetsNothing) {
    sprite->setPosition(sprite->position());
    sprite->setAnchorPoint(sprite->anchorPoint());
    sprite->setIgnoresAnchorForPosition(sprite->ignoresAnchorForPosition());
    // The plain numbers from here on are the values a new sprite starts with: scale 1, rotation 0,
    // visible and opacity 255.
    sprite->setScale(1);
    sprite->setScaleX(1);
    sprite->setScaleY(1);
    sprite->setRotation(0);
    sprite->setContentSize(sprite->contentSize());
    sprite->setVisible(true);
    sprite->setOpacity(255);
    sprite->setColour(sprite->colour());
    sprite->setTexture(picture);
    sprite->setTextureRect(sprite->textureRect());
    // Already the last of its z, so going behind its equals leaves it in place. The node below is
    // the only one of its z.
    parent->reorderChild(sameZ.get(), 1);
    parent->reorderChild(below.get(), -1);
    // This is a new value, but a tag is not drawn.
    sprite->setTag(3);
    EXPECT_FALSE(marked());
    driver.runFrames(3);
    EXPECT_FALSE(driver.director().mainLoop(1.0 / 60)) << "frames with nothing new";
}

TEST_F(RedrawMark, ALabelSetToItsOwnTextSetsNothing) {
    RefPtr<TextLabel> label = TextLabel::create("12:34", "DejaVu Sans", 12);
    parent->addChild(label);
    // Adding the label set the mark; without this drawing the check after setString would fail for
    // that reason.
    drawn();
    label->setString("12:34");
    EXPECT_FALSE(marked());
    label->setString("12:35");
    EXPECT_TRUE(marked());
}

TEST_F(RedrawMark, NodesOffTheScreenSetNothing) {
    // The position, the new child and the new parent are all set while no running scene holds the
    // sprite.
    RefPtr<Sprite> loose = makeRef<Sprite>(picture);
    loose->setPosition(40, 40);
    loose->addChild(makeRef<Sprite>(picture));
    RefPtr<Scene> waiting = makeRef<Scene>();
    waiting->addChild(loose);
    EXPECT_FALSE(marked()) << "a scene not yet shown";

    RefPtr<Node> removed(sprite.get());
    parent->removeChild(sprite.get());
    // The removal itself changes the picture and sets the mark, which must be cleared before the
    // removed node is turned.
    drawn();
    removed->setRotation(45);
    EXPECT_FALSE(marked()) << "a removed node";
}

TEST_F(RedrawMark, AWaitThatChangesNothingSetsNothing) {
    bool called = false;
    sprite->runAction(sequence({delayTime(0.5f), callFunc([&called] { called = true; })}));
    // Ten frames are about 0.17 s, well within the delay of 0.5 s. The action advances on each of
    // them without touching what is drawn.
    driver.runFrames(10);
    EXPECT_FALSE(marked()) << "waiting draws nothing new";
    driver.runSeconds(1);
    EXPECT_TRUE(called);
}

TEST_F(RedrawMark, TheBackKeyAndAContextLossSetIt) {
    // The test changes no node in either step, so the mark cannot come from a property setter.
    driver.director().backKey();
    EXPECT_TRUE(marked());
    drawn();
    TextureCache::shared().reloadAll();
    EXPECT_TRUE(marked());
}

} // namespace
} // namespace engine
