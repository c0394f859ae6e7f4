#include "game/table/Table.h"

#include "game/table/Suits.h"

#include <algorithm>

namespace table {

bool linkCard(const TableCard& base, const TableCard& card) {
    return card.suit == base.suit && card.value == base.value + 1;
}

bool attachCard(const TableCard& base, const TableCard& card) {
    return base.value == card.value + 1 && !isSameColour(base.suit, card.suit);
}

int Table::moveCardNum() const {
    int count = 1;
    for (const Region& column : columns) {
        count += column.empty() ? 1 : 0;
    }
    for (const Region& cell : cells) {
        count += cell.empty() ? 1 : 0;
    }
    return count;
}

std::size_t suitRunLength(const Region& cards, int moveCardNum) {
    const std::size_t n = cards.size();
    if (n <= 1) {
        return 0;
    }
    const auto most = static_cast<std::size_t>(moveCardNum);
    std::size_t length = 1;
    while (length < n && length < most && attachCard(cards[n - length - 1], cards[n - length])) {
        ++length;
    }
    return length;
}

bool cardCanPutToStack(const TableCard& card, const Region& foundation) {
    return foundation.empty() && card.value == 1;
}

bool cardCanAddToStack(const TableCard& card, const Region& foundation) {
    return !foundation.empty() && linkCard(foundation.back(), card);
}

// Moves into empty columns are never proposed, nor a move from under one card to under an
// equal card of the same colour, which gains nothing.
bool cardCanAddToBuild(const TableCard* above, const TableCard& card, const Region& cards) {
    if (cards.empty() || !attachCard(cards.back(), card)) {
        return false;
    }
    const TableCard& foot = cards.back();
    if (!above || above->value != foot.value) {
        return true;
    }
    return !isSameColour(above->suit, foot.suit);
}

// Every move the player could make by the rules: a card up to a foundation, any card into an
// empty cell or column, or a card or any tail of a column's run onto a column's foot card.
bool Table::hasLegalMove() const {
    std::vector<TableCard> singles;
    for (const Region& cell : cells) {
        if (!cell.empty()) {
            singles.push_back(cell.back());
        }
    }
    for (const Region& column : columns) {
        if (!column.empty()) {
            singles.push_back(column.back());
        }
    }
    if (!singles.empty() && moveCardNum() > 1) {
        return true;
    }
    for (const TableCard& card : singles) {
        for (const Region& foundation : foundations) {
            if (cardCanPutToStack(card, foundation) || cardCanAddToStack(card, foundation)) {
                return true;
            }
        }
    }
    for (const Region& target : columns) {
        if (target.empty()) {
            continue;
        }
        for (const Region& cell : cells) {
            if (!cell.empty() && attachCard(target.back(), cell.back())) {
                return true;
            }
        }
        for (const Region& cards : columns) {
            if (&cards == &target || cards.empty()) {
                continue;
            }
            const std::size_t run = std::max<std::size_t>(suitRunLength(cards, moveCardNum()), 1);
            for (std::size_t length = 1; length <= run; ++length) {
                if (attachCard(target.back(), cards[cards.size() - length])) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace table
