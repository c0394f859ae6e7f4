#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFont.h"

#include <string>

namespace engine {

// A line (or lines, split at '\n') of text in a bitmap font. Each byte of the text is a child
// Sprite tagged with its index in the text, so callers can nudge single characters; a byte
// the font lacks, and '\n', are empty sprites that keep the numbering. The content size is
// that of the laid-out text (widest line by advances x lines x line height); the anchor
// point is the centre. Colour and opacity tint every character.
//
// setString lays every character out again, even for the same text: callers that nudge
// characters after each setString get the same picture every frame, not a drift.
// A font that cannot be read gives an empty label (no characters, zero size).
class BitmapFontLabel : public Node {
public:
    BitmapFontLabel(const std::string& text, const std::string& fntName);
    static RefPtr<BitmapFontLabel> create(const std::string& text, const std::string& fntName);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    bool hasFont() const { return font_ != nullptr; }

    void setColour(Colour3 colour) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    Sprite* characterSprite(int index);
    void layout();

    RefPtr<BitmapFont> font_;
    std::string text_;
};

} // namespace engine
