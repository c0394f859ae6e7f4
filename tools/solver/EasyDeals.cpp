/*
 * Picks deals the solver wins under tight limits and writes their numbers as text. The choice
 * walks the deal numbers in fixed strides, solving each candidate until enough have passed.
 */
#include "tools/solver/EasyDeals.h"

#include <limits>

namespace solver {

namespace {

constexpr int stride = 2999;
constexpr int lastDeal = 999999;

} // namespace

Limits easyLimits() {
    Limits limits;
    limits.maxSeconds = std::numeric_limits<double>::infinity();
    limits.maxPositions = 5'000;
    limits.maxCells = 2;
    return limits;
}

bool isEasyDeal(int playNumber) {
    // A search that ends undecided counts as not easy, just like a lost deal.
    return solve(Board::fromDeal(playNumber), easyLimits()).status == Solution::Solved;
}

std::vector<int> chooseEasyDeals(int count) {
    std::vector<int> deals;
    // Tries 1, 3000, 5999 and so on up to 998668, so at most 334 deals are solved.
    for (int deal = 1; deal <= lastDeal && static_cast<int>(deals.size()) < count; deal += stride) {
        if (isEasyDeal(deal)) {
            deals.push_back(deal);
        }
    }
    return deals;
}

std::string easyListText(const std::vector<int>& deals) {
    std::string text;
    for (const int deal : deals) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(deal);
    }
    return text;
}

} // namespace solver
