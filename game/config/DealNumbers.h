#pragma once

// The deals the game plays, and the list of easy ones the build writes.
namespace dealNumbers {
// Deals are numbered from 1 to this.
inline constexpr int highest = 1000000;
// The easy list holds this many deals; a draw picks its entry by a number modulo this count.
inline constexpr int easyListLength = 122;
} // namespace dealNumbers
