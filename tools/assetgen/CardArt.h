#pragma once

// The card art: suit symbols as vector paths, faces and the back, drawn at any size so the
// column, cell and foundation pictures (and any screen that shows a card) look alike.

#include "game/table/Suits.h"
#include "tools/assetgen/Draw.h"

namespace assetgen {

// Red for hearts and diamonds, black for spades and clubs.
Colour suitColour(int suit);
// "A", "2" .. "10", "J", "Q", "K".
std::string rankText(int value);

// Adds the outline of a suit symbol centred on (cx, cy), `size` pixels high, to the path.
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size);
// Fills a suit symbol in its colour.
void drawSuit(cairo_t* cr, int suit, double cx, double cy, double size);

// The card's outline, shared by the faces, the back, the masks and the placeholders.
void cardOutline(cairo_t* cr, double x, double y, double w, double h);

// A face-up card filling (x, y, w, h). The rank and a small suit stand in the top 30 % of the
// card, the part a column leaves visible when the next card lies on it.
void drawCardFace(cairo_t* cr, double x, double y, double w, double h, int suit, int value);
void drawCardBack(cairo_t* cr, double x, double y, double w, double h);

} // namespace assetgen
