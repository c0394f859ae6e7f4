#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace assetgen {

// One picture of the resource pack. `name` is what the game asks for: a logical name resolved
// through "ImageFileMapping.plist", or, for pictures the game names directly (card faces, the
// back, the splash), the file name itself. `file` is the file written; a ".jpg" file is stored
// as JPEG (opaque), anything else as PNG with transparency.
struct Picture {
    std::string name;
    std::string file;
    int width;
    int height;
    std::function<void(cairo_t*, int width, int height)> paint;
};

}  // namespace assetgen
