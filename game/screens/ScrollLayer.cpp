/*
 * Shows a content layer through a smaller view and lets one finger at a time drag or flick it.
 * touchBegan claims the finger, touchMoved shifts the content freely, even past its edges, and the
 * end of the touch leads to constraintContent, at once or after a flick has run out. That method
 * leaves the content where it is or has runSettle glide it back to the nearest allowed place. The
 * delegate hears of these stages, and a timer keeps the two indicator bars in step with the
 * content.
 */
#include "game/screens/ScrollLayer.h"

#include "engine/actions/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/time/Clock.h"

#include <cmath>
#include <limits>

namespace {

constexpr engine::Colour4 contentColour{128, 128, 128, 255};
constexpr engine::Colour4 indicatorColour{50, 50, 50, 180};
constexpr const char* indicatorTimer = "indicators";

// The part of the content that the view shows, as a bar's length: longer than the view when
// the content is shorter. Content with no size yet has no such part: the bar fills the view.
float barLength(float view, float content) {
    // A view of 300 on content of 1200 shows a quarter of it, so the bar is 300 * 300 / 1200 = 75
    // long.
    return content > 0 ? view * view / content : view;
}

} // namespace

ScrollLayer::ScrollLayer(engine::Rect rect) : engine::ColourLayer({0, 0, 0, 0}, rect.size) {
    setTouchEnabled(true);
    setKeysEnabled(true);
    setContentSize(rect.size);
    setPosition(rect.origin);
    float w = rect.size.width;
    float h = rect.size.height;

    contentLayer = engine::makeRef<engine::ColourLayer>(contentColour, rect.size);
    // Anchored at its top middle, the content keeps its top edge in place when its height changes
    // and grows downwards. The position's y is therefore the content's top edge, which
    // constraintContent and updateIndicators count on.
    contentLayer->setAnchorPoint({0.5f, 1});
    contentLayer->setIgnoresAnchorForPosition(false);
    contentLayer->setPosition(w / 2, h);
    addChild(contentLayer);

    verticalScrollIndicator =
        engine::makeRef<engine::ColourLayer>(indicatorColour, engine::Size{indicatorThickness, h});
    verticalScrollIndicator->setIgnoresAnchorForPosition(false);
    verticalScrollIndicator->setPosition(w - indicatorThickness / 2, h / 2);
    addChild(verticalScrollIndicator);
    horizontalScrollIndicator =
        engine::makeRef<engine::ColourLayer>(indicatorColour, engine::Size{w, indicatorThickness});
    horizontalScrollIndicator->setIgnoresAnchorForPosition(false);
    horizontalScrollIndicator->setPosition(w / 2, indicatorThickness / 2);
    addChild(horizontalScrollIndicator);
    // Computed each frame, drawn in the next. The content moves only in frames (a finger, a
    // key, an action), so the timer rests while the indicators show where it is.
    schedule(indicatorTimer, [this](float) { updateIndicators(); });
    setTimerRest(indicatorTimer, [this] {
        // Infinite while the recorded view equals the present one, zero as soon as any part of it
        // differs.
        return indicated == indicatedViewNow() ? std::numeric_limits<double>::infinity() : 0.0;
    });
}

ScrollLayer::~ScrollLayer() {
    removeAllChildren();
}

// The content's position is not corrected here; it stays until constraintContent next runs. The
// bars are brought up to date at once.
void ScrollLayer::setContentLayerSize(engine::Size size) {
    contentLayer->setContentSize(size);
    updateIndicators();
}

void ScrollLayer::registerWithTouchDispatcher() {
    if (engine::Director* director = engine::Director::current()) {
        director->touchDispatcher().addTargeted(this, this, touchPriority, false);
    }
}

