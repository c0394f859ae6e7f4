/*
 * Draws the director's scene into an offscreen framebuffer and saves it as a PNG. write calls
 * ready first, which keeps the framebuffer and canvas from one picture to the next and replaces
 * both when the rounded window size differs.
 */
#include "hosts/script/Screenshotter.h"

#include "hosts/script/ScriptParser.h"

#include "engine/scene/Director.h"

#include <cmath>

namespace hosts {

// A framebuffer of the window's size, made again when the window has changed size.
bool Screenshotter::ready(const engine::Director& director, std::string* error) {
    engine::Size size = director.winSize();
    int width = static_cast<int>(std::lround(size.width));
    int height = static_cast<int>(std::lround(size.height));
    if (context_ && context_->width() == width && context_->height() == height) {
        context_->bind();
        return true;
    }
    // The old framebuffer must go first: its destructor binds framebuffer 0, which would undo the
    // binding that create leaves for the new one.
    context_.reset();
    context_ = hosts::OffscreenContext::create(width, height, error);
    if (!context_) {
        return false;
    }
    canvas_ = std::make_unique<engine::GlCanvas>();
    return true;
}

bool Screenshotter::write(const engine::Director& director, const std::string& file,
                          std::string* error) {
    if (!ready(director, error)) {
        return false;
    }
    canvas_->beginFrame(director.winSize(), 1);
    director.drawScene(*canvas_);
    canvas_->endFrame();
    if (!context_->writePng(file)) {
        *error = "cannot write " + echoed(file, 200);
        return false;
    }
    return true;
}

} // namespace hosts
