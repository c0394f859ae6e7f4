#pragma once

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Manifest.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

// The resource directory the build wrote, and a look at the pixels of its pictures.
inline std::filesystem::path packDir() {
    return TABLEAU_RESOURCE_DIR;
}

inline const assetgen::Picture* findPicture(const std::string& name) {
    for (const assetgen::Picture& p : assetgen::manifest())
        if (p.name == name) return &p;
    return nullptr;
}

// Pixels of a written picture (its own file or its rectangle of an atlas page),
// unpremultiplied, as (r, g, b, a) in 0..255.
struct Pixels {
    assetgen::Surface surface;
    int width = 0, height = 0;

    explicit Pixels(const std::string& file)
        : surface(assetgen::readPackedPicture(packDir(), file)) {
        cairo_surface_flush(surface.get());
        width = cairo_image_surface_get_width(surface.get());
        height = cairo_image_surface_get_height(surface.get());
    }

    struct RGBA {
        int r, g, b, a;
    };

    RGBA at(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
        const bool opaque = cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_RGB24;
        const int a = opaque ? 255 : static_cast<int>(v >> 24);
        auto channel = [&](int shift) {
            const int c = (v >> shift) & 0xFF;
            return a == 0 ? 0 : std::min(255, c * 255 / a);
        };
        return {channel(16), channel(8), channel(0), a};
    }
};
