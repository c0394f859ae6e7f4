// PokerCard: construction, per-frame movement, touch box, textures and animations. The text
// form and the sequence tests are in PokerCardText.cpp.
#include "game/cards/PokerCard.h"

#include "game/cards/TableContext.h"

#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cmath>

namespace {

// Fills frontTexture until settexType or getPreciseTexture finds a picture, so it is not null
// after construction.
engine::RefPtr<engine::Texture> emptyTexture() {
    return engine::makeRef<engine::Texture>(0, 0, std::vector<std::uint8_t>{});
}

const char* maskPictureName(TexureType type) {
    switch (type) {
    case TexureTypeStack:
        return "play_card1_frontmask_normal";
    case TexureTypeTrans:
        return "play_card2_frontmask_normal";
    default:
        return "play_card_frontmask_normal";
    }
}

} // namespace

// Only position is taken from at; targetPosition keeps its default, so the card counts as moving
// until the two agree.
PokerCard::PokerCard(engine::RefPtr<engine::Texture> back, engine::Point at)
    : frontTexture(emptyTexture()), backTexture(std::move(back)), position(at) {
    const PWKConfig& config = currentConfig();
    baseScale = tableViewScale();
    selectScale = baseScale;
    cardSprite = engine::makeRef<engine::Sprite>(backTexture);
    scale = config.getscale();
    scaleAnimationSpeed = config.getcardScaleAnimationSpeed();
    card_SelectScaleTime = config.getcard_SelectScaleTime();
    card_FlipTime = config.getcard_FlipTime();
    card_highlightScaleTime = config.getcard_highlightScaleTime();
    cardSprite->setScale(baseScale);
}

// The sprite may outlive the card on the table layer: its actions call back into the card, so
// they end with it.
PokerCard::~PokerCard() {
    cardSprite->stopAllActions();
}

// A fixed distance per frame, whatever the frame time; the step that would overshoot lands
// exactly on the target.
void PokerCard::update(float) {
    // Also keeps the division by distance below away from 0.
    if (position == targetPosition) {
        return;
    }
    switchSelfToFront();
    engine::Point delta = targetPosition - position;
    float distance = std::hypot(delta.x, delta.y);
    // With speed 10 and baseScale 2 the step is 30; a target 100 away is reached in four frames:
    // 30, 60, 90, 100.
    float step = currentConfig().getcardMoveSpeed() * baseScale * 1.5f;
    position = position + delta * (step / distance);
    if (step > distance) {
        position = targetPosition;
    }
}

void PokerCard::draw(float) {
    cardSprite->setPosition(position);
}

bool PokerCard::isCardMoving() const {
    return !(position == targetPosition);
}

void PokerCard::switchSelfToFront() {
    engine::Node* parent = cardSprite->parent();
    if (!parent) {
        return;
    }
    // The card's own sprite is among the children, so raising the highest one again lifts it
    // further, say from 60 to 120.
    int z = 0;
    for (const auto& child : parent->children()) {
        z = std::max(z, child->zOrder());
    }
    cardSprite->setScale(baseScale);
    parent->reorderChild(cardSprite.get(), z + 60);
}

void PokerCard::setposition(engine::Point p) {
    targetPosition = p;
    position = p;
    cardSprite->setPosition(p);
    switchSelfToFront();
}

// The edges follow selectScale, not the sprite's current scale, so the enlargement of a selected
// card does not widen its touch box. Width 60, selectScale 2 and x 100 give edges at 40 and 160.
float PokerCard::left() const {
    return position.x - currentConfig().getcardWidth() * selectScale / 2;
}
float PokerCard::right() const {
    return position.x + currentConfig().getcardWidth() * selectScale / 2;
}
float PokerCard::top() const {
    return position.y + currentConfig().getcardHeight() * selectScale / 2;
}
float PokerCard::bottom() const {
    return position.y - currentConfig().getcardHeight() * selectScale / 2;
}

engine::Rect PokerCard::placeBox() const {
    float width = right() - left();
    float height = top() - bottom();
    return {targetPosition.x - width / 2, targetPosition.y - height / 2, width, height};
}

bool PokerCard::isCollision(engine::Point p) const {
    return p.x > left() && p.y > bottom() && p.x < right() && p.y < top();
}

// Fetches a face without recording the type in texType or touching the sprite; changeTexture has
// to follow for it to show.
engine::RefPtr<engine::Texture> PokerCard::getPreciseTexture(TexureType type) {
    auto texture = PWKResourceManager::defaultResourceManager()->getPokerCardTexture(
        cardSuit, cardValue, type);
    // A face that cannot be had leaves the previous one in place.
    if (texture) {
        setfrontTexture(texture);
    }
    return frontTexture;
}

