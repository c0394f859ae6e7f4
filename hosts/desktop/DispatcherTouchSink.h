#pragma once

#include "engine/input/TouchDispatcher.h"
#include "hosts/desktop/TouchSink.h"

namespace hosts {

// Hands the desktop's touches to the Director's dispatcher.
class DispatcherTouchSink : public TouchSink {
public:
    explicit DispatcherTouchSink(engine::TouchDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void touchBegan(int id, engine::Point p) override { dispatcher_.touchBegan(id, p); }
    void touchMoved(int id, engine::Point p) override { dispatcher_.touchMoved(id, p); }
    void touchEnded(int id, engine::Point p) override { dispatcher_.touchEnded(id, p); }
    void touchCancelled(int id, engine::Point p) override { dispatcher_.touchCancelled(id, p); }

private:
    engine::TouchDispatcher& dispatcher_;
};

} // namespace hosts
