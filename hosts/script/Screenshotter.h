#pragma once

#include "engine/render/GlCanvas.h"
#include "hosts/offscreen/OffscreenContext.h"

#include <memory>
#include <string>

namespace engine {
class Director;
}

namespace hosts {

// Draws the running scene into an offscreen GL framebuffer of the window's size (one pixel a
// point) and writes it as a PNG. GL is brought up by the first picture, not before, so
// scripts that take none need no GL at all.
class Screenshotter {
public:
    // False, with the reason in *error, when GL cannot be had or the file cannot be written.
    bool write(const engine::Director& director, const std::string& file, std::string* error);

private:
    bool ready(const engine::Director& director, std::string* error);

    std::unique_ptr<hosts::OffscreenContext> context_;
    std::unique_ptr<engine::GlCanvas> canvas_;
};

} // namespace hosts