void PokerCard::showTexture(engine::Texture* texture) {
    cardSprite->setTexture(engine::RefPtr<engine::Texture>(texture));
    // Set along with the picture because pictures may differ in size; null gives an empty
    // rectangle.
    cardSprite->setTextureRect(
        engine::Rect(engine::Point{}, texture ? texture->pixelSize() : engine::Size{}));
}

void PokerCard::changeTexture() {
    showTexture(isShow ? frontTexture.get() : backTexture.get());
    cardSprite->setScale(baseScale);
}

void PokerCard::settexType(TexureType type) {
    TexureType old = texType;
    texType = type;
    // An unchanged type fetches nothing; fitToView resets texType to get past this.
    if (type == old) {
        return;
    }
    auto wanted = PWKResourceManager::defaultResourceManager()->getPokerCardTexture(
        cardSuit, cardValue, type);
    // Without a picture the new type stays recorded and the sprite keeps what it showed.
    if (wanted) {
        setfrontTexture(wanted);
        showTexture(wanted.get());
    }
}

// A call during a flip is dropped: the flip already under way decides the face.
void PokerCard::setisShow(bool flag) {
    if (isFlipping) {
        return;
    }
    bool old = isShow;
    // getisShow gives the new face from here on, while the flip changes the sprite's picture only
    // halfway through.
    isShow = flag;
    if (old != flag) {
        isFlipping = true;
        cardFlip();
    }
}

// Narrow to a line, change the face, widen again; isFlipping holds for the whole time.
void PokerCard::cardFlip() {
    float half = card_FlipTime / 2;
    // With card_FlipTime 0.4 the face changes at 0.2, and setisShow is heeded again at 0.4.
    cardSprite->runAction(engine::sequence({
        engine::scaleTo(half, 0, baseScale),
        engine::callFunc([this] { changeTexture(); }),
        engine::scaleTo(half, baseScale, baseScale),
        engine::callFunc([this] { flippingisNo(); }),
    }));
}

void PokerCard::fitToView(engine::RefPtr<engine::Texture> back) {
    // This also drops the callback that would have cleared isFlipping, so the flag is cleared by
    // hand; left set, it would make setisShow ignore later calls.
    cardSprite->stopAllActions();
    isFlipping = false;
    baseScale = tableViewScale();
    selectScale = baseScale;
    backTexture = std::move(back);
    TexureType type = texType;
    texType = TexureTypeNone;
    settexType(type);
    // settexType puts the front picture on the sprite; this brings back the right side for a
    // face-down card.
    changeTexture();
    if (isSelected) {
        cardSprite->setScale(baseScale * 1.2f);
    }
    // The pulse ended with stopAllActions; this starts it anew around the new baseScale.
    if (isHighLight) {
        setisHighLight(true);
    }
}

void PokerCard::jumpToTarget() {
    position = targetPosition;
    cardSprite->setPosition(position);
}

void PokerCard::setisSelected(bool flag) {
    isSelected = flag;
    // Measured from baseScale, so selecting twice does not compound: with baseScale 2 both calls
    // aim at 2.4.
    cardSprite->runAction(
        engine::scaleTo(card_SelectScaleTime, flag ? baseScale * 1.2f : baseScale));
}

void PokerCard::setisHighLight(bool flag) {
    isHighLight = flag;
    // Stopped by tag before a new one starts, so pulses do not pile up and the sprite's other
    // actions go on.
    cardSprite->stopActionByTag(highlightActionTag);
    if (!flag) {
        cardSprite->setScale(baseScale);
        return;
    }
    float half = card_highlightScaleTime / 2;
    // The pulse is finite: with card_highlightScaleTime 0.5 it ends after 500 seconds, while
    // isHighLight stays true.
    auto pulse = engine::repeat(engine::sequence({engine::scaleTo(half, baseScale * 1.2f),
                                                  engine::scaleTo(half, baseScale)}),
                                1000);
    pulse->setTag(highlightActionTag);
    cardSprite->runAction(pulse);
}

void PokerCard::setisDark(bool flag) {
    isDark = flag;
    engine::Node* mask = cardSprite->getChildByTag(darkMaskTag);
    if (!flag) {
        if (mask) {
            cardSprite->removeChild(mask);
        }
        return;
    }
    const std::string* file =
        PWKResourceManager::defaultResourceManager()->getImageName(maskPictureName(texType));
    // A mask already there is kept, even if texType has changed since it was made. Without a mask
    // picture isDark is still true, but nothing is drawn over the card.
    if (mask || !file) {
        return;
    }
    auto picture = engine::Sprite::createWithFile(engine::FileUtils::fullPathForName(*file));
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    cardSprite->addChild(picture, 1, darkMaskTag);
}
