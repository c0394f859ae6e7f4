#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/TextRasterizer.h"

#include <string>

namespace engine {

// Text in a system font (fontconfig family name; DejaVu Sans when the family is not
// installed) at a size in points, drawn into a texture of its own (not in the texture cache).
// With a box size (points) the text wraps between words inside the box and is aligned in it;
// without one the label is as large as its text. Its colour tints the text.
class TextLabel : public Sprite {
public:
    TextLabel(const std::string& text, const std::string& fontName, float fontSizePoints,
              Size box = {}, TextAlignment alignment = TextAlignment::Left,
              VerticalAlignment verticalAlignment = VerticalAlignment::Top);
    static RefPtr<TextLabel> create(const std::string& text, const std::string& fontName,
                                    float fontSizePoints, Size box = {},
                                    TextAlignment alignment = TextAlignment::Left,
                                    VerticalAlignment verticalAlignment = VerticalAlignment::Top);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    // The font file in use, after the fallback.
    const std::string& fontFile() const { return fontFile_; }

private:
    void render();

    std::string text_;
    std::string fontFile_;
    float fontSize_;
    Size box_;
    TextAlignment alignment_;
    VerticalAlignment verticalAlignment_;
};

} // namespace engine
