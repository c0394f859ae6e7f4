#pragma once

#include <optional>
#include <string_view>

// Reads a number the way the C library's atoi does (leading white space skipped, an optional
// sign, then the leading digits; no digits read as 0), but a number outside int gives nothing
// instead of an undefined result.
std::optional<int> readDecimalPrefix(std::string_view text);
