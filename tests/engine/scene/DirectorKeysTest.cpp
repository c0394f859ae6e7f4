/*
 * Checks how the director hands key, wheel and secondary click events to layers, and how key names
 * are parsed and printed. Three probes at depths -1, 0 and 5 write to one shared journal, and only
 * the lowest takes what it is offered, so an event normally passes all three and the journal shows
 * who was asked and in what order.
 */
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Notes every key event it is offered and takes those it was told to.
class KeyProbe : public Layer {
public:
    KeyProbe(std::string name, std::vector<std::string>& journal, bool takes)
        : name_(std::move(name)), journal_(journal), takes_(takes) {
        setKeysEnabled(true);
    }
    // The order matters: note the event, run the hook, then read takes_. The hook may remove this
    // layer from its scene, so whoever calls keyPressed must keep the layer alive until it
    // returns.
    bool keyPressed(const KeyPress& press) override {
        journal_.push_back(name_ + " " + keyName(press));
        if (onKey) {
            onKey();
        }
        return takes_;
    }
    bool wheelScrolled(Point, float steps) override {
        journal_.push_back(name_ + " wheel " + std::to_string(static_cast<int>(steps)));
        return takes_;
    }
    bool secondaryClicked(Point at) override {
        journal_.push_back(name_ + " click " + std::to_string(static_cast<int>(at.x)));
        return takes_;
    }
    void backKeyPressed() override { journal_.push_back(name_ + " back"); }
    std::function<void()> onKey;

private:
    std::string name_;
    std::vector<std::string>& journal_;
    bool takes_;
};

class DirectorKeysTest : public ::testing::Test {
protected:
    DirectorKeysTest() {
        scene->addChild(under, -1);
        scene->addChild(middle, 0);
        scene->addChild(top, 5);
        director().runWithScene(scene);
    }
    Director& director() { return driver.director(); }

    HeadlessDriver driver{{480, 320}};
    std::vector<std::string> journal;
    RefPtr<Scene> scene = makeRef<Scene>();
    RefPtr<KeyProbe> under = makeRef<KeyProbe>("under", journal, true);
    RefPtr<KeyProbe> middle = makeRef<KeyProbe>("middle", journal, false);
    RefPtr<KeyProbe> top = makeRef<KeyProbe>("top", journal, false);
};

TEST_F(DirectorKeysTest, EachEventGoesTopmostFirstUntilOneTakesIt) {
    EXPECT_TRUE(director().keyPressed(KeyPress::of('z', true)));
    EXPECT_TRUE(director().wheelScrolled({1, 1}, -2));
    EXPECT_TRUE(director().secondaryClick({7, 1}));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"top ctrl+z", "middle ctrl+z", "under ctrl+z",       //
                                        "top wheel -2", "middle wheel -2", "under wheel -2", //
                                        "top click 7", "middle click 7", "under click 7"}));
}

TEST_F(DirectorKeysTest, LayersThatDidNotEnableKeysOrDoNotRunAreSkipped) {
    top->setKeysEnabled(false);
    auto covered = makeRef<Scene>();
    // The push waits for a frame boundary, so a frame has to run before the first scene stops
    // getting keys. The new scene has no layers, so the key is refused and nothing is noted.
    director().pushScene(covered);
    driver.runFrames(1);
    EXPECT_FALSE(director().keyPressed(KeyPress::of('h')));
    director().popScene();
    driver.runFrames(1);
    EXPECT_TRUE(director().keyPressed(KeyPress::of('h')));
    EXPECT_EQ(journal, (std::vector<std::string>{"middle h", "under h"}));
}

TEST_F(DirectorKeysTest, EscapeAndBackspaceThatNoLayerTakesAreTheBackKey) {
    // under would take the keys and so keep them from becoming a back key.
    under->removeFromParent();
    top->setBackKeyEnabled(true);
    for (Key key : {Key::Escape, Key::Backspace, Key::Enter}) {
        director().keyPressed(KeyPress::of(key));
    }
    // With ctrl held, Escape is offered to the layers but does not turn into the back key, so
    // nobody takes it and the call gives false.
    EXPECT_FALSE(director().keyPressed(KeyPress{Key::Escape, 0, true}));
    EXPECT_EQ(journal, (std::vector<std::string>{"top escape", "middle escape", "top back",       //
                                                 "top backspace", "middle backspace", "top back", //
                                                 "top enter", "middle enter",                     //
                                                 "top ctrl+escape", "middle ctrl+escape"}));
}

// A layer may take others out of the scene, or itself, while it is offered a key.
TEST_F(DirectorKeysTest, LayersTakenOutWhileAKeyIsOfferedAreNotAskedAfterwards) {
    // Raw pointers, since top holds this function and a counted pointer to itself would keep it
    // alive for ever.
    top->onKey = [scene = scene.get(), m = middle.get(), t = top.get()] {
        scene->removeChild(m);
        scene->removeChild(t);
    };
    // With the fixture's references gone, removing the layers from the scene can drop the last
    // ones while top is still inside keyPressed.
    middle = nullptr;
    top = nullptr;
    EXPECT_TRUE(director().keyPressed(KeyPress::of('1')));
    EXPECT_EQ(journal, (std::vector<std::string>{"top 1", "under 1"}));
}

TEST(KeyNames, ReadBackAsTheKeyTheyName) {
    for (const char* name :
         {"a", "z", "0", "9", "space", "ctrl+z", "ctrl+n", "ctrl+shift+z", "shift+r", "enter",
          "backspace", "escape", "up", "down", "page-up", "page-down"}) {
        KeyPress press;
        ASSERT_TRUE(parseKeyName(name, &press)) << name;
        EXPECT_EQ(keyName(press), name);
    }
    // Refused are an empty name, capitals, modifiers without a key or with shift before ctrl, and
    // names not known as a whole.
    for (const char* wrong :
         {"", "A", "ctrl+", "ctrl+shift+", "shift+ctrl+z", "pageup", "f11", "ab", "!"}) {
        KeyPress press;
        EXPECT_FALSE(parseKeyName(wrong, &press)) << wrong;
    }
}

} // namespace
} // namespace engine
