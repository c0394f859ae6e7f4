#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/time/Clock.h"

namespace engine {

class Canvas;

// Runs the program's frames without a window: a Director of the given window size and a
// virtual clock installed for the driver's life. Each frame advances the clock by the
// Director's animation interval, runs the Director's main loop with that interval and, when a
// canvas is given, draws the running scene on it. Input is injected between frames.
class HeadlessDriver {
public:
    explicit HeadlessDriver(Size windowSizeInPoints, Canvas* canvas = nullptr);
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    Director& director() { return director_; }
    VirtualClock& clock() { return clock_; }
    void setCanvas(Canvas* canvas) { canvas_ = canvas; }

    void runFrames(int frames);
    // One frame `seconds` long, as after a host's rest.
    void runFrame(double seconds);
    // The time of that many frames passes on the clock and no frame runs: the Director, its
    // timers and actions stand still, as they do for a program in the background.
    void idleFrames(int frames);
    // As many frames as fit in the given time at the animation interval (at least one).
    void runSeconds(double seconds);

    void touchDown(Point location, int id = 0);
    void touchMove(Point location, int id = 0);
    void touchUp(Point location, int id = 0);
    void touchCancel(Point location, int id = 0);
    void backKey();

private:
    VirtualClock clock_;
    ScopedClock installed_{clock_};
    Director director_;
    Canvas* canvas_;
};

} // namespace engine
