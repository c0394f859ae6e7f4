/*
 * Feeds touches straight into a TouchDispatcher and compares the exact order of the calls that
 * come out. Targeted handlers are asked first, by priority, and claim single touches; standard
 * handlers then get the remaining touches of an event as one set. The probes write into one shared
 * log, so a single comparison covers who was called, in which order, and who was left out. The
 * later tests change the registrations in the middle of a dispatch and send events of several
 * fingers.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// A handler of both kinds that writes what it sees as "<name> <event> <id>".
class Probe : public RefCounted, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    Probe(Log& log, std::string name, bool claims = true)
        : log_(log), name_(std::move(name)), claims_(claims) {}

    std::function<void()> onBegan; // runs inside touchBegan / touchesBegan

    bool touchBegan(Touch& t) override {
        // Written before the hook runs, so the log keeps the true order even when the hook changes
        // registrations or reads the log itself.
        note("began", t);
        if (onBegan) {
            onBegan();
        }
        return claims_;
    }
    void touchMoved(Touch& t) override { note("moved", t); }
    void touchEnded(Touch& t) override { note("ended", t); }
    void touchCancelled(Touch& t) override { note("cancelled", t); }
    void touchesBegan(const TouchSet& s) override {
        noteSet("set-began", s);
        // May release the last outside reference to this probe, so nothing here touches a member
        // after the hook returns.
        if (onBegan) {
            onBegan();
        }
    }
    void touchesMoved(const TouchSet& s) override { noteSet("set-moved", s); }
    void touchesEnded(const TouchSet& s) override { noteSet("set-ended", s); }
    void touchesCancelled(const TouchSet& s) override { noteSet("set-cancelled", s); }

private:
    // Takes only the id, so tests about places need a handler of their own that keeps whole
    // touches.
    void note(const char* what, const Touch& t) {
        log_.push_back(name_ + " " + what + " " + std::to_string(t.id));
    }
    // One line per set, its touches' ids in order: "set set-moved 1,2".
    void noteSet(const char* what, const TouchSet& s) {
        std::string ids;
        for (const Touch* t : s) {
            if (!ids.empty()) {
                ids += ',';
            }
            ids += std::to_string(t->id);
        }
        log_.push_back(name_ + " " + what + " " + ids);
    }
    Log& log_;
    std::string name_;
    bool claims_;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    RefPtr<Probe> probe(const std::string& name, bool claims = true) {
        return makeRef<Probe>(log, name, claims);
    }
    void targeted(const RefPtr<Probe>& p, int priority, bool swallows) {
        // The same object is passed twice, as the delegate to call and as the counted object
        // behind it.
        touches.addTargeted(p.get(), p.get(), priority, swallows);
    }
    void standard(const RefPtr<Probe>& p, int priority = 0) {
        touches.addStandard(p.get(), p.get(), priority);
    }
    void tap(int id = 0) {
        touches.touchBegan(id, {1, 1});
        touches.touchEnded(id, {1, 1});
    }

    // Each probe keeps a reference to this vector, so it has to live as long as they do.
    Log log;
    TouchDispatcher touches;
};

TEST_F(TouchDispatcherTest, LowerPriorityIsOfferedFirstAndEqualOnesInOrderOfRegistration) {
    auto table = probe("table", false);
    auto menu = probe("menu", false);
    auto later = probe("later", false);
    // Nobody claims, so all three are asked although they would swallow. The menu at -128
    // overtakes the table registered before it, while the two at 0 keep their order.
    targeted(table, 0, true);
    targeted(menu, -128, true);
    targeted(later, 0, true);
    touches.touchBegan(0, {1, 1});
    EXPECT_EQ(log, (Log{"menu began 0", "table began 0", "later began 0"}));
}

TEST_F(TouchDispatcherTest, SwallowingClaimantHidesTheTouchFromEveryoneAfter) {
    auto menu = probe("menu");
    auto table = probe("table");
    auto set = probe("set");
    targeted(menu, -128, true);
    targeted(table, 0, true);
    standard(set);
    // The claim is made once, at the start; the move and the end then go to the claimant without
    // asking the others again.
    touches.touchBegan(0, {1, 1});
    touches.touchMoved(0, {2, 2});
    touches.touchEnded(0, {2, 2});
    EXPECT_EQ(log, (Log{"menu began 0", "menu moved 0", "menu ended 0"}));
}

TEST_F(TouchDispatcherTest, UnclaimedTouchReachesTheSetHandlers) {
    auto menu = probe("menu", false);
    auto set = probe("set");
    // Swallowing takes effect only together with a claim. This menu would swallow but declines, so
    // the touch goes on to the set.
    targeted(menu, -128, true);
    standard(set);
    touches.touchBegan(0, {1, 1});
    touches.touchMoved(0, {2, 2});
    touches.touchCancelled(0, {2, 2});
    EXPECT_EQ(log,
              (Log{"menu began 0", "set set-began 0", "set set-moved 0", "set set-cancelled 0"}));
}

TEST_F(TouchDispatcherTest, NonSwallowingClaimantLetsOthersSeeTheTouch) {
    auto watcher = probe("watcher");
    auto table = probe("table");
    auto set = probe("set");
    targeted(watcher, -10, false);
    targeted(table, 0, false);
    standard(set);
    // Two handlers claim the same touch and both follow it to its end, because neither swallows.
    // The set comes last for each event, after the targeted handlers.
    touches.touchBegan(0, {1, 1});
    touches.touchEnded(0, {1, 1});
    EXPECT_EQ(log, (Log{"watcher began 0", "table began 0", "set set-began 0", "watcher ended 0",
                        "table ended 0", "set set-ended 0"}));
}

TEST_F(TouchDispatcherTest, OnlyClaimantsFollowTheirTouches) {
    auto picky = probe("picky", false);
    auto keen = probe("keen");
    targeted(picky, 0, false);
    targeted(keen, 1, false);
    // Declining ends the matter for that touch: the picky handler is not told of the end either.
    tap();
    EXPECT_EQ(log, (Log{"picky began 0", "keen began 0", "keen ended 0"}));
}

TEST_F(TouchDispatcherTest, TouchesAreTrackedByIdWithTheirLocations) {
    struct Tracker : TargetedTouchDelegate, RefCounted {
        // Holds copies, since the dispatcher updates its own record of a touch as the finger
        // moves, and pointers would all show the latest place.
        std::vector<Touch> seen;
        bool touchBegan(Touch& t) override {
            seen.push_back(t);
            return true;
        }
        void touchMoved(Touch& t) override { seen.push_back(t); }
    };
    auto tracker = makeRef<Tracker>();
    touches.addTargeted(tracker.get(), tracker.get(), 0, true);
    // Two fingers are down and only the first moves, which gives four entries: two starts and two
    // moves. The last one must combine the start (10, 10), the former place (12, 14) and the new
    // place (20, 20), untouched by the second finger at (50, 50).
    touches.touchBegan(1, {10, 10});
    touches.touchBegan(2, {50, 50});
    touches.touchMoved(1, {12, 14});
    touches.touchMoved(1, {20, 20});
    ASSERT_EQ(tracker->seen.size(), 4u);
    const Touch& last = tracker->seen[3];
    EXPECT_EQ(last.id, 1);
    EXPECT_EQ(last.location, (Point{20, 20}));
    EXPECT_EQ(last.previousLocation, (Point{12, 14}));
    EXPECT_EQ(last.startLocation, (Point{10, 10}));
    EXPECT_EQ(touches.activeTouchCount(), 2u);
}

TEST_F(TouchDispatcherTest, MovesAndEndsOfUnknownTouchesAreIgnored) {
    auto set = probe("set");
    standard(set);
    // Number 3 never began, so there is no record to update and no claimant to tell.
    touches.touchMoved(3, {1, 1});
    touches.touchEnded(3, {1, 1});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, ABeganForATouchStillDownCancelsTheOldOneFirst) {
    auto claimant = probe("claimant");
    targeted(claimant, 0, true);
    touches.touchBegan(0, {1, 1});
    // The first touch never got its end. Its claimant hears a cancel before the new start, so
    // starts and finishes stay paired.
    touches.touchBegan(0, {5, 5});
    EXPECT_EQ(log, (Log{"claimant began 0", "claimant cancelled 0", "claimant began 0"}));
}

TEST_F(TouchDispatcherTest, AHandlerMayRemoveItselfAndOthersDuringDispatch) {
    auto first = probe("first", false);
    auto second = probe("second");
    auto set = probe("set");
    targeted(first, 0, true);
    targeted(second, 1, true);
    standard(set);
    // Both handlers are removed while the first is being called. The second would have claimed and
    // swallowed the touch, so the set hearing of it shows that the second was skipped. The first
    // finishes its own call normally.
    first->onBegan = [&] {
        touches.remove(static_cast<TargetedTouchDelegate*>(second.get()));
        touches.remove(static_cast<TargetedTouchDelegate*>(first.get()));
    };
    touches.touchBegan(0, {1, 1});
    EXPECT_EQ(log, (Log{"first began 0", "set set-began 0"}));
}

TEST_F(TouchDispatcherTest, ARemovedClaimantHearsNoMoreOfItsTouch) {
    auto claimant = probe("claimant");
    targeted(claimant, 0, true);
    touches.touchBegan(0, {1, 1});
    // The claim was already made, so taking the handler off the list is not enough: it must also
    // be dropped from the touch it follows.
    touches.remove(claimant.get());
    touches.touchEnded(0, {1, 1});
    EXPECT_EQ(log, (Log{"claimant began 0"}));
}

TEST_F(TouchDispatcherTest, AHandlerMayDropTheLastReferenceToItsOwnOwner) {
    auto set = probe("set");
    // A plain pointer for use inside the hook, since the counted one is emptied there.
    Probe* raw = set.get();
    standard(set);
    // The running function is itself a member of the probe. If the dispatcher held no reference of
    // its own during the call, the reset would destroy the function while it runs.
    raw->onBegan = [&] {
        touches.remove(raw);
        set.reset(); // still alive until the dispatch lets go
    };
    touches.touchBegan(0, {1, 1});
    touches.touchEnded(0, {1, 1});
    EXPECT_EQ(log, (Log{"set set-began 0"}));
}

TEST_F(TouchDispatcherTest, HandlerAddedDuringADispatchWaitsForTheNextTouch) {
    auto first = probe("first", false);
    auto late = probe("late");
    targeted(first, 0, false);
    first->onBegan = [&] {
        // True only in the first call, when the log holds just "first began 0". On the second tap
        // the log has grown, so the handler is not registered twice.
        if (log.size() == 1) {
            targeted(late, 1, false);
        }
    };
    // The late handler joins during the start of this touch, so it hears neither that start nor
    // the end that follows.
    tap();
    tap(1);
    EXPECT_EQ(log, (Log{"first began 0", "first began 1", "late began 1", "late ended 1"}));
}

TEST_F(TouchDispatcherTest, AnEventOfTwoFingersIsOneSetAndTwoSingleTouches) {
    auto claimant = probe("claimant");
    auto picky = probe("picky", false);
    auto set = probe("set");
    targeted(claimant, 0, false);
    targeted(picky, 1, false);
    standard(set);
    // Each finger is offered to all the targeted handlers before the next finger is, and only then
    // does the set get both at once.
    touches.touchesBegan({{1, {10, 10}}, {2, {50, 50}}});
    touches.touchesMoved({{1, {12, 12}}, {2, {52, 52}}});
    // The fingers are named in the other order, and both the single calls and the set "2,1" follow
    // the event, not the order of landing.
    touches.touchesEnded({{2, {52, 52}}, {1, {12, 12}}});
    EXPECT_EQ(log,
              (Log{"claimant began 1", "picky began 1", "claimant began 2", "picky began 2",
                   "set set-began 1,2", "claimant moved 1", "claimant moved 2", "set set-moved 1,2",
                   "claimant ended 2", "claimant ended 1", "set set-ended 2,1"}));
    EXPECT_EQ(touches.activeTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, ASetHoldsOnlyTheFingersThatNoSwallowingClaimantTook) {
    // The menu takes the finger that lands at x < 20.
    struct Menu : TargetedTouchDelegate, RefCounted {
        // Claims finger 1 at x = 10 and leaves finger 2 at x = 50, so a single event is split
        // between the menu and the set.
        bool touchBegan(Touch& t) override { return t.location.x < 20; }
    };
    auto menu = makeRef<Menu>();
    auto set = probe("set");
    touches.addTargeted(menu.get(), menu.get(), -128, true);
    standard(set);
    touches.touchesBegan({{1, {10, 10}}, {2, {50, 50}}});
    // Finger 1 belongs to the menu and finger 3 never began, which leaves the set with finger 2
    // alone.
    touches.touchesMoved({{1, {11, 11}}, {2, {51, 51}}, {3, {0, 0}}});
    // With only the swallowed finger moving, nothing is left for the set. No call is made with an
    // empty set, so the log gets no line for this event.
    touches.touchesMoved({{1, {12, 12}}});
    touches.touchesCancelled({{1, {12, 12}}, {2, {51, 51}}});
    EXPECT_EQ(log, (Log{"set set-began 2", "set set-moved 2", "set set-cancelled 2"}));
}

TEST_F(TouchDispatcherTest, EachTouchOfAnEventKeepsItsOwnPlaces) {
    struct Tracker : StandardTouchDelegate, RefCounted {
        std::vector<Touch> moved;
        void touchesMoved(const TouchSet& s) override {
            // The touches are copied during the call, as the set holds pointers to records that
            // later events go on changing.
            for (const Touch* t : s) {
                moved.push_back(*t);
            }
        }
    };
    auto tracker = makeRef<Tracker>();
    touches.addStandard(tracker.get(), tracker.get());
    touches.touchesBegan({{1, {10, 10}}, {2, {50, 50}}});
    // A finger named twice counts once, where it was named last.
    touches.touchesMoved({{2, {60, 60}}, {1, {20, 20}}, {2, {70, 70}}});
    // Three places were named for two fingers. Finger 2 keeps its first position in the order but
    // takes its last place, (70, 70), and its former place is still (50, 50): the stop at (60, 60)
    // leaves no trace.
    ASSERT_EQ(tracker->moved.size(), 2u);
    EXPECT_EQ(tracker->moved[0].id, 2);
    EXPECT_EQ(tracker->moved[0].location, (Point{70, 70}));
    EXPECT_EQ(tracker->moved[0].previousLocation, (Point{50, 50}));
    EXPECT_EQ(tracker->moved[1].id, 1);
    EXPECT_EQ(tracker->moved[1].startLocation, (Point{10, 10}));
}

TEST_F(TouchDispatcherTest, AnEventThatBeginsFingersStillDownCancelsThemAllFirst) {
    auto set = probe("set");
    standard(set);
    touches.touchesBegan({{1, {1, 1}}, {2, {2, 2}}});
    // Fingers 2 and 1 are still down and are cancelled together in one set, in the order in which
    // the new event names them. Finger 3 is new, so it is missing from that set. All the cancels
    // come before any start, and three touches are down afterwards.
    touches.touchesBegan({{2, {5, 5}}, {3, {6, 6}}, {1, {7, 7}}});
    EXPECT_EQ(log, (Log{"set set-began 1,2", "set set-cancelled 2,1", "set set-began 2,3,1"}));
    EXPECT_EQ(touches.activeTouchCount(), 3u);
}

TEST_F(TouchDispatcherTest, CancelAllEndsEveryTouchDownWhereItLastWas) {
    auto claimant = probe("claimant");
    auto set = probe("set");
    // Claims without swallowing, so each finger has both a claimant and a place in the set when it
    // is cancelled.
    targeted(claimant, 0, false);
    standard(set);
    touches.touchesBegan({{1, {1, 1}}, {2, {2, 2}}});
    touches.touchMoved(2, {9, 9});
    // Drops the lines of the starts and the move, so the comparison below sees only what the
    // cancel sends.
    log.clear();
    touches.cancelAll();
    // Comes too late: finger 1 is no longer known, so its end is ignored like that of any unknown
    // touch. The log holds the cancels alone, first for the claimant finger by finger, then one
    // set of both.
    touches.touchEnded(1, {1, 1});
    EXPECT_EQ(log, (Log{"claimant cancelled 1", "claimant cancelled 2", "set set-cancelled 1,2"}));
    EXPECT_EQ(touches.activeTouchCount(), 0u);
}

} // namespace
} // namespace engine
