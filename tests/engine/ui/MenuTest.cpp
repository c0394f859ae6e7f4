/*
 * Drives a menu with one picture button through simulated touches and checks which touches become
 * presses, which picture shows, and which touches fall through to the layer below. The fixture
 * puts a recording layer under the menu in a running scene, and the tests send touches through the
 * headless driver. Results are read from three places: the press counter that the button's handler
 * raises, the visible image, and the layer's log string. Tests that install their own handler no
 * longer raise the shared counter unless that handler does so itself.
 */
#include "engine/ui/Menu.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// All four bytes of each pixel get the same value, so the buffer is 40 * 20 * 4 = 3200 bytes.
RefPtr<Texture> solid(std::uint8_t grey) {
    return makeRef<Texture>(40, 20, std::vector<std::uint8_t>(40 * 20 * 4, grey));
}

// A touch-set layer under the menu that records what reaches it.
class TableLayer : public Layer {
public:
    TableLayer() { setTouchEnabled(true); }
    // The count follows the letter, so one finger going down, moving and lifting logs "b1me". An
    // empty log means the menu kept the whole gesture.
    void touchesBegan(const TouchSet& t) override {
        seen += 'b';
        seen += std::to_string(t.size());
    }
    void touchesMoved(const TouchSet&) override { seen += "m"; }
    void touchesEnded(const TouchSet&) override { seen += "e"; }
    void touchesCancelled(const TouchSet&) override { seen += "c"; }
    std::string seen;
};

// The button covers x 80..120, y 90..110 (40 x 20 centred on (100, 100)).
class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        button_ = MenuItemImage::createWithTextures(solid(10), solid(20), solid(30),
                                                    [this](MenuItemImage&) { ++presses_; });
        button_->setPosition(100, 100);
        menu_ = Menu::create({button_});
        scene_ = makeRef<Scene>();
        table_ = makeRef<TableLayer>();
        scene_->addChild(table_);
        // The higher order puts the menu above the table layer, so the button gets the first
        // chance at a touch.
        scene_->addChild(menu_, 1);
        driver_.director().runWithScene(scene_);
        driver_.runFrames(1);
    }
    // Returns the first visible image in the order normal, selected, disabled. Each pointer is
    // dereferenced, so the button must have all three pictures, as the fixture's button does.
    Node* shown() const {
        for (Node* image :
             {button_->normalImage(), button_->selectedImage(), button_->disabledImage()}) {
            if (image->isVisible()) {
                return image;
            }
        }
        return nullptr;
    }

    // Declared first so that it is destroyed last, after the references to the nodes below have
    // been released.
    HeadlessDriver driver_{{480, 320}};
    RefPtr<MenuItemImage> button_;
    RefPtr<Menu> menu_;
    RefPtr<Scene> scene_;
    RefPtr<TableLayer> table_;
    int presses_ = 0;
};

struct Step {
    char kind; // d down, m move, u up, c cancel
    Point at;
};

struct GestureCase {
    const char* name;
    bool enabled;
    std::vector<Step> steps;
    int presses;
    std::string tableSees;
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

// Reuses the plain fixture and adds the parameter, so each case starts with a fresh scene, counter
// and log.
class MenuGestureTest : public MenuTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(MenuGestureTest, GestureGivesPressesAndPassesTheRestThrough) {
    const GestureCase& c = GetParam();
    button_->setEnabled(c.enabled);
    for (const Step& s : c.steps) {
        switch (s.kind) {
        case 'd':
            driver_.touchDown(s.at);
            break;
        case 'm':
            driver_.touchMove(s.at);
            break;
        case 'u':
            driver_.touchUp(s.at);
            break;
        default:
            driver_.touchCancel(s.at);
            break;
        }
        // A frame passes between steps, so the press has to survive frame updates and not just
        // back-to-back events.
        driver_.runFrames(1);
    }
    EXPECT_EQ(presses_, c.presses);
    EXPECT_EQ(table_->seen, c.tableSees);
    EXPECT_FALSE(button_->isPressed());
}

const Point kInside{100, 100};
// The button's minimum corner: 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90.
const Point kEdge{80, 90};
const Point kOutside{200, 200};

// Where the finger goes down decides who owns the gesture. A press begun on the button stays
// hidden from the table even when it is released outside, while one begun at (200, 200) goes
// wholly to the table even after it moves onto the button. The case names become test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Gestures, MenuGestureTest,
    ::testing::Values(
        GestureCase{"pressAndReleaseInside", true, {{'d', kInside}, {'u', kInside}}, 1, ""},
        GestureCase{"edgeCountsAsInside", true, {{'d', kEdge}, {'u', kEdge}}, 1, ""},
        GestureCase{
            "releaseOutside", true, {{'d', kInside}, {'m', kOutside}, {'u', kOutside}}, 0, ""},
        GestureCase{"outAndBackIn",
                    true,
                    {{'d', kInside}, {'m', kOutside}, {'m', kInside}, {'u', kInside}},
                    1,
                    ""},
        GestureCase{"cancelled", true, {{'d', kInside}, {'c', kInside}}, 0, ""},
        GestureCase{"startedOutsideIsNotAPress",
                    true,
                    {{'d', kOutside}, {'m', kInside}, {'u', kInside}},
                    0,
                    "b1me"},
        GestureCase{"disabledPassesThrough", false, {{'d', kInside}, {'u', kInside}}, 0, "b1e"}),
    [](const auto& info) { return std::string(info.param.name); });

