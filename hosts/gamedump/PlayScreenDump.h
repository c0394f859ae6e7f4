#pragma once

#include <nlohmann/json.hpp>

class PWKPlayLayer;

// What the dump shows of a play screen, every position in window points (y up).
namespace playScreenDump {
using Json = nlohmann::ordered_json;

// The time label's text.
Json clock(const PWKPlayLayer& layer);
// The text forms of the cards in the moving group.
Json picked(const PWKPlayLayer& layer);
// The 52 cards in deal order: {"card", "x", "y" (its centre), "selected", "dark", "highlighted"}.
Json cards(const PWKPlayLayer& layer);
// The 16 regions in layout order: their touch rectangles {"x", "y" (lower left), "w", "h"}.
Json regions(const PWKPlayLayer& layer);
// The tags of the hint outlines shown.
Json outlines(const PWKPlayLayer& layer);
} // namespace playScreenDump
