#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hosts {

// A GL ES 2 context with no window on screen (SDL's offscreen video driver over EGL) and a
// framebuffer of a given size in pixels to draw into; for tests, benchmarks and screenshots.
//
// The SDL window and GL context behind it are made once per process and kept until it ends:
// GL drivers keep internal state for the life of the library, and quitting SDL unloads it.
// Each OffscreenContext owns only its framebuffer. One thread, as for all GL use here.
class OffscreenContext {
public:
    // Nothing, with the reason in *error, when no GL ES 2 context can be made here.
    static std::unique_ptr<OffscreenContext> create(int widthPixels, int heightPixels,
                                                    std::string* error = nullptr);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Makes the context current with this framebuffer bound (create does so already).
    void bind() const;

    // The framebuffer's pixels, RGBA, rows from the top.
    std::vector<std::uint8_t> readPixels() const;
    // The framebuffer as a PNG file; false when it cannot be written.
    bool writePng(const std::string& path) const;

private:
    OffscreenContext(int width, int height, unsigned framebuffer, unsigned colour);

    int width_;
    int height_;
    unsigned framebuffer_;
    unsigned colour_;
};

} // namespace hosts