bool ScrollLayer::touchBegan(engine::Touch& touch) {
    // A second finger is refused while one is tracked, so the start point and time belong to a
    // single touch.
    if (touchDispatch || isTracking) {
        return false;
    }
    engine::Point local = convertToNodeSpace(touch.location);
    if (!engine::Rect({0, 0}, contentSize()).contains(local)) {
        return false;
    }
    trackedTouch = touch.id;
    isTracking = true;
    lastTouchPoint = touch.location;
    touchStartPoint = touch.location;
    // Catches content that is still gliding. The callback at the end of the stopped sequence does
    // not run either, so the end of this touch has to check the bounds again.
    contentLayer->stopAllActions();
    touchStartTime = engine::Clock::current().monotonicMs();
    isTouch = true;
    return true;
}

// Only one lock applies, the vertical first.
engine::Point ScrollLayer::lockedStep(engine::Point step) const {
    if (lockVertical) {
        step.y = 0;
    } else if (lockHorizontal) {
        step.x = 0;
    }
    return step;
}

void ScrollLayer::touchMoved(engine::Touch& touch) {
    if (!isTracking || touch.id != trackedTouch) {
        return;
    }
    isTouch = true;
    engine::Point step = lockedStep(touch.location - lastTouchPoint);
    // No bounds are applied during the drag; content pulled past an edge goes back when the finger
    // lifts.
    contentLayer->setPosition(contentLayer->position() + step);
    isScrolling = true;
    lastTouchPoint = touch.location;
    if (scrollDelegate) {
        scrollDelegate->scrollLayerDidScroll(this);
    }
}

// A touch of no measurable length has no speed, so it never flicks.
void ScrollLayer::touchEnded(engine::Touch& touch) {
    if (!isTracking || touch.id != trackedTouch) {
        return;
    }
    isTracking = false;
    engine::Point whole = touch.location - touchStartPoint;
    // Measured over the whole touch and before any lock, so 300 units in 200 ms is a speed of 1.5
    // per ms, even along a locked axis.
    float distance = std::hypot(whole.x, whole.y);
    std::int64_t elapsedMs = engine::Clock::current().monotonicMs() - touchStartTime;
    bool flick = elapsedMs > 0 && distance / static_cast<float>(elapsedMs) >= flickSpeed;
    if (flick) {
        contentLayer->stopAllActions();
        if (scrollDelegate) {
            scrollDelegate->scrollLayerScrollingStarted(this);
        }
        float seconds = static_cast<float>(elapsedMs) / 1000;
        // The flick repeats the finger's whole way in the same time, with the locked axis taken
        // out. It may carry the content past an edge, so the bounds are checked when it has run
        // out.
        contentLayer->runAction(
            engine::sequence({engine::easeOut(engine::moveBy(seconds, lockedStep(whole)), easeRate),
                              engine::callFunc([this] { constraintContent(); })}));
        isScrolling = true;
    } else {
        constraintContent();
    }
    isTouch = false;
    lastTouchPoint = {0, 0};
}

// A cancelled touch never flicks, but the content may already have been dragged past an edge and
// must still be brought back.
void ScrollLayer::touchCancelled(engine::Touch& touch) {
    if (!isTracking || touch.id != trackedTouch) {
        return;
    }
    isTracking = false;
    isTouch = false;
    constraintContent();
    lastTouchPoint = {0, 0};
}

// The first test of each axis wins, so content narrower or shorter than the view rests with
// its left edge, or its bottom edge, on the view's.
void ScrollLayer::constraintContent() {
    engine::Size view = contentSize();
    engine::Size content = contentLayer->contentSize();
    engine::Point at = contentLayer->position();
    float anchorY = contentLayer->anchorPoint().y;
    engine::Point target = at;
    if (at.x > content.width / 2) {
        target.x = content.width / 2;
    } else if (at.x < view.width - content.width / 2) {
        target.x = view.width - content.width / 2;
    }
    if (at.y > content.height * anchorY) {
        target.y = content.height * anchorY;
    } else if (at.y < view.height) {
        target.y = view.height;
    }
    // Content out of bounds glides back and ends in scrollingEnd; content within them settles at
    // once. So a flick that stops inside reports scrollLayerDidSettle, and one that passes an edge
    // reports scrollLayerScrollingEnded.
    if (target != at) {
        runSettle(target);
        return;
    }
    contentLayer->setPosition(target);
    if (scrollDelegate) {
        scrollDelegate->scrollLayerDidSettle(this);
    }
}

