/*
 * Runs the SDL_mixer backend on SDL's dummy driver and on drivers that give no device, and checks
 * what plays, what is logged and how volumes are limited. The driver is chosen by an environment
 * variable that must be set before the audio object is constructed, so each is held by a guard
 * that outlives that object. The files played are a tone generated in a temporary directory, a
 * broken file and two sounds from the resource directory.
 */
#include "hosts/desktop/SdlMixerAudio.h"

#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/base/LogRecorder.h"

#include "tests/engine/storage/TempDirectory.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace {

using hosts::SdlMixerAudio;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because the memory getenv points to may change once setenv
            // runs.
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, old_.c_str(), 1);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Kept as a bare pointer, so the name must outlive the object; a string literal does.
    const char* name_;
    std::string old_;
};

// Low byte first, as RIFF files store numbers, whatever the byte order of the machine: 22050 is
// 0x5622 and goes out as 22 56 00 00.
void put32(std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

void put16(std::ofstream& out, uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

// A short mono tone as a PCM WAV file, a format SDL_mixer reads without extra decoders.
void writeTone(const std::filesystem::path& path, int samples) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t rate = 22050;
    out << "RIFF";
    // The RIFF size counts what follows it: 36 bytes of headers and two bytes a sample, so 44136
    // for 22050 samples.
    put32(out, 36 + samples * 2);
    out << "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM, one channel, the sample rate, the bytes per second,
    // two bytes a sample and 16 bits a sample.
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out << "data";
    put32(out, samples * 2);
    for (int i = 0; i < samples; ++i) {
        // The value passes through int16_t so that the negative half of the wave keeps its two's
        // complement bits, -8000 as 57536. Converting a negative double straight to an unsigned
        // type is undefined.
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(
                       8000 * std::sin(2 * M_PI * 440 * i / static_cast<double>(rate)))));
    }
}

class SdlMixerAudioTest : public ::testing::Test {
protected:
    SdlMixerAudioTest() {
        // 22050 samples at 22050 a second last one second, long enough to be still playing when
        // the checks run just after the start.
        writeTone(dir / "tone.wav", 22050);
        // It starts with the mark of an Ogg stream, so it can pass for one until its content is
        // read.
        std::ofstream(dir / "garbage.ogg") << "OggS but not really";
    }
    std::string path(const char* name) const { return (dir / name).string(); }

    // A member of the fixture, so it is set before a test body makes its audio object and put back
    // after that object is gone.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    TempDirectory dir;
};

