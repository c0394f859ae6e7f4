#pragma once

// Shared drawing helpers of the resource pack. Sections: colours and the palette; paths and
// fills; shadows; the felt; text; buttons and panels. Every helper draws in the current user
// space of `cr`; the shadow and felt helpers expect `cr` to draw into an image surface.

#include "tools/assetgen/Picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

// ---- colours and the palette ----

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
}  // namespace palette

// ---- paths and fills ----

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Sets the source to a vertical gradient from `top` at y0 to `bottom` at y1.
void setVerticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);
// Sets the source to a radial gradient from `inner` at the centre to `outer` at `radius`.
void setRadialGradient(cairo_t* cr, double cx, double cy, double radius, Colour inner,
                       Colour outer);

// ---- shadows ----

// Paints a soft shadow of the filled shape that `shape` traces (a path, not filled), offset
// by (dx, dy) and blurred by about `blur` pixels, in black at `alpha`.
void dropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy,
                double blur, double alpha);
// Darkens the inside edge of the traced shape, as if pressed in.
void innerShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double depth,
                 double alpha);

// ---- the felt ----

// Fills the rectangle with a table felt of colour `base`: a lit centre, darker edges and a
// fine fibre noise from a fixed seed (same bytes on every build).
void paintFelt(cairo_t* cr, double x, double y, double w, double h, Colour base,
               std::uint32_t seed);

// ---- text ----

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle };

struct TextStyle {
    std::string font = "DejaVu Sans Bold";
    double size = 20;  // pixel height of the em
    Colour colour = palette::white;
    Align align = Align::Centre;
    VAlign valign = VAlign::Middle;
    bool wrap = false;        // wrap at the box width (multi-line text)
    bool markup = false;      // text is Pango markup (<b>, <i>, <span>)
    double lineSpacing = 1.0; // factor on the font's line height
    double outline = 0;       // width of a dark outline around the glyphs, 0 for none
    Colour outlineColour = withAlpha(palette::black, 0.6);
    double shadow = 0;        // offset of a soft drop shadow below the text, 0 for none
};

// Draws text in the box (x, y, w, h). Text that is too wide for one line (without wrap) is
// shrunk to fit the box width.
void drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
              const TextStyle& style);
// The height the text takes when wrapped to width w.
double textHeight(const std::string& text, double w, const TextStyle& style);

// Frees the font caches that Pango, cairo and fontconfig keep for the process; call once at
// the end, after the last text is drawn, so leak checkers see only real leaks.
void releaseTextCaches();

// ---- buttons and panels ----

enum class ButtonState { Normal, Selected, Unselected };

struct ButtonStyle {
    Colour top = hex(0x5CC46A);
    Colour bottom = hex(0x23802F);
    Colour border = hex(0x145A1C);
    Colour text = palette::white;
    double radius = 14;
    std::string font = "DejaVu Sans Bold";
    double fontSize = 26;
};

ButtonStyle greenButton();
ButtonStyle goldButton();
ButtonStyle blueButton();
ButtonStyle redButton();
ButtonStyle greyButton();

// Something drawn on a button's face in place of or beside its label: a box to draw in and
// the ink colour of the state.
using ButtonIcon = std::function<void(cairo_t*, double x, double y, double w, double h, Colour ink)>;

// Draws a button filling (x, y, w, h), leaving room for its shadow and the 2 px press offset.
// Normal: raised with a drop shadow. Selected (pressed): darker, 2 px lower, inner shadow.
// Unselected (not available): dimmed and flat.
void drawButton(cairo_t* cr, double x, double y, double w, double h, const std::string& label,
                ButtonState state, const ButtonStyle& style, const ButtonIcon& icon = {});

// The pictures "<stem>_normal" and "<stem>_selected" (and "<stem>_unselected" when asked) of
// one w x h button.
std::vector<Picture> buttonPictures(const std::string& stem, int w, int h, const std::string& label,
                                    const ButtonStyle& style, bool withUnselected = false,
                                    const ButtonIcon& icon = {});

// A cream panel with a wooden rim and a soft shadow, as dialogs use.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius);

}  // namespace assetgen
