/*
 * Keeps an ordered list of cards as one area of the table, with its drawing, hit testing and
 * saving as text. Adding cards, or removing a list of them, sets isDirty and calls layout; IsDirty
 * later clears the flag once no card is dirty. While a card is dirty, update holds back the whole
 * region. The toString method writes the cards in list order, separated by commas, and load
 * rebuilds the list from such text.
 */
#include "game/cards/DrawableRegion.h"

#include <algorithm>
#include <cmath>

namespace {
// Limits are whole points, cut towards zero; a limit beyond int is held at its end.
int truncatedLimit(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The upper end is the largest float below 2^31, because the greatest int would round up to
    // 2^31 and overflow the cast. So 12.9 gives 12 and -3.7 gives -3.
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0f, 2147483520.0f));
}
} // namespace

DrawableRegion::DrawableRegion(CardList* cards, int index, float left, float right, float maxRight,
                               float top, float bottom, float minBottom)
    : CommonRegion(left, right, top, bottom), minBottom(truncatedLimit(minBottom)),
      cardList(cards ? engine::RefPtr<CardList>(cards) : engine::makeRef<CardList>()),
      regionIndex(index), maxRight(truncatedLimit(maxRight)) {}

DrawableRegion::DrawableRegion(CardList* cards, int index)
    : DrawableRegion(cards, index, 0, 0, 0, 0, 0, 0) {}

void DrawableRegion::addCard(PokerCard* card) {
    if (cardList->contains(card)) {
        return;
    }
    if (PokerCard* top = cardList->last()) {
        top->setisSelected(false);
    }
    cardList->add(card);
    isDirty = true;
    layout();
}

// The list is walked as it was when the call began, whichever list it is.
void DrawableRegion::addCards(CardList* cards) {
    CardList snapshot(*cards);
    for (const auto& card : snapshot) {
        DrawableRegion::addCard(card.get());
    }
}

void DrawableRegion::removeCard(PokerCard* card) {
    // This neither marks the region dirty nor lays it out; removeCards does both once, after its
    // loop.
    cardList->remove(card);
}

void DrawableRegion::removeCards(CardList* cards) {
    // The copy keeps the loop valid when the argument is this region's own list, and its
    // references keep the cards alive until the end.
    CardList snapshot(*cards);
    for (std::size_t i = snapshot.count(); i-- > 0;) {
        DrawableRegion::removeCard(snapshot.at(i));
    }
    isDirty = true;
    layout();
}

void DrawableRegion::update(float dt) {
    for (const auto& card : *cardList) {
        if (card->getisDirty()) {
            return;
        }
    }
    for (const auto& card : *cardList) {
        card->update(dt);
    }
}

void DrawableRegion::draw(float dt) {
    for (const auto& card : *cardList) {
        card->draw(dt);
    }
}

bool DrawableRegion::checkCardsMoving() const {
    return std::any_of(cardList->begin(), cardList->end(),
                       [](const auto& card) { return card->isCardMoving(); });
}

bool DrawableRegion::isCollision(engine::Point p) {
    // The test widens the stored edges to take in the cards, and they stay widened for later
    // calls.
    for (const auto& card : *cardList) {
        engine::Rect place = card->placeBox();
        left = std::min(left, place.minX());
        right = std::max(right, place.maxX());
        top = std::max(top, place.maxY());
        bottom = std::min(bottom, place.minY());
    }
    // The limits win over the cards: with maxRight 300, a card reaching 340 leaves right at 300.
    right = std::min(right, static_cast<float>(maxRight));
    bottom = std::max(bottom, static_cast<float>(minBottom));
    return CommonRegion::isCollision(p);
}

bool DrawableRegion::IsDirty() {
    // Once the flag is false the cards are not examined, so a card that turns dirty later goes
    // unnoticed here until isDirty is set again.
    if (isDirty) {
        checkDirty();
    }
    return isDirty;
}

void DrawableRegion::checkDirty() {
    isDirty = std::any_of(cardList->begin(), cardList->end(),
                          [](const auto& card) { return card->getisDirty(); });
}

std::string DrawableRegion::toString() const {
    std::string text;
    for (const auto& card : *cardList) {
        if (!text.empty()) {
            text += ',';
        }
        text += card->toString();
    }
    return text;
}

bool DrawableRegion::load(CardList* allCards, const std::string& text) {
    cardList->removeAll();
    for (const std::string& piece : PokerCard::componentByChar(text.c_str(), ',')) {
        // The search runs from the back and takes the first match. A piece that matches no card is
        // skipped, and the result is still true.
        for (std::size_t i = allCards->count(); i-- > 0;) {
            PokerCard* card = allCards->at(i);
            if (card->equels(piece)) {
                // The card's state is restored before addCard, which already calls layout.
                card->set(piece);
                DrawableRegion::addCard(card);
                break;
            }
        }
    }
    // When no piece matched, addCard never ran, and this is the only layout of the emptied region.
    layout();
    return true;
}
