/*
 * Folds two window flags into one background state and reports a change only when that combined
 * state flips.
 */
#include "hosts/desktop/BackgroundTracker.h"

namespace hosts {

BackgroundTracker::Change BackgroundTracker::update(bool minimised, bool focused) {
    bool wasBackground = inBackground();
    minimised_ = minimised;
    focused_ = focused;
    if (wasBackground == inBackground()) {
        return Change::None;
    }
    return wasBackground ? Change::ToForeground : Change::ToBackground;
}

} // namespace hosts
