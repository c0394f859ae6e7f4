#pragma once

#include <string>

// The main menu's statistics as text.
namespace menu_statistics {

// Whole per cent, won * 100 / played in 64 bits (53 of 100 is "53%"); "0%" when nothing was
// played or won, and a count below zero from a damaged store reads as none.
std::string winRateText(int won, int played);
// "MM:SS", or "HH:MM:SS" from one hour on; empty while no best time exists (0 or less).
std::string bestTimeText(int milliseconds);
// A count as shown beside its caption; empty for 0 when 0 means "none yet".
std::string countText(int value, bool emptyWhenZero);

} // namespace menu_statistics
