/*
 * Checks when a Layer is registered for touches, from the flag set on it through entering and
 * leaving the running scene. The fixture starts a scene on a headless driver, and a tap sends a
 * press and a release at one point. Touches arrive within the driver's call, so most tests need no
 * frame between an action and its effect.
 */
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CountingLayer : public Layer {
public:
    int setBegan = 0;
    void touchesBegan(const TouchSet&) override { ++setBegan; }
};

// Claims and swallows every touch from priority -128, as a menu does on its buttons.
class MenuLikeLayer : public Layer {
public:
    int began = 0;
    // Replaces the registration that a layer otherwise makes for itself, so touches come one by
    // one through touchBegan and not as sets.
    void registerWithTouchDispatcher() override {
        Director::current()->touchDispatcher().addTargeted(this, this, -128, true);
    }
    bool touchBegan(Touch&) override {
        ++began;
        return true;
    }
};

class LayerTouchTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, the driver ahead of the scene, so
    // both are ready here.
    LayerTouchTest() { driver.director().runWithScene(scene); }
    void tap() {
        driver.touchDown({5, 5});
        driver.touchUp({5, 5});
    }

    HeadlessDriver driver{{480, 320}};
    RefPtr<Scene> scene = makeRef<Scene>();
};

TEST_F(LayerTouchTest, TouchEnabledLayerGetsTouchesOnlyWhileRunning) {
    RefPtr<CountingLayer> layer = makeRef<CountingLayer>();
    // Outside the running scene the flag is only remembered; registration follows when the layer
    // enters.
    layer->setTouchEnabled(true);
    tap();
    EXPECT_EQ(layer->setBegan, 0) << "not yet in the scene";
    scene->addChild(layer);
    tap();
    EXPECT_EQ(layer->setBegan, 1);
    layer->removeFromParent();
    tap();
    EXPECT_EQ(layer->setBegan, 1);
}

TEST_F(LayerTouchTest, DisablingTouchUnregistersAtOnce) {
    RefPtr<CountingLayer> layer = makeRef<CountingLayer>();
    scene->addChild(layer);
    layer->setTouchEnabled(true);
    tap();
    // The layer stays in the scene, so only the flag can stop the second tap.
    layer->setTouchEnabled(false);
    tap();
    EXPECT_EQ(layer->setBegan, 1);
}

TEST_F(LayerTouchTest, MenuPriorityKeepsButtonPressesFromTheTable) {
    RefPtr<CountingLayer> table = makeRef<CountingLayer>();
    RefPtr<MenuLikeLayer> menu = makeRef<MenuLikeLayer>();
    table->setTouchEnabled(true);
    menu->setTouchEnabled(true);
    scene->addChild(menu);
    // Adding the table after the menu gives it no advantage: the menu claims and swallows the
    // touch first, and the table's set handler never hears of it.
    scene->addChild(table);
    tap();
    EXPECT_EQ(menu->began, 1);
    EXPECT_EQ(table->setBegan, 0);
}

TEST_F(LayerTouchTest, ATouchMayReplaceTheSceneAndFreeTheLayer) {
    RefPtr<CountingLayer> layer = makeRef<CountingLayer>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    RefPtr<Scene> next = makeRef<Scene>();
    // Replaces the running scene from inside its own touch handler, the moment at which the
    // dispatcher is still busy with layers of the old scene.
    struct Replacer : CountingLayer {
        RefPtr<Scene> next;
        void touchesBegan(const TouchSet& s) override {
            CountingLayer::touchesBegan(s);
            Director::current()->replaceScene(next);
        }
    };
    RefPtr<Replacer> replacer = makeRef<Replacer>();
    replacer->next = next;
    replacer->setTouchEnabled(true);
    scene->addChild(replacer);
    // With the local references gone, nothing in the test keeps the layers or their scene alive,
    // so replacing the scene may really free them.
    replacer.reset();
    layer.reset();
    scene.reset(); // the Director holds the last reference
    driver.touchDown({5, 5});
    driver.runFrames(1);
    // The release belongs to a press that layers of the old scene received. It must not be sent to
    // them once they have been freed.
    driver.touchUp({5, 5});
    EXPECT_EQ(driver.director().runningScene(), next.get());
}

} // namespace
} // namespace engine
