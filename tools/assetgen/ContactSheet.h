#pragma once

#include "tools/assetgen/Picture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Writes one PNG showing every picture whose name starts with `prefix` (all when empty), read
// back from its file in resourceDir, on a checkerboard so transparency shows, with its name
// and size beneath. Large pictures are shown reduced; the size label says so. A zoom above 1
// enlarges every picture that much (pixel for pixel) for a close look.
void writeContactSheet(const std::vector<Picture>& pictures,
                       const std::filesystem::path& resourceDir, const std::filesystem::path& out,
                       const std::string& prefix, int zoom = 1);

} // namespace assetgen