void ScrollLayer::runSettle(engine::Point target) {
    // Two actions moving the content at once would pull against each other, so the old one goes
    // first.
    contentLayer->stopAllActions();
    if (scrollDelegate) {
        scrollDelegate->scrollLayerScrollingStarted(this);
    }
    contentLayer->runAction(
        engine::sequence({engine::easeOut(engine::moveTo(settleTime, target), easeRate),
                          engine::callFunc([this] { scrollingEnd(); })}));
}

void ScrollLayer::scrollingEnd() {
    contentLayer->stopAllActions();
    isScrolling = false;
    if (scrollDelegate) {
        scrollDelegate->scrollLayerScrollingEnded(this);
    }
}

// Holds each value that the bars are computed from. A new input to updateIndicators must be added
// here too, or the timer would rest while the bars are out of date.
ScrollLayer::IndicatedView ScrollLayer::indicatedViewNow() const {
    return {contentSize(), contentLayer->contentSize(), contentLayer->position(),
            showsHorizontalScrollIndicator, showsVerticalScrollIndicator};
}

// The vertical bar runs down the view as the content moves up.
void ScrollLayer::updateIndicators() {
    // Recorded on a direct call as well, so that after setContentLayerSize the timer finds nothing
    // left to do.
    indicated = indicatedViewNow();
    horizontalScrollIndicator->setVisible(showsHorizontalScrollIndicator);
    verticalScrollIndicator->setVisible(showsVerticalScrollIndicator);
    engine::Size view = contentSize();
    engine::Size content = contentLayer->contentSize();
    engine::Point at = contentLayer->position();
    if (showsVerticalScrollIndicator && view.height > 0) {
        float length = barLength(view.height, content.height);
        // With a view of 300, content of 1200 and a bar of 75, y = 300 gives offset 0 and a bar
        // middle of 262.5, at the top; y = 1200 gives offset 225 and a middle of 37.5, at the
        // bottom.
        float offset = (at.y - view.height) * length / view.height;
        verticalScrollIndicator->setContentSize({indicatorThickness, length});
        verticalScrollIndicator->setPosition(verticalScrollIndicator->position().x,
                                             view.height - offset - length / 2);
    }
    if (showsHorizontalScrollIndicator && view.width > 0) {
        float length = barLength(view.width, content.width);
        // Here x is the content's middle, not an edge. With a view of 200, content of 800 and a
        // bar of 50, x = 400 (left edges together) puts the bar's middle at 25, and x = -200
        // (right edges together) puts it at 175.
        float offset = (at.x - view.width) * length / view.width;
        horizontalScrollIndicator->setContentSize({length, indicatorThickness});
        horizontalScrollIndicator->setPosition(-offset + view.width / 2 - length / 2,
                                               horizontalScrollIndicator->position().y);
    }
}

void ScrollLayer::visit(engine::Canvas& canvas, const engine::Affine& parentToWorld) const {
    if (!clipsToBounds || !isVisible()) {
        engine::ColourLayer::visit(canvas, parentToWorld);
        return;
    }
    engine::Affine toWorld = nodeToParentTransform().followedBy(parentToWorld);
    // The clip is given in world coordinates and therefore needs this node's own transform. The
    // base visit below still gets parentToWorld, as it does without clipping. The clip must be
    // popped after the children are drawn, or it would also cut what is drawn next.
    canvas.pushClip(toWorld.applyToRect(engine::Rect({0, 0}, contentSize())));
    engine::ColourLayer::visit(canvas, parentToWorld);
    canvas.popClip();
}
