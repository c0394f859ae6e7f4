/*
 * Turns the visible part of a node tree into JSON arrays of texts and buttons. The public
 * functions walk the tree through forEachShown and pick nodes by dynamic_cast; the two that write
 * objects let addBox append the window position, rounded by dumpCoordinate. Nothing is kept
 * between calls, and a null root gives an empty array.
 */
#include "hosts/dump/NodeDump.h"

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
    // Returning here also skips the children, so one hidden node hides its whole subtree even
    // where the descendants' own flags say visible.
    if (!root || !root->isVisible()) {
        return;
    }
    visit(*root);
    for (const auto& child : root->children()) {
        forEachShown(child.get(), visit);
    }
}

// Gives null when the normal image is absent or not a sprite, when the sprite has no texture, and
// when the namer has no name for the file.
Json pictureName(const engine::MenuItemImage& button, const PictureNamer& namePicture) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(button.normalImage());
    if (!sprite || !sprite->texture()) {
        return nullptr;
    }
    std::optional<std::string> name = namePicture(sprite->texture()->sourcePath());
    return name ? Json(*name) : Json(nullptr);
}

// The node's content rectangle as the window sees it: the box around its four corners.
engine::Rect windowBox(const engine::Node& node) {
    return node.nodeToWorldTransform().applyToRect(engine::Rect({}, node.contentSize()));
}

// Adds the centre and size of the node's window box to `object`.
void addBox(Json& object, const engine::Node& node) {
    engine::Rect box = windowBox(node);
    // The origin is a corner of the box, so half the size is added: an origin of 10 and a width of
    // 5 give 12.5.
    object["x"] = dumpCoordinate(box.origin.x + box.size.width / 2);
    object["y"] = dumpCoordinate(box.origin.y + box.size.height / 2);
    object["w"] = dumpCoordinate(box.size.width);
    object["h"] = dumpCoordinate(box.size.height);
}

// Returns a pointer to the label's own string, or null for a node that is no label. The callers
// copy the text at once, so they don't depend on how long the label lives.
const std::string* labelText(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::BitmapFontLabel*>(&node)) {
        return &label->string();
    }
    if (const auto* text = dynamic_cast<const engine::TextLabel*>(&node)) {
        return &text->string();
    }
    return nullptr;
}

} // namespace

double dumpCoordinate(float value) {
    // The division is done in double: 0.1f is about 0.1000000015, becomes 10 after scaling and
    // rounding, and is written as 0.1. Halves round away from zero, so -0.125 gives -0.13.
    return std::round(static_cast<double>(value) * 100) / 100;
}

Json labelTexts(const engine::Node* root) {
    Json texts = Json::array();
    forEachShown(root, [&](const engine::Node& node) {
        if (const std::string* text = labelText(node)) {
            texts.push_back(*text);
        }
    });
    return texts;
}

Json textObjects(const engine::Node* root) {
    Json texts = Json::array();
    forEachShown(root, [&](const engine::Node& node) {
        if (const std::string* text = labelText(node)) {
            // A braced list of name and value pairs becomes a JSON object; addBox then appends x,
            // y, w and h after the text.
            Json object = {{"text", *text}};
            addBox(object, node);
            texts.push_back(std::move(object));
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
        Json object = {{"picture", pictureName(*button, namePicture)},
                       {"enabled", button->isEnabled()}};
        addBox(object, *button);
        buttons.push_back(std::move(object));
    });
    return buttons;
}

} // namespace hosts
