/*
 * Follows the mouse and each finger from press to release and hands the sink touches in picture
 * points. A position is mapped through the letterbox, then begin, move and end update active_, the
 * shared table of touches that are down. Mouse touches reach the sink at once, while finger
 * touches gather in pending_ until one arrives that cannot join them, another kind of event comes
 * or flush is called. setWindowSize must come before the first event, since the constructor fits
 * no letterbox.
 */
#include "hosts/desktop/SdlTouchInput.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace hosts {

namespace {
// SDL finger ids are any 64-bit value the driver picks; this one stands for the mouse.
constexpr Sint64 kMouseKey = std::numeric_limits<Sint64>::min();
} // namespace

void SdlTouchInput::setWindowSize(engine::Size window) {
    window_ = window;
    box_ = Letterbox::fit(points_, window);
}

void SdlTouchInput::setPictureSize(engine::Size points) {
    points_ = points;
    box_ = Letterbox::fit(points_, window_);
}

bool SdlTouchInput::inPicture(engine::Point p) const {
    return engine::Rect({0, 0}, points_).contains(p);
}

engine::Point SdlTouchInput::clamped(engine::Point p) const {
    return {std::clamp(p.x, 0.f, points_.width), std::clamp(p.y, 0.f, points_.height)};
}

engine::Point SdlTouchInput::fromWindow(float x, float y) const {
    return box_.toPoints(x, y, points_);
}

// Tries 1, 2, 3 and so on: with 1 and 3 down the next finger gets 2. The search ends because
// active_ is finite, and the mouse's id 0 is never given out.
int SdlTouchInput::freeFingerId() const {
    for (int id = 1;; ++id) {
        bool used = std::any_of(active_.begin(), active_.end(),
                                [id](const auto& entry) { return entry.second.id == id; });
        if (!used) {
            return id;
        }
    }
}

// Refuses a key that is already down, so a repeated press cannot replace a touch the sink knows. A
// press refused on the bars leaves no entry, and its later moves and release are then ignored too.
bool SdlTouchInput::begin(Sint64 key, int id, engine::Point p, engine::TouchPoint* touch) {
    if (active_.count(key) || !inPicture(p)) {
        return false;
    }
    active_[key] = {id, p};
    *touch = {id, p};
    return true;
}

bool SdlTouchInput::move(Sint64 key, engine::Point p, engine::TouchPoint* touch) {
    auto active = active_.find(key);
    if (active == active_.end()) {
        return false;
    }
    active->second.last = clamped(p);
    *touch = {active->second.id, active->second.last};
    return true;
}

// The release point is held to the picture like a move, so a touch let go over the bars still
// ends.
bool SdlTouchInput::end(Sint64 key, engine::Point p, engine::TouchPoint* touch) {
    auto active = active_.find(key);
    if (active == active_.end()) {
        return false;
    }
    *touch = {active->second.id, clamped(p)};
    active_.erase(active);
    return true;
}

void SdlTouchInput::send(Phase phase, const engine::TouchPoints& touches, TouchSink& sink) {
    switch (phase) {
    case Phase::Began:
        sink.touchesBegan(touches);
        break;
    case Phase::Moved:
        sink.touchesMoved(touches);
        break;
    case Phase::Ended:
        sink.touchesEnded(touches);
        break;
    }
}

void SdlTouchInput::flush(TouchSink& sink) {
    if (!pending_.touches.empty()) {
        // The list is emptied before the sink is called, so a flush made from within the sink
        // finds nothing to send twice.
        send(pending_.phase, std::exchange(pending_.touches, {}), sink);
    }
}

void SdlTouchInput::hold(Phase phase, const SDL_TouchFingerEvent& event, engine::TouchPoint touch,
                         TouchSink& sink) {
    // One event may name a finger only once. Fingers 1 and 2 moving with the same device and
    // timestamp go out together; a second move of finger 1 sends those first and starts a new
    // group.
    bool named = std::any_of(pending_.touches.begin(), pending_.touches.end(),
                             [&](const engine::TouchPoint& t) { return t.id == touch.id; });
    if (named || phase != pending_.phase || event.touchId != pending_.device ||
        event.timestamp != pending_.timestamp) {
        flush(sink);
        pending_.phase = phase;
        pending_.device = event.touchId;
        pending_.timestamp = event.timestamp;
    }
    pending_.touches.push_back(touch);
}

void SdlTouchInput::handleFinger(const SDL_TouchFingerEvent& event, TouchSink& sink) {
    // Finger positions are fractions of the window.
    engine::Point p = fromWindow(event.x * window_.width, event.y * window_.height);
    Sint64 key = event.fingerId;
    engine::TouchPoint touch;
    if (event.type == SDL_FINGERDOWN) {
        if (begin(key, freeFingerId(), p, &touch)) {
            hold(Phase::Began, event, touch, sink);
        }
    } else if (event.type == SDL_FINGERMOTION) {
        if (move(key, p, &touch)) {
            hold(Phase::Moved, event, touch, sink);
        }
    } else if (end(key, p, &touch)) {
        hold(Phase::Ended, event, touch, sink);
    }
}

bool SdlTouchInput::handle(const SDL_Event& event, TouchSink& sink) {
    bool finger = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
                  event.type == SDL_FINGERUP;
    if (!finger) {
        // A mouse touch is sent directly, so fingers still held back would otherwise arrive after
        // it.
        flush(sink); // what came before goes first
    }
    engine::TouchPoint touch;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            engine::Point p =
                fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN && begin(kMouseKey, 0, p, &touch)) {
                sink.touchesBegan({touch});
            } else if (event.type == SDL_MOUSEBUTTONUP && end(kMouseKey, p, &touch)) {
                sink.touchesEnded({touch});
            }
        }
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID &&
            move(kMouseKey,
                 fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                 &touch)) {
            sink.touchesMoved({touch});
        }
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger, sink);
        return true;
    default:
        return false;
    }
}

std::optional<engine::Point> SdlTouchInput::pictureAt(int x, int y) const {
    engine::Point p = fromWindow(static_cast<float>(x), static_cast<float>(y));
    return inPicture(p) ? std::optional<engine::Point>(p) : std::nullopt;
}

// Fingers held back go first, so the sink hears of a touch's beginning before its cancel. The
// table is emptied before the sink is called, and a release that comes later finds no entry and
// sends nothing.
void SdlTouchInput::cancelAll(TouchSink& sink) {
    flush(sink);
    engine::TouchPoints down;
    for (const auto& [key, touch] : std::exchange(active_, {})) {
        down.push_back({touch.id, touch.last});
    }
    if (!down.empty()) {
        sink.touchesCancelled(down);
    }
}

} // namespace hosts
