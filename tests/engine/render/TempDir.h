#pragma once

#include "engine/files/TemporaryDirectory.h"
#include "engine/render/Image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

// The temporary folder of the render and text tests, which also write pictures into it.
class TempDir : public TemporaryDirectory {
public:
    std::string file(const std::string& name) const { return (path() / name).string(); }
    std::string writeText(const std::string& name, const std::string& text) const {
        return writeFile(name, text);
    }
    // A picture of one colour.
    std::string writeSolidPng(const std::string& name, int w, int h,
                              std::array<std::uint8_t, 4> rgba) const {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * rgba.size());
        for (std::size_t i = 0; i < px.size(); ++i) {
            px[i] = rgba[i % rgba.size()];
        }
        writePng(file(name), w, h, px);
        return file(name);
    }
};

} // namespace engine::test
