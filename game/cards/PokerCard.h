#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "game/table/Suits.h"
#include "game/resources/PWKResourceManager.h"

#include <string>
#include <vector>

// A field with its getter and setter, spelt as the game names them.
// clang-format off
#define PWK_CARD_FIELD(Type, name)                                                                 \
    virtual Type get##name() const { return name; }                                                \
    virtual void set##name(Type value) { name = value; }
// clang-format on

// One of the 52 cards: identity, face, sprite, position and target, its small animations and
// its text form "suit_value_shown_index". Regions decide where it goes; the card glides there
// one fixed step per frame.
class PokerCard : public engine::RefCounted {
public:
    static constexpr int highlightActionTag = 10086;
    static constexpr int darkMaskTag = 10087;

    PokerCard(engine::RefPtr<engine::Texture> backTexture, engine::Point position);
    ~PokerCard() override;

    // One frame of movement towards the target; dt is not used.
    virtual void update(float dt);
    // Puts the sprite where the card is.
    void draw(float dt);
    bool isCardMoving() const;
    // Raises the sprite 60 above its highest sibling and drops any enlargement.
    void switchSelfToFront();
    engine::RefPtr<engine::Texture> getPreciseTexture(TexureType type);
    void changeTexture();
    void cardFlip();
    void flippingisNo() { isFlipping = false; }
    // After the window changed size: the card takes the view's new scale and its pictures
    // again, ends a flip or a highlight pulse made for the old scale, and keeps its face,
    // selection and highlight.
    void fitToView(engine::RefPtr<engine::Texture> back);
    // Lands on the target at once, keeping its place among its siblings.
    void jumpToTarget();

    // The touch box, of the column card size scaled by selectScale, around the position.
    float left() const;
    float right() const;
    float top() const;
    float bottom() const;
    bool isCollision(engine::Point p) const;
    // The touch box at the card's place (its target), wherever the card is drawn now: a card
    // that is dragged or still flying does not stretch its region's touch rectangle.
    engine::Rect placeBox() const;

    // Reads as its opposite: false exactly when other is one value higher than this card.
    bool isNextValue(const PokerCard* other) const;
    // Compares colours, not suits: true when both are red or both black, and for any suit
    // outside 0..3.
    bool isSameCardSuit(const PokerCard* other) const;

    std::string toString() const;
    bool set(const std::string& text);
    // Whether text names this card (suit, value and index); its face is not compared.
    bool equels(const std::string& text) const;
    // Splits at every separator; no pieces for an empty text, none after a final separator.
    static std::vector<std::string> componentByChar(const char* text, char separator);

    void loadContent() {}

    PWK_CARD_FIELD(bool, isDirty)
    virtual bool getisShow() const { return isShow; }
    virtual void setisShow(bool flag);
    virtual bool getisHighLight() const { return isHighLight; }
    virtual void setisHighLight(bool flag);
    virtual bool getisSelected() const { return isSelected; }
    virtual void setisSelected(bool flag);
    virtual bool getisDark() const { return isDark; }
    virtual void setisDark(bool flag);
    virtual engine::Sprite* getcardSprite() const { return cardSprite.get(); }
    virtual void setcardSprite(engine::RefPtr<engine::Sprite> sprite) { cardSprite = sprite; }
    virtual engine::Texture* getfrontTexture() const { return frontTexture.get(); }
    virtual void setfrontTexture(engine::RefPtr<engine::Texture> texture) {
        frontTexture = texture;
    }
    virtual engine::Texture* getbackTexture() const { return backTexture.get(); }
    virtual void setbackTexture(engine::RefPtr<engine::Texture> texture) { backTexture = texture; }
    virtual TexureType gettexType() const { return texType; }
    virtual void settexType(TexureType type);
    PWK_CARD_FIELD(int, iIndex)
    PWK_CARD_FIELD(int, cardValue)
    PWK_CARD_FIELD(int, cardSuit)
    PWK_CARD_FIELD(std::string, cardType)
    PWK_CARD_FIELD(float, speed)
    PWK_CARD_FIELD(float, scale)
    PWK_CARD_FIELD(float, selectScale)
    PWK_CARD_FIELD(float, scaleAnimationSpeed)
    PWK_CARD_FIELD(bool, isFlipping)
    PWK_CARD_FIELD(float, card_SelectScaleTime)
    PWK_CARD_FIELD(float, card_FlipTime)
    PWK_CARD_FIELD(float, card_highlightScaleTime)
    virtual engine::Point getposition() const { return position; }
    // Places the card at once, without gliding.
    virtual void setposition(engine::Point p);
    PWK_CARD_FIELD(engine::Point, targetPosition)
    PWK_CARD_FIELD(int, cardClass)

#undef PWK_CARD_FIELD

private:
    void showTexture(engine::Texture* texture);

    bool isDirty = false;
    bool isShow = false;
    bool isHighLight = false;
    bool isSelected = false;
    bool isDark = false;
    engine::RefPtr<engine::Sprite> cardSprite;
    engine::RefPtr<engine::Texture> frontTexture;
    engine::RefPtr<engine::Texture> backTexture;
    TexureType texType = TexureTypeNone;
    int iIndex = 0;
    int cardValue = 0;
    int cardSuit = SuitSpade;
    std::string cardType;
    float speed = 0;
    float scale = 1;
    float selectScale = 1;
    float scaleAnimationSpeed = 0;
    bool isFlipping = false;
    float card_SelectScaleTime = 0;
    float card_FlipTime = 0;
    float card_highlightScaleTime = 0;
    engine::Point position;
    engine::Point targetPosition;
    int cardClass = 1;
    // The sprite's normal scale: window height / 480.
    float baseScale = 1;
};
