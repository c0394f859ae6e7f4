/*
 * Builds small scene trees by hand and compares the JSON that the dump functions make of them with
 * literal JSON. Positions, scales and turns are set on nodes at several depths, so the expected
 * numbers show whether a place is carried through its ancestors into window points. Results follow
 * the order in which children were added, and a null root must give an empty array. The
 * comparisons use ordered JSON, where the order of an object's keys counts as well as the values.
 */
#include "hosts/dump/NodeDump.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

using Json = nlohmann::ordered_json;

// An opaque white texture of four bytes a pixel, so 20 x 10 takes 800 bytes. The path goes in with
// it because the button dump gets its file name for the namer from there.
engine::RefPtr<engine::Texture> picture(const std::string& path, int width, int height) {
    return engine::makeRef<engine::Texture>(
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255),
        path);
}

TEST(NodeDump, LabelsShownInTreeOrderAndNotUnderAHiddenParent) {
    engine::Director director({480, 320});
    auto scene = engine::makeRef<engine::Scene>();
    auto first = engine::makeRef<engine::Layer>();
    auto hidden = engine::makeRef<engine::Layer>();
    first->addChild(engine::TextLabel::create("one", "DejaVu Sans", 12));
    auto nested = engine::makeRef<engine::Layer>();
    nested->addChild(engine::TextLabel::create("two", "DejaVu Sans", 12));
    first->addChild(nested);
    // This label is itself visible; the layer above it is what keeps it out.
    hidden->addChild(engine::TextLabel::create("never", "DejaVu Sans", 12));
    hidden->setVisible(false);
    scene->addChild(first);
    scene->addChild(hidden);
    scene->addChild(engine::TextLabel::create("three", "DejaVu Sans", 12));
    EXPECT_EQ(labelTexts(scene.get()), Json::parse(R"(["one", "two", "three"])"));
    EXPECT_EQ(labelTexts(nullptr), Json::array());
}

TEST(NodeDump, ButtonsGiveTheirPictureNameStateAndCentreInWindowPoints) {
    engine::Director director({480, 320});
    auto scene = engine::makeRef<engine::Scene>();
    // A node of no size scales about its origin.
    auto layer = engine::makeRef<engine::Node>();
    layer->setPosition(100, 10);
    layer->setScale(2);
    auto named = engine::MenuItemImage::createWithTextures(picture("/pack/pause.png", 20, 10),
                                                           picture("/pack/pause_down.png", 20, 10));
    named->setPosition(30, 40);
    auto unnamed =
        engine::MenuItemImage::createWithTextures(picture("/pack/other.png", 8, 8), nullptr);
    unnamed->setEnabled(false);
    auto menu = engine::makeRef<engine::Menu>();
    menu->setPosition(0, 0);
    menu->addItem(named);
    menu->addItem(unnamed);
    layer->addChild(menu);
    scene->addChild(layer);

    PictureNamer names = [](const std::string& file) -> std::optional<std::string> {
        if (file == "/pack/pause.png") {
            return "pause_normal";
        }
        return std::nullopt;
    };
    Json buttons = buttonObjects(scene.get(), names);
    // The layer's shift and scale apply to the button's centre: x is 100 + 2 * 30 = 160, y is 10 +
    // 2 * 40 = 90, and 20 x 10 doubles to 40 x 20. A button that is disabled or has no name is
    // still listed.
    EXPECT_EQ(buttons, Json::parse(R"([
        {"picture": "pause_normal", "enabled": true, "x": 160.0, "y": 90.0, "w": 40.0, "h": 20.0},
        {"picture": null, "enabled": false, "x": 100.0, "y": 10.0, "w": 16.0, "h": 16.0}])"));
}

// A label's box in the window: its content rectangle through every scale and turn above it.
TEST(NodeDump, TextsGiveTheirBoxInWindowPointsAndSkipHiddenOnes) {
    engine::Director director({480, 320});
    auto scene = engine::makeRef<engine::Scene>();
    auto layer = engine::makeRef<engine::Node>();
    layer->setPosition(100, 50);
    layer->setScale(2);
    auto boxed = engine::TextLabel::create("12345", "DejaVu Sans", 10, {40, 20});
    boxed->setPosition(10, 5);
    layer->addChild(boxed);
    auto turned = engine::TextLabel::create("turned", "DejaVu Sans", 10, {30, 10});
    turned->setRotation(90);
    turned->setPosition(200, 100);
    // Added before the layer, so it comes first in the result.
    scene->addChild(turned);
    auto hidden = engine::TextLabel::create("hidden", "DejaVu Sans", 10, {30, 10});
    hidden->setVisible(false);
    scene->addChild(layer);
    scene->addChild(hidden);
    // A quarter turn about the centre makes 30 x 10 into 10 x 30. The other box lands at 100 + 2 *
    // 10, 50 + 2 * 5 and doubles in size.
    EXPECT_EQ(textObjects(scene.get()), Json::parse(R"([
        {"text": "turned", "x": 200.0, "y": 100.0, "w": 10.0, "h": 30.0},
        {"text": "12345", "x": 120.0, "y": 60.0, "w": 80.0, "h": 40.0}])"));
    EXPECT_EQ(textObjects(nullptr), Json::array());
}

TEST(NodeDump, CoordinatesAreKeptToAHundredthOfAPoint) {
    // Rounded to the nearest, not cut: 22742.857 hundredths become 22743. The literal is a double,
    // so a result held as a float would not equal it.
    EXPECT_EQ(dumpCoordinate(227.428574f), 227.43);
    EXPECT_EQ(dumpCoordinate(-2.0f), -2.0);
}

} // namespace
} // namespace hosts
