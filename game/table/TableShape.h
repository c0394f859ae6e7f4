#pragma once

// The table's places: the deal fills the columns, and cells and foundations start empty. The
// layout text lists the regions in this order: columns, cells, foundations.
namespace table {

inline constexpr int deckSize = 52;
inline constexpr int columnCount = 8;
inline constexpr int cellCount = 4;
inline constexpr int foundationCount = 4;
inline constexpr int regionCount = columnCount + cellCount + foundationCount;

} // namespace table
