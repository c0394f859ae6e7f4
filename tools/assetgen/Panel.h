#pragma once

// The dialogs' panel.

#include <cairo.h>

namespace assetgen {

// A cream panel with a wooden rim and a soft shadow, as dialogs use.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius);

} // namespace assetgen
