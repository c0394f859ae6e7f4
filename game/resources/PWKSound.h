#pragma once

#include "engine/base/RefCounted.h"

// The game's one voice: the background music and one operation per effect. It plays what it
// is asked to; callers first ask GameContext::getisMusicOn().
class PWKSound : public engine::RefCounted {
public:
    // Sets both volumes to 0.5 and preloads every sound, so that no first play stalls a frame.
    PWKSound();

    void playSoundBackground();
    void pauseSoundBackground();
    void stopSoundBackground();
    bool isPlaySound() const { return isPlaying; }
    void playwinSound();

    void playloseSound();
    void playcollectSound();
    void playSoundBtnClick();
    void playSoundDealOner();
    void playSoundHint();
    void playSoundMove();
    void playSoundPut();
    void playSoundSelect();
    void playSoundUndo();
    void playSoundClock15();
    void playSoundClock60();
    // A key of a computer's keyboard that moves nothing.
    void playSoundRefuse();

private:
    bool isPlaying = false;
};
