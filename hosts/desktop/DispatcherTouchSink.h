/*
 * Forwards each of the four touch phases straight to the dispatcher with its whole group of
 * touches, storing and changing nothing on the way.
 */
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "hosts/desktop/TouchSink.h"

namespace hosts {

// Hands the desktop's touch events to the Director's dispatcher.
class DispatcherTouchSink : public TouchSink {
public:
    explicit DispatcherTouchSink(engine::TouchDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void touchesBegan(const engine::TouchPoints& t) override { dispatcher_.touchesBegan(t); }
    void touchesMoved(const engine::TouchPoints& t) override { dispatcher_.touchesMoved(t); }
    void touchesEnded(const engine::TouchPoints& t) override { dispatcher_.touchesEnded(t); }
    void touchesCancelled(const engine::TouchPoints& t) override {
        dispatcher_.touchesCancelled(t);
    }

private:
    // Held by reference, so the dispatcher must outlive this sink.
    engine::TouchDispatcher& dispatcher_;
};

} // namespace hosts
