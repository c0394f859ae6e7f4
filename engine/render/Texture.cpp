#include "engine/render/Texture.h"

#include <utility>

namespace engine {

namespace {
Texture::GlNameDeleter glNameDeleter = nullptr;
unsigned glGeneration = 0;
} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string sourcePath)
    : width_(width), height_(height), rgba_(std::move(rgba)), sourcePath_(std::move(sourcePath)) {}

Texture::~Texture() {
    if (glName() != 0 && glNameDeleter) {
        glNameDeleter(glName_);
    }
}

void Texture::setGlName(unsigned name) const {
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
