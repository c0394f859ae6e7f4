#pragma once

#include "game/screens/ScrollLayerDelegate.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/ColourLayer.h"

#include <cstdint>
#include <optional>

// A rectangular view onto a larger content layer: one finger drags the content, a fast flick
// carries it on by the gesture's own displacement over the gesture's own time, and released
// content springs back inside its limits. Drawing is clipped to the view; thin indicators run
// along its right and bottom edges.
//
// One gesture, touch by touch (the view tracks one touch at a time):
//   began inside, tracking none  -> taken, not swallowed; a running flick or spring-back stops
//   began outside, or tracking   -> not taken; it reaches the other handlers
//   moved (the tracked one)      -> the content follows by the finger's step, past the limits
//   ended, >= 0.6 points per ms  -> flick: move by the whole displacement, eased, then settle
//   ended slower, or in 0 ms     -> settle: 0.3 s back inside the limits, or stay put
//   cancelled                    -> settle
//
// The content layer is anchored at its top centre; with h the view's height and ch the
// content's, its anchor y stays within h (top of the content shown) to ch (its bottom shown).
// Content shorter than the view rests on the view's bottom edge.
//
// A computer's keys and wheel (ScrollLayerKeys.cpp) move the content as a drag of that length
// and its release would: at once, then settling back inside the limits when they passed one.
//   Up / Down              -> lineStep towards the top / the bottom of the content
//   Page Up / Page Down    -> the view's height less lineStep
//   wheel over the view    -> lineStep a notch, away from the user towards the top
// While a finger holds the content they are taken and do nothing.
class ScrollLayer : public engine::ColourLayer {
public:
    static constexpr float flickSpeed = 0.6f; // points per millisecond
    static constexpr float settleTime = 0.3f; // seconds
    static constexpr float easeRate = 3;
    static constexpr int touchPriority = -128;
    static constexpr float indicatorThickness = 4;
    static constexpr float lineStep = 40; // points

    explicit ScrollLayer(engine::Rect rect);
    ~ScrollLayer() override;

    virtual bool getIsTouch() const { return isTouch; }
    virtual void setIsTouch(bool value) { isTouch = value; }
    virtual bool getIsScrolling() const { return isScrolling; }
    virtual void setIsScrolling(bool value) { isScrolling = value; }
    virtual engine::ColourLayer* getVerticalScrollIndicator() const {
        return verticalScrollIndicator.get();
    }
    virtual void setVerticalScrollIndicator(engine::RefPtr<engine::ColourLayer> value) {
        verticalScrollIndicator = std::move(value);
    }
    virtual engine::ColourLayer* getHorizontalScrollIndicator() const {
        return horizontalScrollIndicator.get();
    }
    virtual void setHorizontalScrollIndicator(engine::RefPtr<engine::ColourLayer> value) {
        horizontalScrollIndicator = std::move(value);
    }
    // Borrowed: the observer outlives the view or unsets itself.
    virtual ScrollLayerDelegate* getScrollDelegate() const { return scrollDelegate; }
    virtual void setScrollDelegate(ScrollLayerDelegate* value) { scrollDelegate = value; }
    virtual engine::ColourLayer* getContentLayer() const { return contentLayer.get(); }
    virtual void setContentLayer(engine::RefPtr<engine::ColourLayer> value) {
        contentLayer = std::move(value);
    }
    virtual bool getClipsToBounds() const { return clipsToBounds; }
    virtual void setClipsToBounds(bool value) { clipsToBounds = value; }
    virtual bool getShowsHorizontalScrollIndicator() const {
        return showsHorizontalScrollIndicator;
    }
    virtual void setShowsHorizontalScrollIndicator(bool value) {
        showsHorizontalScrollIndicator = value;
    }
    virtual bool getShowsVerticalScrollIndicator() const { return showsVerticalScrollIndicator; }
    virtual void setShowsVerticalScrollIndicator(bool value) {
        showsVerticalScrollIndicator = value;
    }
    virtual bool getLockHorizontal() const { return lockHorizontal; }
    virtual void setLockHorizontal(bool value) { lockHorizontal = value; }
    virtual bool getLockVertical() const { return lockVertical; }
    virtual void setLockVertical(bool value) { lockVertical = value; }
    virtual bool getTouchDispatch() const { return touchDispatch; }
    virtual void setTouchDispatch(bool value) { touchDispatch = value; }

    void setContentLayerSize(engine::Size size);
    void constraintContent();
    void scrollingEnd();
    // The indicators' visibility, sizes and places for the content's current position.
    void updateIndicators();
    // What the keys and the wheel do: the content moved by `step`, as by a finger.
    void scrollBy(engine::Point step);

    bool keyPressed(const engine::KeyPress& press) override;
    bool wheelScrolled(engine::Point at, float steps) override;

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch& touch) override;
    void touchMoved(engine::Touch& touch) override;
    void touchEnded(engine::Touch& touch) override;
    void touchCancelled(engine::Touch& touch) override;
    void visit(engine::Canvas& canvas, const engine::Affine& parentToWorld) const override;

private:
    // What the indicators are worked out from.
    struct IndicatedView {
        engine::Size view;
        engine::Size content;
        engine::Point at;
        bool horizontal = false;
        bool vertical = false;
        friend bool operator==(const IndicatedView&, const IndicatedView&) = default;
    };
    IndicatedView indicatedViewNow() const;

    engine::Point lockedStep(engine::Point step) const;
    void runSettle(engine::Point target);

    int trackedTouch = 0;
    bool isTracking = false;
    engine::Point lastTouchPoint;
    engine::Point touchStartPoint;
    std::int64_t touchStartTime = 0;
    bool isTouch = false;
    bool isScrolling = false;
    engine::RefPtr<engine::ColourLayer> verticalScrollIndicator;
    engine::RefPtr<engine::ColourLayer> horizontalScrollIndicator;
    ScrollLayerDelegate* scrollDelegate = nullptr;
    engine::RefPtr<engine::ColourLayer> contentLayer;
    bool clipsToBounds = true;
    bool showsHorizontalScrollIndicator = true;
    bool showsVerticalScrollIndicator = true;
    bool lockHorizontal = false;
    bool lockVertical = false;
    bool touchDispatch = false;
    // What the indicators last showed; none before the first update.
    std::optional<IndicatedView> indicated;
};
