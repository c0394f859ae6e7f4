/*
 * Names a card by handing its suit and value to the table's card type.
 */
#include "tools/solver/Card.h"

#include "game/table/TableCard.h"

namespace solver {

std::string cardName(Card card) {
    return table::TableCard{suitOf(card), valueOf(card)}.name();
}

} // namespace solver
