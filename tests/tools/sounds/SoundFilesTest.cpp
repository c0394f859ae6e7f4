/*
 * Checks the game's sound files in the resource directory in two ways. The parameterised suite
 * decodes each file listed in kSounds to float samples once, keeps the results in a map shared by
 * its tests, and judges level, length and edges from them; the use given in the table picks the
 * limits. The two plain tests skip decoding and compare raw file bytes, against one another and
 * against what the generator encodes now. A new sound needs a row in kSounds to be covered by the
 * decoding tests.
 */
#include "tools/soundgen/Sounds.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

namespace {

const std::string kResources = TABLEAU_RESOURCE_DIR;
// About 0.891, where 1.0 is full scale for the decoded float samples.
const float kPeakLimit = std::pow(10.0f, -1.0f / 20.0f); // -1 dBFS

struct Decoded {
    bool ok = false;
    int rate = 0;
    std::vector<std::vector<float>> channels;
    // Counts the frames of one channel, so stereo is not counted twice: 22050 frames at 44100 Hz
    // give 0.5 s. The empty check also keeps a file that never opened, whose rate is 0, out of the
    // division.
    double seconds() const { return channels.empty() ? 0.0 : channels[0].size() / double(rate); }
};

// Sets ok only after the end of the stream is reached. A file that breaks off with an error midway
// keeps its rate and the samples read so far, so callers must test ok before they use the rest.
Decoded decode(const std::string& path) {
    Decoded out;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        return out;
    }
    const vorbis_info* info = ov_info(&file, -1);
    out.rate = static_cast<int>(info->rate);
    out.channels.resize(static_cast<size_t>(info->channels));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // 4096 is only an upper bound; the return value says how many frames each channel really
        // got. Zero means the end and a negative value an error. The buffers behind pcm belong to
        // the library and last until the next read, hence the copy below.
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames < 0) {
            ov_clear(&file);
            return out;
        }
        if (frames == 0) {
            break;
        }
        for (size_t c = 0; c < out.channels.size(); ++c) {
            out.channels[c].insert(out.channels[c].end(), pcm[c], pcm[c] + frames);
        }
    }
    ov_clear(&file);
    out.ok = true;
    return out;
}

float peakOf(const Decoded& sound) {
    float peak = 0.0f;
    for (const auto& channel : sound.channels) {
        for (float s : channel) {
            peak = std::max(peak, std::fabs(s));
        }
    }
    return peak;
}

// A file that cannot be opened gives an empty string, not an error.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

enum class Use { Effect, Tune, Loop };

struct SoundCase {
    const char* file;
    Use use;
};

const SoundCase kSounds[] = {
    {"background.ogg", Use::Loop},     {"win.ogg", Use::Tune},
    {"lost.ogg", Use::Effect},         {"collect.ogg", Use::Effect},
    {"button_click.ogg", Use::Effect}, {"deal_one.ogg", Use::Effect},
    {"hint.ogg", Use::Effect},         {"move.ogg", Use::Effect},
    {"put.ogg", Use::Effect},          {"select.ogg", Use::Effect},
    {"undo.ogg", Use::Effect},         {"clock_15.ogg", Use::Effect},
    {"clock_60.ogg", Use::Effect},     {"refuse.ogg", Use::Effect},
};

class SoundFileTest : public ::testing::TestWithParam<SoundCase> {
protected:
    // googletest runs this once before the suite's first test, so the three tests of a file share
    // one decoding.
    static void SetUpTestSuite() {
        for (const auto& c : kSounds) {
            decoded()[c.file] = decode(kResources + "/" + c.file);
        }
    }
    static std::map<std::string, Decoded>& decoded() {
        static std::map<std::string, Decoded> files;
        return files;
    }
    // A name missing from the map would get a default entry with ok false, which the ASSERT_TRUE
    // at the head of each test reports.
    const Decoded& sound() const { return decoded()[GetParam().file]; }
};

TEST_P(SoundFileTest, DecodesWithHeadroom) {
    ASSERT_TRUE(sound().ok) << "cannot decode";
    EXPECT_EQ(sound().rate, 44100);
    const float peak = peakOf(sound());
    EXPECT_LT(peak, kPeakLimit);
    EXPECT_GT(peak, 0.1f) << "barely audible";
}

TEST_P(SoundFileTest, LastsAsLongAsItsUseNeeds) {
    ASSERT_TRUE(sound().ok);
    const double seconds = sound().seconds();
    switch (GetParam().use) {
    case Use::Effect:
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 0.8);
        break;
    case Use::Tune:
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 10.0);
        break;
    case Use::Loop:
        EXPECT_GE(seconds, 30.0);
        break;
    }
}

// A sound that starts or stops away from silence clicks; a loop must instead join its end to
// its start as smoothly as any two neighbouring samples inside it. (The codec smears a sharp
// onset a little into the first samples, hence a margin rather than exact silence.)
TEST_P(SoundFileTest, EdgesDoNotClick) {
    ASSERT_TRUE(sound().ok);
    for (const auto& channel : sound().channels) {
        ASSERT_FALSE(channel.empty());
        if (GetParam().use == Use::Loop) {
            // The jump from last to first sample has to pass two limits: a fixed one, and one
            // relative to the track itself. If the steepest step near the end is 0.01, the jump
            // may be at most 0.015, although the fixed limit would allow nearly 0.02.
            EXPECT_LT(std::fabs(channel.back() - channel.front()), 0.02f);
            float steepest = 0.0f;
            // 4410 samples are the last 0.1 s at 44100 Hz.
            for (size_t i = channel.size() - 4410; i + 1 < channel.size(); ++i) {
                steepest = std::max(steepest, std::fabs(channel[i + 1] - channel[i]));
            }
            EXPECT_LE(std::fabs(channel.front() - channel.back()), steepest * 1.5f);
        } else {
            EXPECT_LT(std::fabs(channel.front()), 0.02f);
            EXPECT_LT(std::fabs(channel.back()), 0.02f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GameSounds, SoundFileTest, ::testing::ValuesIn(kSounds),
                         [](const auto& info) {
                             // googletest wants letters and digits in a parameter's name, so
                             // "button_click.ogg" becomes "buttonclick". File names must stay
                             // distinct after this, and each needs a dot for resize to cut at.
                             std::string name = info.param.file;
                             name.resize(name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

TEST(SoundFilesTest, EverySoundIsDifferent) {
    std::set<std::string> seen;
    for (const auto& c : kSounds) {
        EXPECT_TRUE(seen.insert(bytesOf(kResources + "/" + c.file)).second) << c.file;
    }
}

// The build's files must be what the generator makes now, byte for byte: nothing in them may
// depend on the time, the machine's state or chance. (The long background track is left out
// to keep the suite fast; it goes through the same code.)
TEST(SoundFilesTest, GeneratorGivesTheSameBytesAgain) {
    for (const auto& sound : soundgen::gameSounds()) {
        if (std::string(sound.file) == "background.ogg") {
            continue;
        }
        // Compared inside EXPECT_TRUE so that a mismatch prints the file name and not two whole
        // binary files.
        EXPECT_TRUE(soundgen::encodeSound(sound) == bytesOf(kResources + "/" + sound.file))
            << sound.file;
    }
}

} // namespace
