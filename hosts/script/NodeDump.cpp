/*
 * Collects what a scene shows as JSON: the texts of its labels, and its image buttons with
 * picture, state and centre. Both collectors walk the tree through forEachShown and pick out nodes
 * by dynamic_cast, so entries come in tree order, a parent before its children.
 */
#include "hosts/script/NodeDump.h"

#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFontLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/MenuItemImage.h"

#include <cmath>

namespace hosts {

namespace {

using Json = nlohmann::ordered_json;

// Calls `visit` on every shown node under root (root included), parents before children.
void forEachShown(const engine::Node* root, const std::function<void(const engine::Node&)>& visit) {
    // A hidden node cuts off its whole subtree, even children that are visible themselves. A null
    // root visits nothing, so the collectors return an empty array.
    if (!root || !root->isVisible()) {
        return;
    }
    visit(*root);
    for (const auto& child : root->children()) {
        forEachShown(child.get(), visit);
    }
}

// Gives JSON null when the normal image is not a sprite, has no texture, or has a source path that
// namePicture cannot name.
Json pictureName(const engine::MenuItemImage& button, const PictureNamer& namePicture) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(button.normalImage());
    if (!sprite || !sprite->texture()) {
        return nullptr;
    }
    std::optional<std::string> name = namePicture(sprite->texture()->sourcePath());
    return name ? Json(*name) : Json(nullptr);
}

} // namespace

double dumpCoordinate(float value) {
    // The result stays a double because a float could not hold the hundredths closely enough to
    // print them short. 12.3456 becomes 1234.56, rounds to 1235 and comes out as 12.35.
    return std::round(static_cast<double>(value) * 100) / 100;
}

Json labelTexts(const engine::Node* root) {
    Json texts = Json::array();
    forEachShown(root, [&](const engine::Node& node) {
        if (const auto* label = dynamic_cast<const engine::BitmapFontLabel*>(&node)) {
            texts.push_back(label->string());
        } else if (const auto* text = dynamic_cast<const engine::TextLabel*>(&node)) {
            texts.push_back(text->string());
        }
    });
    return texts;
}

Json buttonObjects(const engine::Node* root, const PictureNamer& namePicture) {
    Json buttons = Json::array();
    forEachShown(root, [&](const engine::Node& node) {
        const auto* button = dynamic_cast<const engine::MenuItemImage*>(&node);
        if (!button) {
            return;
        }
        engine::Size size = button->contentSize();
        // Half the content size is the centre in the button's own space, (20, 10) for a button of
        // 40 by 20, which is then converted to world space.
        engine::Point centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
        buttons.push_back({{"picture", pictureName(*button, namePicture)},
                           {"enabled", button->isEnabled()},
                           {"x", dumpCoordinate(centre.x)},
                           {"y", dumpCoordinate(centre.y)}});
    });
    return buttons;
}

} // namespace hosts
