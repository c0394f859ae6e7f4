/*
 * Checks the audio engine that plays nothing and notes each call, and the switch that makes an
 * engine the current one. Calls go in through the common audio interface and come out as events,
 * compared either as described lines or as the names of the sounds started. Beside the record, the
 * engine keeps a music state that play, pause, resume and stop move between playing and not
 * playing.
 */
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::AudioEngine;
using engine::RecordingAudio;

// Turning events into text lets one comparison cover the kind, order and arguments of the calls,
// and a failure prints readable lines.
std::vector<std::string> lines(const std::vector<engine::AudioEvent>& events) {
    std::vector<std::string> out;
    for (const auto& event : events) {
        out.push_back(engine::describe(event));
    }
    return out;
}

TEST(AudioEngineTest, SilentUntilAnEngineIsInstalledAndAfterItIsRemoved) {
    AudioEngine& silent = AudioEngine::current();
    silent.playMusic("/res/background.ogg", true);
    EXPECT_FALSE(silent.isMusicPlaying());

    RecordingAudio recording;
    // The engine is installed by address and lives on this test's stack, so it has to be taken out
    // again before the test returns.
    AudioEngine::install(&recording);
    AudioEngine::current().playEffect("/res/put.ogg");
    AudioEngine::install(nullptr);
    AudioEngine::current().playEffect("/res/select.ogg");

    // Installing null brings back the same silent object as before, and the sound played after
    // that is missing from the record.
    EXPECT_EQ(&AudioEngine::current(), &silent);
    EXPECT_EQ(RecordingAudio::startedSounds(recording.events()),
              std::vector<std::string>{"put.ogg"});
}

// The flags must show in the text: looping as "loop" or "once", releasing as "release" or "keep".
// The path is kept whole here.
TEST(RecordingAudioTest, RecordsEveryCallInOrder) {
    RecordingAudio audio;
    audio.setMusicVolume(0.5f);
    audio.setEffectsVolume(0.25f);
    audio.preloadMusic("/res/background.ogg");
    audio.preloadEffect("/res/collect.ogg");
    audio.playMusic("/res/background.ogg", true);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.playEffect("/res/collect.ogg");
    audio.playMusic("/res/win.ogg", false);
    audio.stopMusic(true);
    audio.stopMusic(false);
    EXPECT_EQ(lines(audio.events()), (std::vector<std::string>{
                                         "musicVolume 0.5",
                                         "effectsVolume 0.25",
                                         "preloadMusic /res/background.ogg",
                                         "preloadEffect /res/collect.ogg",
                                         "playMusic /res/background.ogg loop",
                                         "pauseMusic",
                                         "resumeMusic",
                                         "playEffect /res/collect.ogg",
                                         "playMusic /res/win.ogg once",
                                         "stopMusic release",
                                         "stopMusic keep",
                                     }));
}

// Only the play calls count as started sounds, effects and music alike, so the preload and the
// pause drop out. The folder is cut off, and a name without one passes unchanged. The second take
// holds just the sound played since the first.
TEST(RecordingAudioTest, TakeEmptiesTheRecordAndStartedSoundsAreBaseNames) {
    RecordingAudio audio;
    audio.preloadEffect("/res/hint.ogg");
    audio.playEffect("/res/hint.ogg");
    audio.playMusic("/res/background.ogg", true);
    audio.pauseMusic();
    audio.playEffect("deal_one.ogg");
    EXPECT_EQ(RecordingAudio::startedSounds(audio.takeEvents()),
              (std::vector<std::string>{"hint.ogg", "background.ogg", "deal_one.ogg"}));
    EXPECT_TRUE(audio.events().empty());
    audio.playEffect("/res/undo.ogg");
    EXPECT_EQ(RecordingAudio::startedSounds(audio.takeEvents()),
              std::vector<std::string>{"undo.ogg"});
}

struct MusicStep {
    const char* call;
    std::function<void(AudioEngine&)> apply;
    bool playingAfter;
};

// The rows share one engine, so each starts from the state the row above left and their order
// matters. Playing while paused starts the new music at once, resuming works only on paused music,
// and after a stop there is nothing to resume even though the data was kept.
TEST(RecordingAudioTest, MusicStateFollowsTheCalls) {
    const MusicStep steps[] = {
        {"pause with nothing loaded", [](AudioEngine& a) { a.pauseMusic(); }, false},
        {"resume with nothing loaded", [](AudioEngine& a) { a.resumeMusic(); }, false},
        {"play looping", [](AudioEngine& a) { a.playMusic("bg.ogg", true); }, true},
        {"pause", [](AudioEngine& a) { a.pauseMusic(); }, false},
        {"play while paused", [](AudioEngine& a) { a.playMusic("win.ogg", false); }, true},
        {"pause again", [](AudioEngine& a) { a.pauseMusic(); }, false},
        {"resume", [](AudioEngine& a) { a.resumeMusic(); }, true},
        {"stop keeping data", [](AudioEngine& a) { a.stopMusic(false); }, false},
        {"resume after stop", [](AudioEngine& a) { a.resumeMusic(); }, false},
        {"effect does not start music", [](AudioEngine& a) { a.playEffect("put.ogg"); }, false},
    };
    RecordingAudio audio;
    for (const auto& step : steps) {
        step.apply(audio);
        EXPECT_EQ(audio.isMusicPlaying(), step.playingAfter) << step.call;
    }
}

} // namespace
