#pragma once

#include "engine/input/Touch.h"

namespace hosts {

// Where the desktop's touch events go, each with every finger that changed in it, in window
// points (y up): the Director's touch dispatcher in the program, a recorder in tests.
class TouchSink {
public:
    virtual ~TouchSink() = default;
    virtual void touchesBegan(const engine::TouchPoints& touches) = 0;
    virtual void touchesMoved(const engine::TouchPoints& touches) = 0;
    virtual void touchesEnded(const engine::TouchPoints& touches) = 0;
    virtual void touchesCancelled(const engine::TouchPoints& touches) = 0;
};

} // namespace hosts