TEST_F(SdlMixerAudioTest, MusicPlaysPausesResumesAndStops) {
    SdlMixerAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    audio.preloadMusic(path("tone.wav"));
    audio.playMusic(path("tone.wav"), true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    // The argument asks for the track to be released too, so the next playMusic has to load the
    // file again.
    audio.stopMusic(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic(path("tone.wav"), false);
    EXPECT_TRUE(audio.isMusicPlaying()) << "a released track loads again";
    // The win tune is started while the menu music is paused: it must be heard.
    audio.pauseMusic();
    audio.playMusic(path("tone.wav"), false);
    EXPECT_TRUE(audio.isMusicPlaying()) << "a track started over paused music plays";
    // Asks SDL_mixer itself, as its pause state must be lifted along with the backend's own
    // answer.
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(SdlMixerAudioTest, UnplayableFilesPlayNothing) {
    SdlMixerAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    for (const char* name : {"missing.ogg", "garbage.ogg"}) {
        audio.preloadMusic(path(name));
        audio.preloadEffect(path(name));
        audio.playEffect(path(name));
        // A good track is playing first, so the check below shows that a failed load also ends
        // what was heard before. The resume after it must not bring that track back.
        audio.playMusic(path("tone.wav"), true);
        audio.playMusic(path(name), true);
        EXPECT_FALSE(audio.isMusicPlaying()) << name << " replaces the playing track";
        audio.resumeMusic();
        EXPECT_FALSE(audio.isMusicPlaying()) << name;
    }
    audio.playEffect("");
    audio.playMusic("", false);
    EXPECT_FALSE(audio.isMusicPlaying());
}

// The game's sounds are Ogg Vorbis: the backend must decode them, as music and as effects.
TEST_F(SdlMixerAudioTest, OggVorbisPlaysAsMusicAndAsAnEffect) {
    const std::filesystem::path resources = TABLEAU_RESOURCE_DIR;
    const std::string music = (resources / "background.ogg").string();
    const std::string effect = (resources / "button_click.ogg").string();
    ASSERT_TRUE(std::filesystem::exists(music) && std::filesystem::exists(effect))
        << "the build writes the sounds into " TABLEAU_RESOURCE_DIR;
    SdlMixerAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    audio.playMusic(music, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    // Channel -1 asks how many effect channels are in use. Music is not among them, so the count
    // can go from 0 to 1 only through the effect.
    ASSERT_EQ(Mix_Playing(-1), 0);
    audio.playEffect(effect);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlMixerAudioTest, MoreEffectsThanChannelsAreDropped) {
    SdlMixerAudio audio;
    audio.preloadEffect(path("tone.wav"));
    audio.playMusic(path("tone.wav"), true);
    // Each tone lasts a second, so calls made back to back use up channels far faster than they
    // come free. What is checked is that the music plays on.
    for (int i = 0; i < 100; ++i) {
        audio.playEffect(path("tone.wav"));
    }
    EXPECT_TRUE(audio.isMusicPlaying());
}

// Without a device the game says so once, in its own log, and nothing else reaches standard
// error: not the sound library's search for a card either (ALSA told to use one that no
// machine has).
TEST(SdlMixerAudioNoDeviceTest, SaysOnceInTheLogThatItPlaysSilent) {
    const char* drivers[] = {"no-such-driver", "alsa"};
    ScopedEnv card("AUDIODEV", "hw:99");
    for (const char* name : drivers) {
        SCOPED_TRACE(name);
        ScopedEnv driver("SDL_AUDIODRIVER", name);
        engine::LogRecorder log;
        ::testing::internal::CaptureStderr();
        {
            // The inner block destroys the audio object before the captured text is read, so
            // output from its destructor counts as well.
            SdlMixerAudio audio;
            EXPECT_FALSE(audio.hasDevice());
            audio.playEffect("/nowhere/put.ogg");
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        // One line in all, so both phrases below must stand in the same message, and the effect
        // asked for adds none.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no sound device found"));
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "the game plays silent"));
    }
}

TEST(SdlMixerAudioNoDeviceTest, WorksSilentlyWithoutADevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlMixerAudio audio;
    EXPECT_FALSE(audio.hasDevice());
    audio.setMusicVolume(0.5f);
    audio.preloadMusic("/nowhere/background.ogg");
    audio.playMusic("/nowhere/background.ogg", true);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.preloadEffect("/nowhere/put.ogg");
    audio.playEffect("/nowhere/put.ogg");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopMusic(true);
    // The volume is remembered although there is no device to apply it to.
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
}

// Every backend keeps volumes on the 0 to 1 scale.
template <typename Engine> class VolumeTest : public ::testing::Test {
protected:
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

using Backends = ::testing::Types<engine::SilentAudio, engine::RecordingAudio, SdlMixerAudio>;
TYPED_TEST_SUITE(VolumeTest, Backends);

TYPED_TEST(VolumeTest, VolumesAreKeptWithinZeroToOne) {
    // NaN compares false with everything, so a plain clamp would let it through; here it must come
    // out as 0. Infinity is limited like any other value that is too large.
    const struct {
        float asked;
        float kept;
    } cases[] = {{0.5f, 0.5f},
                 {0.0f, 0.0f},
                 {1.0f, 1.0f},
                 {1.5f, 1.0f},
                 {-0.2f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    TypeParam audio;
    for (const auto& c : cases) {
        audio.setMusicVolume(c.asked);
        audio.setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio.musicVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(audio.effectsVolume(), c.kept) << c.asked;
    }
}

} // namespace
