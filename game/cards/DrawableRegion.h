#pragma once

#include "engine/base/RefPtr.h"
#include "game/cards/CardList.h"
#include "game/cards/CommonRegion.h"
#include "game/cards/PokerCard.h"

#include <string>

// A region that holds cards: the ordered list (bottom-most first), the point where its first
// card lies, a touch rectangle that grows to cover its cards and never shrinks, and the text
// form: the cards' text forms joined by ",".
class DrawableRegion : public CommonRegion {
public:
    DrawableRegion(CardList* cards, int index, float left, float right, float maxRight, float top,
                   float bottom, float minBottom);
    DrawableRegion(CardList* cards, int index);
    DrawableRegion() : DrawableRegion(nullptr, 0) {}

    void addCard(PokerCard* card);
    void addCards(CardList* cards);
    void removeCard(PokerCard* card);
    void removeCards(CardList* cards);

    // One step of every card, unless one of them is marked dirty.
    virtual void update(float dt);
    void draw(float dt);
    virtual void layout() {}
    bool checkCardsMoving() const;

    // Grows the rectangle over the touch boxes of the cards' places (within maxRight and
    // minBottom), then tests the point strictly.
    bool isCollision(engine::Point p);

    bool IsDirty();
    void checkDirty();
    virtual bool getisDirty() const { return isDirty; }
    virtual void setisDirty(bool value) { isDirty = value; }

    std::string toString() const;
    // Refills the region from its text, matching cards of allCards; always true.
    bool load(CardList* allCards, const std::string& text);

    CardList* getcardList() const { return cardList.get(); }
    void setcardList(CardList* cards) { cardList = engine::RefPtr<CardList>(cards); }
    int getregionIndex() const { return regionIndex; }
    engine::Point getbasePosition() const { return basePosition; }
    void setbasePosition(engine::Point p) { basePosition = p; }
    int getminBottom() const { return minBottom; }
    int getmaxRight() const { return maxRight; }
    int getoperationRegion() const { return operationRegion; }
    void setoperationRegion(int value) { operationRegion = value; }

protected:
    int minBottom;
    engine::RefPtr<CardList> cardList;
    int regionIndex;
    engine::Point basePosition;
    bool isDirty = false;
    int maxRight;
    int operationRegion = 1;
};
