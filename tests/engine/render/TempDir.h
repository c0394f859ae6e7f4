#pragma once

#include "engine/render/Image.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace engine::test {

// A fresh directory under the system's temporary one, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("tableau-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    std::string writeText(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
        return file(name);
    }
    // A picture of one colour.
    std::string writeSolidPng(const std::string& name, int w, int h,
                              std::array<std::uint8_t, 4> rgba) const {
        std::vector<std::uint8_t> px;
        for (int i = 0; i < w * h; ++i) {
            px.insert(px.end(), rgba.begin(), rgba.end());
        }
        writePng(file(name), w, h, px);
        return file(name);
    }

private:
    std::filesystem::path path_;
};

} // namespace engine::test
