#include "tools/solver/Card.h"

namespace solver {

std::string cardName(Card card) {
    static constexpr char ranks[] = "A23456789TJQK";
    static constexpr char suits[] = "HSCD";
    return {ranks[valueOf(card) - 1], suits[suitOf(card)]};
}

} // namespace solver
