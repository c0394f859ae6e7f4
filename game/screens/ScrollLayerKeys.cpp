// The scrolling view's keys and wheel: a drag of a fixed length and its release.
#include "game/screens/ScrollLayer.h"

// Passes the step through lockedStep, as the locks apply here too, and leaves the return inside
// the limits to constraintContent.
void ScrollLayer::scrollBy(engine::Point step) {
    if (isTracking) {
        return;
    }
    // A flick or spring-back still running would go on moving the content after this step, so it
    // stops before the position is read.
    contentLayer->stopAllActions();
    contentLayer->setPosition(contentLayer->position() + lockedStep(step));
    isScrolling = true;
    if (scrollDelegate) {
        scrollDelegate->scrollLayerDidScroll(this);
    }
    constraintContent();
}

// Content moving up shows what lies further down it.
bool ScrollLayer::keyPressed(const engine::KeyPress& press) {
    if (press.command || !isVisible()) {
        return false;
    }
    // A view 300 points high pages by 260, so a strip of 40 points stays in sight.
    float page = contentSize().height - lineStep;
    switch (press.key) {
    case engine::Key::Up:
        scrollBy({0, -lineStep});
        return true;
    case engine::Key::Down:
        scrollBy({0, lineStep});
        return true;
    case engine::Key::PageUp:
        scrollBy({0, -page});
        return true;
    case engine::Key::PageDown:
        scrollBy({0, page});
        return true;
    default:
        return false;
    }
}

bool ScrollLayer::wheelScrolled(engine::Point at, float steps) {
    // The rectangle below starts at the view's own origin, so the point must be brought into that
    // space first.
    engine::Point local = convertToNodeSpace(at);
    if (!isVisible() || !engine::Rect({0, 0}, contentSize()).contains(local)) {
        return false;
    }
    scrollBy({0, -steps * lineStep});
    return true;
}
