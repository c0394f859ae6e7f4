#pragma once

namespace hosts {

// What the desktop loop knows when it decides how long to wait before its next frame.
struct FrameSpacingInputs {
    double interval = 1.0 / 60;
    // The Director's answer (Director::secondsUntilDue): 0 when it cannot say.
    double secondsUntilDue = 0;
    // Frames in a row that changed nothing.
    int unchangedFrames = 0;
    // Whether an event ends the wait (FramePacer::waitsForEvents).
    bool waitsForEvents = false;
};

// The wait before the next frame, in frame intervals. Frames run at every interval while the
// picture changes. After two frames that changed nothing the picture is at rest and frames
// come further apart. Where no event ends the wait, three intervals: the first input after a
// rest waits up to that long. Where one does, input is seen at once, so the loop sleeps until
// the Director next has something to do (a little past it, and at most a second, for what
// changes outside its scheduler, such as the window's title), and six intervals at rest when
// it cannot say.
int frameSpacing(const FrameSpacingInputs& now);

} // namespace hosts
