#pragma once

#include "tools/solver/Solver.h"

#include <string>
#include <vector>

namespace solver {

// A deal is easy when the solver wins it without ever having more than two cards in cells,
// keeping at most a fixed number of positions (a count, not a time, so every machine agrees).
Limits easyLimits();
bool isEasyDeal(int playNumber);

// The first `count` easy deals among 1, 1 + stride, 1 + 2 stride, ... up to 999999, so the list
// spreads over the numbers a player can draw. Fewer when the range runs out.
std::vector<int> chooseEasyDeals(int count);

// The list as the game reads it: decimal numbers joined by commas, nothing after the last.
std::string easyListText(const std::vector<int>& deals);

} // namespace solver
