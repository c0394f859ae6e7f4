#pragma once

#include "game/config/DealNumbers.h"

#include <optional>
#include <string>

// A deal number as typed on the command line: an optional minus sign and decimal digits, in the
// range of a 32-bit int. Anything else (empty, spaces, "+", fractions, overflow) gives nothing.
std::optional<int> parseDealNumber(const std::string& text);

// A deal number as parseDealNumber reads it, and only one the game plays (1 to
// dealNumbers::highest).
std::optional<int> parsePlayableDeal(const std::string& text);
