#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace assetgen {

// One picture of the resource packs. `name` is what the game asks for: a logical name resolved
// through "ImageFileMapping.plist", or, for pictures the game names directly (card faces, the
// back, the splash), the file name itself. `file` is the file written; a ".jpg" file is stored
// as JPEG (opaque), anything else as PNG with transparency.
//
// `width` and `height` are points of the 800 x 480 art: the pack of density d draws the picture
// on round(width * d) x round(height * d) pixels, `paint` scaled by d (see render()).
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
    // Non-zero for a picture made for one density only (a font's page, whose glyphs are
    // rendered at that density's size): `width` and `height` are then its pixels.
    double madeFor = 0;
};

} // namespace assetgen
