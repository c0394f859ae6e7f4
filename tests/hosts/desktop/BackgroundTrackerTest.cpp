/*
 * Checks how window events become moves to the background and back. A desktop may send both a
 * focus and a minimise event for one action, or only one of them, and the tracker must report one
 * change either way. Each case feeds named events to a fresh tracker and compares its answers, one
 * for each event.
 */
#include "hosts/desktop/BackgroundTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hosts {
namespace {

using Change = BackgroundTracker::Change;

struct Sequence {
    // Becomes part of the test's name through the lambda at the end, so it must be made of
    // letters, digits or underscores.
    const char* name;
    std::vector<std::string> events;
    std::vector<Change> changes;
};

void PrintTo(const Sequence& c, std::ostream* os) {
    *os << c.name;
}

class BackgroundSequence : public testing::TestWithParam<Sequence> {};

TEST_P(BackgroundSequence, ReportsEachChangeOnce) {
    BackgroundTracker tracker;
    std::vector<Change> changes;
    for (const std::string& event : GetParam().events) {
        if (event == "minimised") {
            changes.push_back(tracker.minimised());
        } else if (event == "restored") {
            changes.push_back(tracker.restored());
        } else if (event == "focusLost") {
            changes.push_back(tracker.focusLost());
        } else {
            // Takes focusGained and any other text, so a misspelt event name would pass as focus
            // gained.
            changes.push_back(tracker.focusGained());
        }
    }
    EXPECT_EQ(changes, GetParam().changes);
}

constexpr Change kNone = Change::None;
constexpr Change kBack = Change::ToBackground;
constexpr Change kFore = Change::ToForeground;

// In the first case the lost focus already reports the background, so minimising adds nothing, and
// restoring must wait for the focus. Where no focus event came at all, restoring alone brings the
// game back.
INSTANTIATE_TEST_SUITE_P(
    Windows, BackgroundSequence,
    testing::Values(
        Sequence{"MinimiseAndRestore",
                 {"focusLost", "minimised", "restored", "focusGained"},
                 {kBack, kNone, kNone, kFore}},
        Sequence{"MinimiseWithoutFocusEvents", {"minimised", "restored"}, {kBack, kFore}},
        Sequence{"AnotherWindowTakesTheFocus", {"focusLost", "focusGained"}, {kBack, kFore}},
        Sequence{"RestoredButNotYetFocused",
                 {"focusLost", "minimised", "restored"},
                 {kBack, kNone, kNone}},
        Sequence{"RepeatedEvents",
                 {"focusGained", "focusLost", "focusLost", "focusGained", "focusGained"},
                 {kNone, kBack, kNone, kFore, kNone}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hosts
