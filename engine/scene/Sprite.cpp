/*
 * Draws a rectangle of a texture as a quad in the node's own space. The constructors that take a
 * texture and setTexture all end in setTextureRect, which derives the content size from the
 * rectangle and the texture's density, so texture_ must be assigned before that call. draw then
 * stretches the pixel rectangle over that size.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
Rect wholeOf(const Texture* texture) {
    return texture ? Rect({0, 0}, texture->pixelSize()) : Rect();
}

bool fits(const Rect& rect, const Texture* texture) {
    // A rectangle may end exactly on the edge: in a texture 64 pixels wide, x 32 with width 32
    // fits and width 33 does not.
    return texture && rect.size.width > 0 && rect.size.height > 0 && rect.minX() >= 0 &&
           rect.minY() >= 0 && rect.maxX() <= texture->pixelWidth() &&
           rect.maxY() <= texture->pixelHeight();
}
} // namespace

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(RefPtr<Texture> texture) : Sprite() {
    // Measured before the parameter is moved from.
    Rect whole = wholeOf(texture.get());
    texture_ = std::move(texture);
    setTextureRect(whole);
}

Sprite::Sprite(RefPtr<Texture> texture, Rect textureRect) : Sprite() {
    texture_ = std::move(texture);
    setTextureRect(textureRect);
}

RefPtr<Sprite> Sprite::createWithFile(const std::string& path) {
    RefPtr<Texture> texture = TextureCache::shared().addImage(path);
    return texture ? makeRef<Sprite>(texture) : makeRef<Sprite>();
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    if (texture != texture_) {
        texture_ = std::move(texture);
        changed();
    }
    // Again even when the rectangle stays: the new texture's density may differ.
    setTextureRect(fits(textureRect_, texture_.get()) ? textureRect_ : wholeOf(texture_.get()));
}

void Sprite::setTextureRect(Rect rect) {
    if (rect != textureRect_) {
        textureRect_ = rect;
        changed();
    }
    // A rectangle 100 pixels wide at density 2 becomes 50 points wide.
    const float pixelsPerPoint = texture_ ? texture_->density() : 1.0f;
    setContentSize({rect.size.width / pixelsPerPoint, rect.size.height / pixelsPerPoint});
}

void Sprite::draw(Canvas& canvas, const Affine& nodeToWorld) const {
    if (!texture_) {
        return;
    }
    Colour3 c = colour();
    canvas.drawQuad(texture_.get(), textureRect_, Rect({0, 0}, contentSize()), nodeToWorld,
                    {c.r, c.g, c.b, opacity()});
}

} // namespace engine
