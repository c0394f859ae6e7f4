#pragma once

class ScrollLayer;

// What a scrolling view tells an observer; nothing in the game observes one yet, the view
// keeps the hooks for screens that will.
class ScrollLayerDelegate {
public:
    virtual ~ScrollLayerDelegate() = default;
    // An animated scroll (a flick or a spring-back) is about to run.
    virtual void scrollLayerScrollingStarted(ScrollLayer* view) = 0;
    virtual void scrollLayerScrollingEnded(ScrollLayer* view) = 0;
    // The content moved under the finger.
    virtual void scrollLayerDidScroll(ScrollLayer* view) = 0;
    // The content was inside its limits already and was left in place.
    virtual void scrollLayerDidSettle(ScrollLayer* view) = 0;
};
