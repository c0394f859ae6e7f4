#pragma once

#include "hosts/common/Letterbox.h"
#include "hosts/desktop/TouchSink.h"

#include <SDL.h>

#include <map>
#include <optional>

namespace hosts {

// Turns SDL's mouse and finger events into touches in window points, as a phone's screen
// would give them: the left mouse button is touch 0, each finger gets the smallest free id
// from 1 on. A touch starts only on the picture, not on the bars around it, and is held to
// the picture's edges while it moves, as a finger is held to a screen's. Mouse events that
// SDL makes up from fingers are ignored, so a finger is not counted twice.
class SdlTouchInput {
public:
    explicit SdlTouchInput(engine::Size points) : points_(points) {}

    // The window's size in SDL's window coordinates, which mouse events use.
    void setWindowSize(engine::Size window);
    // The picture's size in points, when the game lays itself out for a new window.
    void setPictureSize(engine::Size points);

    // Handles the event when it is a mouse or finger event; false for any other event.
    bool handle(const SDL_Event& event, TouchSink& sink);
    // Hands on the fingers held back (after the window's waiting events, before a frame).
    void flush(TouchSink& sink);
    // Ends every touch still down with a cancel (the window went to the background).
    void cancelAll(TouchSink& sink);
    // A place in SDL's window coordinates as a point of the picture; nothing on the bars.
    std::optional<engine::Point> pictureAt(int x, int y) const;

private:
    struct Active {
        int id;
        engine::Point last;
    };
    bool inPicture(engine::Point p) const;
    engine::Point clamped(engine::Point p) const;
    engine::Point fromWindow(float x, float y) const;
    int freeFingerId() const;
    enum class Phase { Began, Moved, Ended };
    // The fingers held back for one event.
    struct Pending {
        Phase phase = Phase::Began;
        SDL_TouchID device = 0;
        Uint32 timestamp = 0;
        engine::TouchPoints touches;
    };
    void handleFinger(const SDL_TouchFingerEvent& event, TouchSink& sink);
    // Adds a finger to the event held back, first handing that on when the finger cannot
    // join it.
    void hold(Phase phase, const SDL_TouchFingerEvent& event, engine::TouchPoint touch,
              TouchSink& sink);
    static void send(Phase phase, const engine::TouchPoints& touches, TouchSink& sink);
    // Each false when the event changes no touch; else the touch it makes is in *touch.
    bool begin(Sint64 key, int id, engine::Point p, engine::TouchPoint* touch);
    bool move(Sint64 key, engine::Point p, engine::TouchPoint* touch);
    bool end(Sint64 key, engine::Point p, engine::TouchPoint* touch);

    engine::Size points_;
    engine::Size window_;
    Letterbox box_;
    // By SDL finger id; the mouse is kMouseKey.
    std::map<Sint64, Active> active_;
    Pending pending_;
};

} // namespace hosts
