#pragma once

// The pack's buttons: their styles, one drawn face and the pictures of its states.

#include "tools/assetgen/Colour.h"
#include "tools/assetgen/Picture.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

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
using ButtonIcon =
    std::function<void(cairo_t*, double x, double y, double w, double h, Colour ink)>;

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

} // namespace assetgen
