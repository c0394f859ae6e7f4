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
    // The atlas page the picture is packed into instead of a file of its own (pictures drawn
    // together share one, so they go out in one draw call); empty for a file of its own.
    // `file` stays the name the game asks for: the atlas index maps it to its rectangle.
    std::string atlas = {};
};

}  // namespace assetgen
