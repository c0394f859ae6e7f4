#pragma once

// The colours of the resource pack and its palette.

#include <cairo.h>

#include <cstdint>

namespace assetgen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

Colour hex(std::uint32_t rgb, double alpha = 1.0);
// Towards white (amount > 0) or black (amount < 0), amount in -1..1.
Colour shade(Colour c, double amount);
Colour withAlpha(Colour c, double alpha);
void setColour(cairo_t* cr, Colour c);

// The pack's palette, so both halves of it look like one game.
namespace palette {
inline const Colour cream = hex(0xFFF8E7);
inline const Colour parchment = hex(0xF3E3C3);
inline const Colour wood = hex(0x7A4A24);
inline const Colour woodDark = hex(0x4A2A12);
inline const Colour gold = hex(0xF6C445);
inline const Colour goldDark = hex(0xC98A12);
inline const Colour ink = hex(0x2B1D0E);
inline const Colour white = hex(0xFFFFFF);
inline const Colour red = hex(0xD0202E);
inline const Colour black = hex(0x1A1A1A);
inline const Colour green = hex(0x3DA34A);
inline const Colour blue = hex(0x2F7FD0);
inline const Colour navy = hex(0x14233C);
} // namespace palette

} // namespace assetgen
