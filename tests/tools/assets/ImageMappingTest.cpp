// The mapping file against the game's own reader and resolution rules: every picture of the
// pack is found under the name the game asks for.

#include "PackFixture.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "game/resources/PWKResourceManager.h"
#include "tools/assetgen/ImageMapping.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;

class ImageMapping : public ::testing::Test {
protected:
    void SetUp() override { useResources(packDir()); }
    void TearDown() override {
        PWKResourceManager::resetDefaultResourceManager();
        engine::FileUtils::setResourceDirectory(previous);
    }

    void useResources(const fs::path& dir) {
        engine::FileUtils::setResourceDirectory(dir);
        PWKResourceManager::resetDefaultResourceManager();
    }

    // The game's texture of a file of the pack: its own file or its rectangle of an atlas page.
    static engine::RefPtr<engine::Texture> loaded(const std::string& file) {
        return engine::TextureCache::shared().addImage((packDir() / file).string());
    }

    // The file the game loads for a logical name, or "" when the mapping lacks the name.
    static std::string resolve(const std::string& name) {
        const std::string* file = PWKResourceManager::defaultResourceManager()->getImageName(name);
        return file ? *file : "";
    }

    fs::path previous = engine::FileUtils::resourceDirectory();
};

TEST_F(ImageMapping, EveryPictureIsFoundUnderItsName) {
    for (const assetgen::Picture& p : assetgen::manifest()) {
        SCOPED_TRACE(p.name);
        if (!assetgen::isDirect(p)) {
            EXPECT_EQ(resolve(p.name), p.file);
        }
        engine::RefPtr<engine::Texture> texture = loaded(p.file);
        ASSERT_TRUE(texture) << "a file of its own or a rectangle of an atlas page";
        EXPECT_EQ(texture->pixelWidth(), p.width);
        EXPECT_EQ(texture->pixelHeight(), p.height);
    }
}

TEST_F(ImageMapping, CardPicturesCarryTheNamesTheGameBuilds) {
    for (TexureType type : {TexureTypeBuild, TexureTypeStack, TexureTypeTrans})
        for (int suit = 0; suit < 4; ++suit)
            for (int value = 1; value <= 13; ++value) {
                const std::string file = imageNames::pokerCardFileName(suit, value, type);
                SCOPED_TRACE(file);
                const assetgen::Picture* p = findPicture(file);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->file, file);
            }
    EXPECT_NE(findPicture("play_bg_cardback_normal480.png"), nullptr);
    EXPECT_NE(findPicture("Default480.jpg"), nullptr);
}

// The names the play screen puts together at run time, spelled as the game spells them.
std::vector<std::string> playScreenNames() {
    std::vector<std::string> names{"play_card_frontmask_normal",
                                   "play_card1_frontmask_normal",
                                   "play_card2_frontmask_normal",
                                   "play_card_arae_normal",
                                   "play_bg_arae_normal",
                                   "play_card_araelight_normal",
                                   "play_bg_araelight_normal",
                                   "play_bg_arae1light_normal",
                                   "play_bg_hand_normal",
                                   "play_bg_watch_normal",
                                   "play_bg_line_normal",
                                   "play_btn_pause_normal",
                                   "play_btn_pause_selected",
                                   "play_btn_operatecancel_normal",
                                   "play_btn_operatecancel_selected",
                                   "play_btn_hint_normal",
                                   "play_btn_hint_selected"};
    for (const char* word : {"green", "magenta", "blue", "gray", "red"}) {
        names.push_back(std::string("setting_bg_") + word + "_normal");
        names.push_back(std::string("play_bg_") + word + "arae_normal");
    }
    for (int i = 1; i <= 9; ++i) {
        names.push_back("play_btn_up" + std::to_string(i) + "_normal");
        for (const char* mark : {"play_15min_0", "play_30min_0", "play_45min_0"})
            names.push_back(mark + std::to_string(i) + "_normal");
    }
    for (int i = 1; i <= 22; ++i) names.push_back("play_60min_0" + std::to_string(i) + "_normal");
    return names;
}

TEST_F(ImageMapping, ThePlayScreenFindsEveryPictureItAsksFor) {
    for (const std::string& name : playScreenNames()) {
        SCOPED_TRACE(name);
        const std::string file = resolve(name);
        ASSERT_FALSE(file.empty());
        EXPECT_TRUE(loaded(file));
    }
}

// Stems the game's substring rules would misread ("...10" before ".jpg" reads as resolved)
// are written out in full; plain PNG and JPEG stems stay short.
TEST_F(ImageMapping, WrittenValuesSurviveTheGamesRules) {
    const std::vector<assetgen::Picture> pictures{
        assetgen::png("plain", 1, 1, {}), assetgen::jpg("photo", 1, 1, {}),
        assetgen::jpg("level10", 1, 1, {}), assetgen::png("score10", 1, 1, {}),
        assetgen::png("frame_010_normal", 1, 1, {})};
    const fs::path dir = fs::path(TABLEAU_BINARY_DIR) / "test-image-mapping";
    fs::create_directories(dir);
    std::ofstream(dir / "ImageFileMapping.plist") << assetgen::mappingPlist(pictures);
    useResources(dir);
    EXPECT_EQ(assetgen::mappingValue(pictures[0]), "plain");
    EXPECT_EQ(assetgen::mappingValue(pictures[1]), "photo.jpg");
    for (const assetgen::Picture& p : pictures) {
        SCOPED_TRACE(p.file);
        EXPECT_EQ(resolve(p.name), p.file);
    }
    fs::remove_all(dir);
}

} // namespace
