#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture ready to draw: its decoded pixels (RGBA, rows from the top) and, once drawn, the
// GL texture made from them. Pixels are kept so the GL texture can be made again after the
// GL context is lost.
//
// A texture may instead be a region of another, its page (a picture packed into an atlas): it
// is then a picture of the region's size whose pixels and GL texture are the page's, so that
// sprites of one page go out in one draw call.
//
// Its density is how many of its pixels make one point: a picture of a denser resource pack
// has more pixels for the same size on screen. A region has its page's density.
class Texture : public RefCounted {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string sourcePath = {},
            float density = 1);
    // The region (page pixels, rows from the top) of `page`; empty when it does not fit in it.
    Texture(RefPtr<Texture> page, Rect region, std::string sourcePath = {});
    ~Texture() override;

    // The texture whose pixels and GL name this one draws with: its page, or itself.
    const Texture& page() const { return page_ ? *page_ : *this; }
    // Where this texture's pixel (0, 0) lies on its page.
    Point originOnPage() const { return origin_; }

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Size pixelSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // A region's own pixels are empty: they are on its page.
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    const std::string& sourcePath() const { return sourcePath_; }
    float density() const { return page_ ? page_->density() : density_; }
    // Unique to this texture for the life of the process: unlike its address, never reused by
    // a later texture, so a kept picture can tell that the pixels it drew are the same ones.
    std::uint64_t serial() const { return serial_; }
    // False when the pixels do not fill width x height; such a texture is never drawn.
    bool hasValidPixels() const {
        if (page_) {
            return width_ > 0 && height_ > 0 && page_->hasValidPixels();
        }
        return width_ > 0 && height_ > 0 &&
               rgba_.size() ==
                   static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    }

    // The GL name, 0 until the renderer uploads the pixels, and 0 again after a context loss.
    // A region answers for its page.
    unsigned glName() const {
        if (page_) {
            return page_->glName();
        }
        return glGeneration_ == currentGlGeneration() ? glName_ : 0;
    }
    // Const: the GL name caches the pixels on the GPU and is not part of the picture.
    void setGlName(unsigned name) const;

    // The GL context was lost: every texture forgets its GL name (they are all invalid now)
    // and is uploaded again when it is next drawn.
    static void forgetAllGlNames();

    // Frees a GL name when a texture that was drawn goes away. The renderer installs it while
    // a GL context is current; without one nothing is freed (there is nothing to free).
    using GlNameDeleter = void (*)(unsigned name);
    static void setGlNameDeleter(GlNameDeleter deleter);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::string sourcePath_;
    float density_ = 1;
    RefPtr<Texture> page_;
    Point origin_;
    std::uint64_t serial_;
    static unsigned currentGlGeneration();

    mutable unsigned glName_ = 0;
    mutable unsigned glGeneration_ = 0;
};

} // namespace engine
