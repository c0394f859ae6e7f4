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

bool SdlTouchInput::inPicture(engine::Point p) const {
    return engine::Rect({0, 0}, points_).contains(p);
}

engine::Point SdlTouchInput::clamped(engine::Point p) const {
    return {std::clamp(p.x, 0.f, points_.width), std::clamp(p.y, 0.f, points_.height)};
}

engine::Point SdlTouchInput::fromWindow(float x, float y) const {
    return box_.toPoints(x, y, points_);
}

int SdlTouchInput::freeFingerId() const {
    for (int id = 1;; ++id) {
        bool used = std::any_of(active_.begin(), active_.end(),
                                [id](const auto& entry) { return entry.second.id == id; });
        if (!used) {
            return id;
        }
    }
}

void SdlTouchInput::begin(Sint64 key, int id, engine::Point p, TouchSink& sink) {
    if (active_.count(key) || !inPicture(p)) {
        return;
    }
    active_[key] = {id, p};
    sink.touchBegan(id, p);
}

void SdlTouchInput::move(Sint64 key, engine::Point p, TouchSink& sink) {
    auto touch = active_.find(key);
    if (touch == active_.end()) {
        return;
    }
    touch->second.last = clamped(p);
    sink.touchMoved(touch->second.id, touch->second.last);
}

void SdlTouchInput::end(Sint64 key, engine::Point p, TouchSink& sink) {
    auto touch = active_.find(key);
    if (touch == active_.end()) {
        return;
    }
    int id = touch->second.id;
    active_.erase(touch);
    sink.touchEnded(id, clamped(p));
}

bool SdlTouchInput::handle(const SDL_Event& event, TouchSink& sink) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            engine::Point p =
                fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                begin(kMouseKey, 0, p, sink);
            } else {
                end(kMouseKey, p, sink);
            }
        }
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            move(kMouseKey,
                 fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                 sink);
        }
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        engine::Point p =
            fromWindow(event.tfinger.x * window_.width, event.tfinger.y * window_.height);
        Sint64 key = event.tfinger.fingerId;
        if (event.type == SDL_FINGERDOWN) {
            begin(key, freeFingerId(), p, sink);
        } else if (event.type == SDL_FINGERMOTION) {
            move(key, p, sink);
        } else {
            end(key, p, sink);
        }
        return true;
    }
    default:
        return false;
    }
}

void SdlTouchInput::cancelAll(TouchSink& sink) {
    auto active = std::exchange(active_, {});
    for (const auto& [key, touch] : active) {
        sink.touchCancelled(touch.id, touch.last);
    }
}

} // namespace hosts