// No frames run between the touches, so the picture has to change during the touch event itself.
TEST_F(MenuTest, PressShowsTheSelectedPictureWhileOnTheButton) {
    EXPECT_EQ(shown(), button_->normalImage());
    driver_.touchDown(kInside);
    EXPECT_EQ(shown(), button_->selectedImage());
    driver_.touchMove(kOutside);
    EXPECT_EQ(shown(), button_->normalImage());
    driver_.touchMove(kInside);
    EXPECT_EQ(shown(), button_->selectedImage());
    driver_.touchUp(kInside);
    EXPECT_EQ(shown(), button_->normalImage());
}

TEST_F(MenuTest, DisabledShowsItsPictureAndSelectedLookStaysAfterRelease) {
    button_->setEnabled(false);
    EXPECT_EQ(shown(), button_->disabledImage());
    button_->setEnabled(true);
    // This handler toggles the look, so the first release leaves the selected picture showing and
    // the second brings the normal one back.
    button_->setHandler([](MenuItemImage& b) { b.setSelectedLook(!b.hasSelectedLook()); });
    driver_.touchDown(kInside);
    driver_.touchUp(kInside);
    EXPECT_EQ(shown(), button_->selectedImage());
    driver_.touchDown(kInside);
    driver_.touchUp(kInside);
    EXPECT_EQ(shown(), button_->normalImage());
}

TEST_F(MenuTest, ButtonDisabledOrRemovedWhilePressedIsNotActivated) {
    driver_.touchDown(kInside);
    button_->setEnabled(false);
    driver_.touchUp(kInside);
    button_->setEnabled(true);
    driver_.touchDown(kInside);
    // The fixture's own reference keeps the button alive after it leaves the menu, with its press
    // still unfinished.
    button_->removeFromParent();
    driver_.touchUp(kInside);
    EXPECT_EQ(presses_, 0);
}

// Finger 0 holds the button, so finger 1 goes to the table, and lifting it must not end the press
// of finger 0.
TEST_F(MenuTest, ASecondFingerIsNotClaimedWhileOneIsPressing) {
    driver_.touchDown(kInside, 0);
    driver_.touchDown(kInside, 1);
    driver_.touchUp(kInside, 1);
    EXPECT_EQ(presses_, 0);
    EXPECT_EQ(table_->seen, "b1e");
    driver_.touchUp(kInside, 0);
    EXPECT_EQ(presses_, 1);
}

TEST_F(MenuTest, HiddenMenuOrButtonTakesNoTouches) {
    // The casts give both pointers one type, which the braced list needs. Each pass logs "b1e"
    // once, hence the doubled string below.
    for (Node* hidden : {static_cast<Node*>(button_.get()), static_cast<Node*>(menu_.get())}) {
        hidden->setVisible(false);
        driver_.touchDown(kInside);
        driver_.touchUp(kInside);
        hidden->setVisible(true);
    }
    EXPECT_EQ(presses_, 0);
    EXPECT_EQ(table_->seen, "b1eb1e");
}

TEST_F(MenuTest, ButtonsFollowTheMenuAndTheirScale) {
    menu_->setPosition(100, 0);
    button_->setScale(2); // now x 160..240, y 80..120 in the world
    // Without the scale the button would end at x 220, so a hit at 235 shows that the scale
    // counts. The old centre (100, 100) now misses and reaches the table.
    driver_.touchDown({235, 115});
    driver_.touchUp({235, 115});
    driver_.touchDown(kInside);
    driver_.touchUp(kInside);
    EXPECT_EQ(presses_, 1);
    EXPECT_EQ(table_->seen, "b1e");
}

// The handler drops the fixture's references to the menu, button and scene while the button is
// still calling it, then goes on using its captured pointer. The button and handler must therefore
// last until the call returns. The later touch at the same place finds no button, so the count
// stays at 1.
TEST_F(MenuTest, HandlerMayRemoveItsMenuAndReplaceTheScene) {
    button_->setHandler([this](MenuItemImage&) {
        ++presses_;
        menu_->removeFromParent();
        menu_.reset();
        button_.reset();
        scene_.reset();
        driver_.director().replaceScene(makeRef<Scene>());
    });
    driver_.touchDown(kInside);
    driver_.touchUp(kInside);
    driver_.runFrames(2);
    EXPECT_EQ(presses_, 1);
    driver_.touchDown(kInside);
    driver_.touchUp(kInside);
    EXPECT_EQ(presses_, 1);
}

// The added button covers x 90..130 and the first one 80..120. At x 115 both are hit and the later
// one wins; at x 85 only the first is there.
TEST_F(MenuTest, TopmostOfOverlappingButtonsTakesThePress) {
    int lower = 0;
    int upper = 0;
    button_->setHandler([&](MenuItemImage&) { ++lower; });
    auto over = MenuItemImage::createWithTextures(solid(40), solid(50), nullptr,
                                                  [&](MenuItemImage&) { ++upper; });
    over->setPosition(110, 100);
    menu_->addItem(over);
    driver_.touchDown({115, 100});
    driver_.touchUp({115, 100});
    driver_.touchDown({85, 100});
    driver_.touchUp({85, 100});
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

// Edges count as inside, so an empty button needs care: its 0 x 0 area must not contain even its
// own origin. It also has no handler, so activating it must do nothing.
TEST(MenuItemImageTest, MissingPicturesLeaveAnEmptyButtonThatCannotBeHit) {
    auto item = MenuItemImage::create("no such normal.png", "no such selected.png");
    EXPECT_EQ(item->normalImage(), nullptr);
    EXPECT_EQ(item->contentSize(), (Size{0, 0}));
    EXPECT_FALSE(item->containsWorldPoint({0, 0}));
    item->setPressed(true); // nothing to show; must not crash
    item->activate();
}

} // namespace
} // namespace engine::test
