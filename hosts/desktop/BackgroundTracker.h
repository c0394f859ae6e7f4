#pragma once

namespace hosts {

// Decides when the desktop program goes to the background and comes back: it is in the
// background while its window is minimised or has lost the keyboard focus, and each change
// is reported once, however the window's events pair up (focus lost then minimised, restored
// then focus gained, ...).
class BackgroundTracker {
public:
    enum class Change { None, ToBackground, ToForeground };

    Change minimised() { return update(true, focused_); }
    Change restored() { return update(false, focused_); }
    Change focusLost() { return update(minimised_, false); }
    Change focusGained() { return update(minimised_, true); }

    bool inBackground() const { return minimised_ || !focused_; }

private:
    Change update(bool minimised, bool focused);

    bool minimised_ = false;
    bool focused_ = true;
};

} // namespace hosts
