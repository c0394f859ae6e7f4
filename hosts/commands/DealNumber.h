#pragma once

#include <optional>
#include <string>

// A deal number as typed on the command line: an optional minus sign and decimal digits, in the
// range of a 32-bit int. Anything else (empty, spaces, "+", fractions, overflow) gives nothing.
std::optional<int> parseDealNumber(const std::string& text);

// The deals the game plays and keeps as its current deal: 1 to 1000000.
inline constexpr int kHighestPlayableDeal = 1000000;
// A deal number as parseDealNumber reads it, and only within 1..kHighestPlayableDeal.
std::optional<int> parsePlayableDeal(const std::string& text);
