/*
 * Checks how the manager turns picture names, cards and the stored theme index into file names,
 * textures and words. The name tests write a small mapping file into the world's resources and
 * then ask the manager, which has to be reset before it will look at a changed mapping. The card
 * tests first check the file name alone, then write two PNG files and ask for the textures. The
 * theme test writes to the store and needs no reset between values.
 */
#include "tests/game/app/GameWorld.h"

#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace {

using testing_world::GameWorld;

// Keys and values go into the XML unescaped, so entries must not contain characters such as & or
// <.
std::string plistOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : entries) {
        text += "<key>" + key + "</key><string>" + value + "</string>\n";
    }
    return text + "</dict></plist>\n";
}

class ImageNames : public ::testing::Test {
protected:
    GameWorld world;
    PWKResourceManager* manager() { return PWKResourceManager::defaultResourceManager(); }
};

struct NameCase {
    const char* stored;
    const char* resolved;
};

TEST_F(ImageNames, ResolvesEveryValueFormOnceAndForAll) {
    const NameCase cases[] = {
        {"homepage_btn_reset_normal", "homepage_btn_reset_normal480.png"},
        {"splash.jpg", "splash480.jpg"},
        {"a.jpg.jpg", "a.jpg480.jpg"},
        {"ready480.png", "ready480.png"},
        {"ready480.jpg", "ready480.jpg"},
        {"odd.png", "odd.png480.png"},
        {"level10.png", "level10.png"},
        {"level10.jpg", "level10.jpg"},
    };
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        entries.emplace_back("name" + std::to_string(i), cases[i].stored);
    }
    world.writeResource("ImageFileMapping.plist", plistOf(entries));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::string key = "name" + std::to_string(i);
        const std::string* first = manager()->getImageName(key);
        ASSERT_NE(first, nullptr) << key;
        EXPECT_EQ(*first, cases[i].resolved) << cases[i].stored;
        const std::string* again = manager()->getImageName(key);
        // Pointers are compared: the second request must return the same stored string, and its
        // text must not have been extended again.
        EXPECT_EQ(again, first);
        EXPECT_EQ(*again, cases[i].resolved) << "second request for " << cases[i].stored;
    }
    EXPECT_EQ(manager()->getImageName("not_in_the_mapping"), nullptr);
}

TEST_F(ImageNames, MissingOrBrokenMappingResolvesNothing) {
    EXPECT_EQ(manager()->getImageName("homepage_btn_reset_normal"), nullptr);
    // The first manager has already met the missing file, so a new one is needed for the broken
    // file to be read.
    PWKResourceManager::resetDefaultResourceManager();
    world.writeResource("ImageFileMapping.plist", "<plist><dict><key>a</key>");
    EXPECT_EQ(manager()->getImageName("a"), nullptr);
}

struct CardFileCase {
    int suit;
    int value;
    TexureType type;
    const char* file;
};

// Suits 0 to 3 are heart, spade, club and diamond, and the value is padded to two digits. Stack
// adds a 1 after play_card and Trans a 2, while Build and None add nothing.
TEST_F(ImageNames, CardFilesAreNamedBySuitValueAndPlace) {
    const CardFileCase cases[] = {
        {0, 1, TexureTypeBuild, "play_card_heart01_normal480.png"},
        {2, 12, TexureTypeStack, "play_card1_club12_normal480.png"},
        {3, 10, TexureTypeTrans, "play_card2_diamond10_normal480.png"},
        {1, 13, TexureTypeNone, "play_card_spade13_normal480.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(imageNames::pokerCardFileName(c.suit, c.value, c.type), c.file);
    }
}

TEST_F(ImageNames, CardTexturesComeFromTheSharedCacheAndOnlyForRealCards) {
    // Two by three pixels at four bytes each, 24 bytes in all.
    const std::vector<std::uint8_t> pixels(2 * 3 * 4, 200);
    ASSERT_TRUE(engine::writePng((world.resources() / "play_card1_club12_normal480.png").string(),
                                 2, 3, pixels));
    ASSERT_TRUE(engine::writePng((world.resources() / "play_bg_cardback_normal480.png").string(), 2,
                                 3, pixels));

    auto face = manager()->getPokerCardTexture(2, 12, TexureTypeStack);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->pixelWidth(), 2);
    // The same pointer must come back, which shows that the picture was not loaded a second time.
    EXPECT_EQ(manager()->getPokerCardTexture(2, 12, TexureTypeStack), face);
    EXPECT_TRUE(manager()->getPokerCardBg());
    EXPECT_FALSE(manager()->getPokerCardTexture(2, 12, TexureTypeTrans)) << "file missing";

    // Each pair breaks one limit: suits run from 0 to 3 and values from 1 to 13.
    const std::pair<int, int> outOfRange[] = {{4, 1}, {-1, 1}, {0, 0}, {0, 14}};
    for (auto [suit, value] : outOfRange) {
        EXPECT_FALSE(manager()->getPokerCardTexture(suit, value, TexureTypeBuild))
            << suit << " " << value;
    }
}

// Indexes 0 to 4 have their own words; 7 and -1 fall back to green, the word of index 0.
TEST_F(ImageNames, ThemeWordFollowsTheStoredIndex) {
    const std::pair<int, const char*> cases[] = {{0, "green"}, {1, "magenta"}, {2, "blue"},
                                                 {3, "gray"},  {4, "red"},     {7, "green"},
                                                 {-1, "green"}};
    for (auto [index, word] : cases) {
        world.store().setInt("game_current_bg_theme", index);
        EXPECT_EQ(manager()->getgameThemeName(), word) << index;
    }
}

} // namespace
