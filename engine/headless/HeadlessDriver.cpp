/*
 * Steps a Director and a virtual clock together, frame by frame, and passes touches and the back
 * key straight to the Director. The counted runs all end in runFrame, while idleFrames moves the
 * clock alone.
 */
#include "engine/headless/HeadlessDriver.h"

#include <algorithm>
#include <cmath>

namespace engine {

HeadlessDriver::HeadlessDriver(Size windowSizeInPoints, Canvas* canvas)
    : director_(windowSizeInPoints), canvas_(canvas) {}

void HeadlessDriver::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        runFrame(director_.animationInterval());
    }
}

void HeadlessDriver::runFrame(double seconds) {
    // The clock moves first, so code run by the main loop already reads this frame's time.
    clock_.advanceSeconds(seconds);
    director_.mainLoop(seconds);
    if (canvas_) {
        director_.drawScene(*canvas_);
    }
}

void HeadlessDriver::idleFrames(int frames) {
    clock_.advanceSeconds(frames * director_.animationInterval());
}

void HeadlessDriver::runSeconds(double seconds) {
    double interval = director_.animationInterval();
    // Rounds to the nearest whole frame: at an interval of 1/60, 0.04 seconds is 2.4 and gives 2
    // frames, and 0.005 is 0.3 and gives 0, raised to 1 below. An interval of zero would divide by
    // zero, so it counts as one frame.
    int frames = interval > 0 ? static_cast<int>(std::llround(seconds / interval)) : 1;
    runFrames(std::max(1, frames));
}

void HeadlessDriver::touchDown(Point location, int id) {
    director_.touchDispatcher().touchBegan(id, location);
}

void HeadlessDriver::touchMove(Point location, int id) {
    director_.touchDispatcher().touchMoved(id, location);
}

void HeadlessDriver::touchUp(Point location, int id) {
    director_.touchDispatcher().touchEnded(id, location);
}

void HeadlessDriver::touchCancel(Point location, int id) {
    director_.touchDispatcher().touchCancelled(id, location);
}

void HeadlessDriver::backKey() {
    director_.backKey();
}

} // namespace engine
