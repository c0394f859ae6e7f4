/*
 * Builds textures that own pixels or are regions of a page, and tracks which GL names are still
 * good. Each name is stamped with the generation it was set in, so raising the one shared counter
 * makes all earlier names read as 0 without visiting any texture.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <utility>

namespace engine {

namespace {
Texture::GlNameDeleter glNameDeleter = nullptr;
unsigned glGeneration = 0;
// 0 is left for no texture at all (a plain colour).
std::atomic<std::uint64_t> lastSerial{0};
} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string sourcePath,
                 float density)
    : width_(width), height_(height), rgba_(std::move(rgba)), sourcePath_(std::move(sourcePath)),
      density_(density > 0 ? density : 1), serial_(++lastSerial) {}

Texture::Texture(RefPtr<Texture> page, Rect region, std::string sourcePath)
    : width_(0), height_(0), sourcePath_(std::move(sourcePath)), page_(std::move(page)),
      serial_(++lastSerial) {
    // A region that fails this keeps size 0, which is how callers can tell; touching the page's
    // far edge is allowed.
    const bool fits = page_ && region.size.width > 0 && region.size.height > 0 &&
                      region.minX() >= 0 && region.minY() >= 0 &&
                      region.maxX() <= page_->pixelWidth() && region.maxY() <= page_->pixelHeight();
    if (fits) {
        width_ = static_cast<int>(region.size.width);
        height_ = static_cast<int>(region.size.height);
        origin_ = region.origin;
    }
}

Texture::~Texture() {
    // A region leaves the name to its page, and a name from a lost context reads as 0, so neither
    // reaches the deleter.
    if (!page_ && glName() != 0 && glNameDeleter) {
        glNameDeleter(glName_);
    }
}

void Texture::setGlName(unsigned name) const {
    if (page_) {
        page_->setGlName(name);
        return;
    }
    glName_ = name;
    glGeneration_ = glGeneration;
}

void Texture::forgetAllGlNames() {
    ++glGeneration;
}

unsigned Texture::currentGlGeneration() {
    return glGeneration;
}

void Texture::setGlNameDeleter(GlNameDeleter deleter) {
    glNameDeleter = deleter;
}

} // namespace engine
