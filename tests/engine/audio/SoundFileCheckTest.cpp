/*
 * Checks that a broken sound file is recognised from its bytes and reported once in the log. A
 * sound made by the build is read, damaged in one way per case and written to a temporary folder;
 * the check's answer is compared first, then the same file goes through the recording engine to
 * count log lines. The remaining tests cover undamaged files and a missing one.
 */
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundFileCheck.h"
#include "engine/base/LogRecorder.h"

#include "tests/engine/storage/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// A file that cannot be opened gives an empty string and no error, which the size check in the
// damage test catches.
std::string generatedSound(const char* name) {
    std::ifstream in(std::string(TABLEAU_RESOURCE_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DamageCase {
    const char* name;
    std::string (*damage)(std::string sound); // empty optional text: remove the file
    const char* trouble;                      // empty: the file is sound
};

// An Ogg page starts with "OggS", so cutting at the last one removes exactly the final page.
// Twenty bytes are fewer than the 27 of a page header's fixed part.
const DamageCase kDamages[] = {
    {"Sound", [](std::string s) { return s; }, ""},
    {"CutInHalf", [](std::string s) { return s.substr(0, s.size() / 2); }, "cut short"},
    {"CutInsideTheFirstHeader", [](std::string s) { return s.substr(0, 20); }, "not an Ogg file"},
    {"LastPageGone", [](std::string s) { return s.substr(0, s.rfind("OggS")); }, "never closed"},
    {"Garbage", [](std::string s) { return std::string(s.size(), 'x'); }, "not an Ogg file"},
    {"Empty", [](std::string) { return std::string(); }, "empty"},
    {"NoVorbisStream",
     [](std::string s) {
         // Changing one letter keeps the size and the pages as they were, so only the codec's mark
         // is gone.
         s[s.find("vorbis")] = 'V';
         return s;
     },
     "no Vorbis stream"},
    {"BytesAfterTheEnd", [](std::string s) { return s + "OggS trailing"; }, "follow the end"},
};

class SoundFileDamage : public ::testing::TestWithParam<DamageCase> {};

// put.ogg is one the build generates; each damage is said once, however often it is played.
TEST_P(SoundFileDamage, IsFoundWithoutDecodingAndSaidOnce) {
    const std::string sound = generatedSound("put.ogg");
    ASSERT_GT(sound.size(), 1000u) << "the build writes " << TABLEAU_RESOURCE_DIR << "/put.ogg";
    TempDirectory dir;
    const std::string path = (dir.path() / (std::string(GetParam().name) + ".ogg")).string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path, std::ios::binary) << GetParam().damage(sound);
    const std::string trouble = soundFileTrouble(path);
    const std::string expected = GetParam().trouble;
    // A search for an empty text succeeds in any string, so the undamaged case needs its own exact
    // comparison.
    if (expected.empty()) {
        EXPECT_EQ(trouble, "");
    } else {
        EXPECT_NE(trouble.find(expected), std::string::npos) << trouble;
    }
    LogRecorder log;
    RecordingAudio audio;
    audio.preloadEffect(path);
    audio.playEffect(path);
    audio.playMusic(path, true);
    // Three calls on the same bad path give one line, not three.
    EXPECT_EQ(log.lines().size(), expected.empty() ? 0u : 1u);
    EXPECT_EQ(audio.takeEvents().size(), 3u) << "the calls are recorded all the same";
}

INSTANTIATE_TEST_SUITE_P(Damages, SoundFileDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundFileCheck, EveryGeneratedSoundIsSound) {
    for (const char* name : {"background.ogg", "win.ogg", "put.ogg", "deal_one.ogg"}) {
        EXPECT_EQ(soundFileTrouble(std::string(TABLEAU_RESOURCE_DIR) + "/" + name), "") << name;
    }
}

// The answer stays false on the second call; only the log line is held back.
TEST(SoundFileCheck, AMissingSoundIsSaidOnce) {
    TempDirectory dir;
    const std::string path = (dir.path() / "gone.ogg").string();
    LogRecorder log;
    EXPECT_FALSE(checkSoundFileOnce(path));
    EXPECT_FALSE(checkSoundFileOnce(path));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].message.find("gone.ogg plays nothing: it is missing"),
              std::string::npos);
}

} // namespace
} // namespace engine
