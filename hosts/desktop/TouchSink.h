#pragma once

#include "engine/base/Geometry.h"

namespace hosts {

// Where the desktop's touches go, in window points (y up): the Director's touch dispatcher in
// the program, a recorder in tests.
class TouchSink {
public:
    virtual ~TouchSink() = default;
    virtual void touchBegan(int id, engine::Point location) = 0;
    virtual void touchMoved(int id, engine::Point location) = 0;
    virtual void touchEnded(int id, engine::Point location) = 0;
    virtual void touchCancelled(int id, engine::Point location) = 0;
};

} // namespace hosts
