#pragma once

#include "tools/assetgen/Picture.h"

#include <filesystem>
#include <memory>

namespace assetgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Paints the picture into a new ARGB surface of its size. Throws when cairo reports an error.
Surface render(const Picture& picture);

// Writes the painted picture into dir/picture.file: JPEG for ".jpg" files, PNG otherwise.
// Throws std::runtime_error when the file cannot be written.
void writePicture(const Picture& picture, const std::filesystem::path& dir);

// Reads a PNG or JPEG file written by writePicture back into a surface; throws on failure.
Surface readPicture(const std::filesystem::path& path);

bool isJpegFile(const std::string& file);

}  // namespace assetgen
