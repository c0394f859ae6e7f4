#pragma once

#include "tools/assetgen/Picture.h"

#include <filesystem>
#include <memory>

namespace assetgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct PixelSize {
    int width, height;
};
// The picture's pixels in the pack of that density.
PixelSize pixelSize(const Picture& picture, double density);

// Paints the picture for the pack of that density into a new ARGB surface of its pixel size.
// Throws when cairo reports an error, or for a picture made for another density.
Surface render(const Picture& picture, double density = 1);

// Writes the painted picture into dir/picture.file: JPEG for ".jpg" files, PNG otherwise.
// Throws std::runtime_error when the file cannot be written.
void writePicture(const Picture& picture, const std::filesystem::path& dir, double density = 1);

// Reads a PNG or JPEG file written by writePicture back into a surface; throws on failure.
Surface readPicture(const std::filesystem::path& path);

bool isJpegFile(const std::string& file);

} // namespace assetgen
