#pragma once

#include "tools/assetgen/Draw.h"

#include <array>

namespace assetgen {

// The five table colours in the order of their persisted index: the word the game puts into
// picture names and the felt's colour.
struct TableColour {
    const char* word;
    Colour felt;
};

inline const std::array<TableColour, 5> tableColours{{
    {"green", hex(0x1D7A3C)},
    {"magenta", hex(0x8C2468)},
    {"blue", hex(0x1E5194)},
    {"gray", hex(0x5E6469)},
    {"red", hex(0x9C2424)},
}};

} // namespace assetgen
