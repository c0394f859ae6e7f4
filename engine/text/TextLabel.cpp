/*
 * Turns a string into a single texture drawn at the screen's pixel density and shows it as a
 * sprite. The font name is resolved to a file once, in the constructor; from then on render()
 * scales the point sizes to pixels, has the text rasterized and replaces the sprite's texture.
 */
#include "engine/text/TextLabel.h"

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/text/FontLocator.h"

#include <cmath>

namespace engine {

TextLabel::TextLabel(const std::string& text, const std::string& fontName, float fontSizePoints,
                     Size box, TextAlignment alignment, VerticalAlignment verticalAlignment)
    : text_(text), fontFile_(fontFileForName(fontName)), fontSize_(fontSizePoints), box_(box),
      alignment_(alignment), verticalAlignment_(verticalAlignment) {
    render();
}

RefPtr<TextLabel> TextLabel::create(const std::string& text, const std::string& fontName,
                                    float fontSizePoints, Size box, TextAlignment alignment,
                                    VerticalAlignment verticalAlignment) {
    return makeRef<TextLabel>(text, fontName, fontSizePoints, box, alignment, verticalAlignment);
}

// Equal text draws nothing, so the label keeps the density of its last render until the text
// really changes.
void TextLabel::setString(const std::string& text) {
    if (text != text_) {
        text_ = text;
        render();
    }
}

void TextLabel::render() {
    Director* director = Director::current();
    const float scale = director != nullptr && director->contentScaleFactor() > 0
                            ? director->contentScaleFactor()
                            : 1;
    // A box side of 0 stays 0 after scaling and so still means "fit the text". At scale 2, a 12.4
    // point font is drawn at lround(24.8) = 25 pixels.
    TextLayoutBox layout{static_cast<int>(std::lround(box_.width * scale)),
                         static_cast<int>(std::lround(box_.height * scale)), alignment_,
                         verticalAlignment_};
    Image image =
        rasterizeText(text_, fontFile_, static_cast<int>(std::lround(fontSize_ * scale)), layout);
    // Drawn at the framebuffer's pixels per point, and sized back in points by that density.
    RefPtr<Texture> texture =
        makeRef<Texture>(image.width, image.height, std::move(image.rgba), std::string(), scale);
    setTexture(texture);
    setTextureRect(Rect(Point{}, texture->pixelSize()));
}

} // namespace engine
