/*
 * Lays text out as child sprites, one per byte and tagged with the byte's index, each showing a
 * rectangle of a font page. The constructor and setString both end in layout(), which drops
 * surplus sprites, reuses or makes the others, and moves a pen in font pixels that is turned into
 * points only when a sprite is placed. Colour and opacity go to Node as well as to the present
 * children, and layout() applies the label's own values again to the characters it shows.
 */
#include "engine/text/BitmapFontLabel.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

BitmapFontLabel::BitmapFontLabel(const std::string& text, const std::string& fntName)
    : font_(BitmapFont::load(fntName)) {
    setAnchorPoint({0.5f, 0.5f});
    setString(text);
}

RefPtr<BitmapFontLabel> BitmapFontLabel::create(const std::string& text,
                                                const std::string& fntName) {
    return makeRef<BitmapFontLabel>(text, fntName);
}

void BitmapFontLabel::setString(const std::string& text) {
    text_ = text;
    layout();
}

// The character sprite of one index, made when the text grows.
Sprite* BitmapFontLabel::characterSprite(int index) {
    if (auto* sprite = dynamic_cast<Sprite*>(getChildByTag(index))) {
        return sprite;
    }
    auto made = makeRef<Sprite>();
    addChild(made, 0, index);
    return made.get();
}

// Sprites are kept by index and reused; positions are in points, y up, with the first line
// at the top of the content rectangle. Every field a caller may have nudged is set again.
void BitmapFontLabel::layout() {
    if (!font_) {
        return;
    }
    const BitmapFontData& data = font_->data();
    // The font's numbers are in its pack's pixels.
    const float k = 1 / font_->density();
    // Empty text still counts as one line, so such a label has zero width but the height of a
    // line.
    const int lines = 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
    const float height = static_cast<float>(lines * data.lineHeight) * k;

    // Tags run from 0 without gaps, so the first missing one ends the search: going from "abcde"
    // to "abc" removes tags 3 and 4 and stops at 5.
    for (int i = static_cast<int>(text_.size()); getChildByTag(i) != nullptr; ++i) {
        removeChildByTag(i);
    }
    float width = 0;
    int penX = 0;
    int line = 0;
    int previous = -1;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        Sprite* sprite = characterSprite(static_cast<int>(i));
        sprite->setRotation(0);
        sprite->setScale(1);
        const int code = static_cast<unsigned char>(text_[i]);
        auto glyph = data.glyphs.find(code);
        if (code == '\n' || glyph == data.glyphs.end()) {
            sprite->setTexture(nullptr);
            sprite->setTextureRect(Rect());
            sprite->setVisible(false);
            if (code == '\n') {
                ++line;
                penX = 0;
                previous = -1;
            }
            continue;
        }
        const BitmapGlyph& g = glyph->second;
        // -1 equals no byte value, so no pair spans a line break. A byte the font lacks leaves
        // `previous` alone, and its neighbours are kerned as if they touched.
        penX += data.kerningBetween(previous, code);
        sprite->setTexture(RefPtr<Texture>(font_->page(g.page)));
        sprite->setTextureRect(g.rect);
        sprite->setVisible(true);
        sprite->setColour(colour());
        sprite->setOpacity(opacity());
        const float lineTop = height - static_cast<float>(line * data.lineHeight) * k;
        sprite->setPosition((static_cast<float>(penX + g.xOffset) + g.rect.size.width / 2) * k,
                            lineTop - (static_cast<float>(g.yOffset) + g.rect.size.height / 2) * k);
        penX += g.xAdvance;
        width = std::max(width, static_cast<float>(penX) * k);
        previous = code;
    }
    setContentSize({width, height});
}

void BitmapFontLabel::setColour(Colour3 colour) {
    Node::setColour(colour);
    for (const auto& child : children()) {
        child->setColour(colour);
    }
}

void BitmapFontLabel::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const auto& child : children()) {
        child->setOpacity(opacity);
    }
}

} // namespace engine
