// Which card may go where, and how many cards one move may carry.
#include "game/play/PWKPlayLayer.h"

namespace {

bool isRed(int suit) {
    return suit == SuitHeart || suit == SuitDiamond;
}

bool isBlack(int suit) {
    return suit == SuitSpade || suit == SuitClub;
}

} // namespace

// Suits outside 0..3 count as the same colour as anything.
bool PWKPlayLayer::suitIsSame(int a, int b) const {
    return !((isRed(a) && isBlack(b)) || (isBlack(a) && isRed(b)));
}

bool PWKPlayLayer::linkCard(const PokerCard* base, const PokerCard* card) const {
    return base && card && card->getcardSuit() == base->getcardSuit() &&
           card->getcardValue() == base->getcardValue() + 1;
}

bool PWKPlayLayer::attachCard(const PokerCard* base, const PokerCard* card) const {
    return base && card && base->getcardValue() == card->getcardValue() + 1 &&
           !suitIsSame(base->getcardSuit(), card->getcardSuit());
}

bool PWKPlayLayer::cardCanPutToStack(const PokerCard* card, PWKStackRegion* foundation) const {
    return card && foundation->getcardList()->empty() && card->getcardValue() == 1;
}

bool PWKPlayLayer::cardCanAddToStack(const PokerCard* card, PWKStackRegion* foundation) const {
    return card && !foundation->getcardList()->empty() &&
           linkCard(foundation->getcardList()->last(), card);
}

// Moves into empty columns are never proposed, nor a move from under one card to under an
// equal card of the same colour, which gains nothing.
bool PWKPlayLayer::cardCanAddToBuild(const PokerCard* above, const PokerCard* card,
                                     PWKBuildRegion* column) const {
    PokerCard* foot = column->getcardList()->last();
    if (!card || !foot) {
        return false;
    }
    if (foot->getcardValue() != card->getcardValue() + 1 ||
        suitIsSame(foot->getcardSuit(), card->getcardSuit())) {
        return false;
    }
    if (!above || above->getcardValue() != foot->getcardValue()) {
        return true;
    }
    return !suitIsSame(above->getcardSuit(), foot->getcardSuit());
}

// The run at the column's foot, at most getMoveCardNum() long, deepest card first; a lone
// card is no run.
engine::RefPtr<CardList> PWKPlayLayer::getSuitCardList(PWKBuildRegion* column) const {
    auto run = engine::makeRef<CardList>();
    CardList cards(*column->getcardList());
    int n = static_cast<int>(cards.count());
    if (n <= 1) {
        return run;
    }
    int m = getMoveCardNum();
    int lowest = m < n ? n - m : 0;
    run->add(cards.at(static_cast<std::size_t>(n - 1)));
    for (int i = n - 2; i >= lowest; --i) {
        PokerCard* upper = cards.at(static_cast<std::size_t>(i));
        PokerCard* lower = cards.at(static_cast<std::size_t>(i + 1));
        if (upper->getcardValue() != lower->getcardValue() + 1 ||
            suitIsSame(upper->getcardSuit(), lower->getcardSuit())) {
            break;
        }
        run->insertFront(upper);
    }
    return run;
}

int PWKPlayLayer::getMoveCardNum() const {
    int count = 1;
    for (const auto& column : buildRegionList) {
        count += column->getcardList()->empty() ? 1 : 0;
    }
    for (const auto& cell : transRegionList) {
        count += cell->getcardList()->empty() ? 1 : 0;
    }
    return count;
}

// Every move the player could make by the rules: a card up to a foundation, any card into an
// empty cell or column, or a card or any tail of a column's run onto a column's foot card.
bool PWKPlayLayer::hasLegalMove() const {
    bool anyCardOffFoundations = false;
    std::vector<PokerCard*> singles;
    for (const auto& cell : transRegionList) {
        if (PokerCard* card = cell->getcardList()->last()) {
            singles.push_back(card);
        }
    }
    for (const auto& column : buildRegionList) {
        if (PokerCard* card = column->getcardList()->last()) {
            singles.push_back(card);
        }
    }
    anyCardOffFoundations = !singles.empty();
    if (anyCardOffFoundations && getMoveCardNum() > 1) {
        return true;
    }
    for (PokerCard* card : singles) {
        for (const auto& foundation : stackRegionList) {
            if (cardCanPutToStack(card, foundation.get()) ||
                cardCanAddToStack(card, foundation.get())) {
                return true;
            }
        }
    }
    for (const auto& target : buildRegionList) {
        PokerCard* foot = target->getcardList()->last();
        for (const auto& cell : transRegionList) {
            if (attachCard(foot, cell->getcardList()->last())) {
                return true;
            }
        }
        for (const auto& source : buildRegionList) {
            if (source == target) {
                continue;
            }
            auto run = getSuitCardList(source.get());
            if (run->empty() && !source->getcardList()->empty()) {
                run->add(source->getcardList()->last());
            }
            for (const auto& card : *run) {
                if (attachCard(foot, card.get())) {
                    return true;
                }
            }
        }
    }
    return false;
}
