#pragma once

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

#include <functional>
#include <vector>

namespace engine {

// The actions the game uses. Durations are in seconds; an action reaches its end exactly
// when its time has passed, and the time left over by one step of a sequence goes to the next.
//
// How moveTo(0.5, {100, 0}) from x = 0 unfolds at 60 frames a second, run before frame 1:
//   frame  1      2      ...  29      30
//   x      3.33   6.67   ...  96.67   100 (exactly; the action is done and dropped)
// An action run during a frame (from a timer or a call-back) takes its first step in the next
// frame. Relative actions (moveBy, rotateBy) and scaleTo start from the node's state when the
// node runs them, or when it enters a running scene if it was not running then. repeat and
// repeatForever start the inner action again each round, so moveBy rounds add up.
RefPtr<FiniteTimeAction> moveTo(float duration, Point target);
RefPtr<FiniteTimeAction> moveBy(float duration, Point delta);
RefPtr<FiniteTimeAction> scaleTo(float duration, float scale);
RefPtr<FiniteTimeAction> scaleTo(float duration, float scaleX, float scaleY);
RefPtr<FiniteTimeAction> rotateBy(float duration, float degrees);
RefPtr<FiniteTimeAction> delayTime(float duration);
RefPtr<FiniteTimeAction> sequence(std::vector<RefPtr<FiniteTimeAction>> steps);
RefPtr<FiniteTimeAction> repeat(RefPtr<FiniteTimeAction> action, unsigned times);
RefPtr<Action> repeatForever(RefPtr<FiniteTimeAction> action);
// Ease out: t' = t^(1/rate).
RefPtr<FiniteTimeAction> easeOut(RefPtr<FiniteTimeAction> action, float rate);
// Shows each frame on the target sprite for an equal share of the duration, ending on the
// last frame.
RefPtr<FiniteTimeAction> animate(std::vector<SpriteFrame> frames, float duration);
// Runs once, at the moment it is reached.
RefPtr<FiniteTimeAction> callFunc(std::function<void()> callback);

} // namespace engine
