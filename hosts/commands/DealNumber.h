#pragma once

#include <optional>
#include <string>

// A deal number as typed on the command line: an optional minus sign and decimal digits, in the
// range of a 32-bit int. Anything else (empty, spaces, "+", fractions, overflow) gives nothing.
std::optional<int> parseDealNumber(const std::string& text);
