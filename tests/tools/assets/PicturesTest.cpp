// The written pictures themselves: sizes, the cards' legibility and colours, the felt colours,
// and frame sets that really move.

#include "PackFixture.h"

#include "game/resources/PWKResourceManager.h"
#include "tools/assetgen/ImageMapping.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Pictures, FilesHaveTheirDeclaredSizes) {
    for (const assetgen::Picture& p : assetgen::manifest()) {
        SCOPED_TRACE(p.file);
        Pixels image(p.file);
        EXPECT_EQ(image.width, p.width);
        EXPECT_EQ(image.height, p.height);
    }
}

// Column cards are about 70 x 96 on the 800 x 480 screen, cell cards 57 x 78, foundation cards
// 42 x 57; a dark mask is laid over the card at its corner and must cover it exactly.
TEST(Pictures, CardsAndTheirMasksFitTheirPlaces) {
    struct Place {
        TexureType type;
        const char* mask;
        int width, height;
    };
    const Place places[] = {{TexureTypeBuild, "play_card_frontmask_normal", 70, 96},
                            {TexureTypeStack, "play_card1_frontmask_normal", 42, 57},
                            {TexureTypeTrans, "play_card2_frontmask_normal", 57, 78}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.mask);
        const assetgen::Picture* mask = findPicture(place.mask);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->width, place.width);
        EXPECT_EQ(mask->height, place.height);
        for (int suit = 0; suit < 4; ++suit)
            for (int value = 1; value <= 13; ++value) {
                const assetgen::Picture* face =
                    findPicture(imageNames::pokerCardFileName(suit, value, place.type));
                ASSERT_NE(face, nullptr);
                EXPECT_EQ(face->width, place.width);
                EXPECT_EQ(face->height, place.height);
            }
    }
    const assetgen::Picture* back = findPicture("play_bg_cardback_normal480.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width, 70);
    EXPECT_EQ(back->height, 96);
}

struct Ink {
    int red = 0, dark = 0;
};

// Strongly red and near-black pixels in rows [top, bottom) of a picture.
Ink inkIn(const Pixels& image, int top, int bottom) {
    Ink ink;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Pixels::RGBA p = image.at(x, y);
            if (p.a < 200) continue;
            if (p.r > 150 && p.g < 90 && p.b < 90) ++ink.red;
            if (p.r < 90 && p.g < 90 && p.b < 90) ++ink.dark;
        }
    return ink;
}

// A face-up column card covers all of the card below it but its top 30 pixels: the rank and
// suit must be readable there, in red for hearts and diamonds and black for spades and clubs.
TEST(Pictures, ColumnCardsShowRankAndSuitInTheirTopThirtyPixels) {
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) {
            const std::string file = imageNames::pokerCardFileName(suit, value, TexureTypeBuild);
            SCOPED_TRACE(file);
            Pixels image(file);
            const Ink ink = inkIn(image, 0, 30);
            const bool red = suit == 0 || suit == 3;
            EXPECT_GT(red ? ink.red : ink.dark, 150);
            EXPECT_LT(red ? ink.dark : ink.red, 5);
        }
}

// Cards are opaque inside (no table shows through) with rounded, transparent corners.
TEST(Pictures, CardsAreOpaqueWithRoundedCorners) {
    for (TexureType type : {TexureTypeBuild, TexureTypeStack, TexureTypeTrans}) {
        const std::string file = imageNames::pokerCardFileName(2, 7, type);
        SCOPED_TRACE(file);
        Pixels image(file);
        EXPECT_EQ(image.at(0, 0).a, 0);
        EXPECT_EQ(image.at(image.width - 1, image.height - 1).a, 0);
        EXPECT_EQ(image.at(image.width / 2, image.height / 2).a, 255);
        EXPECT_EQ(image.at(image.width / 2, 2).a, 255);
    }
    Pixels back("play_bg_cardback_normal480.png");
    EXPECT_EQ(back.at(0, 0).a, 0);
    EXPECT_EQ(back.at(35, 48).a, 255);
}

TEST(Pictures, MasksDarkenWithoutHidingTheCard) {
    for (const char* mask : {"play_card_frontmask_normal", "play_card1_frontmask_normal",
                             "play_card2_frontmask_normal"}) {
        SCOPED_TRACE(mask);
        Pixels image(findPicture(mask)->file);
        const Pixels::RGBA centre = image.at(image.width / 2, image.height / 2);
        EXPECT_GT(centre.a, 60);
        EXPECT_LT(centre.a, 200);
        EXPECT_LT(centre.r + centre.g + centre.b, 120);
        EXPECT_EQ(image.at(0, 0).a, 0);
    }
}

// The table colours by their persisted index: green, magenta, blue, gray, red. Each felt's
// average colour must have the character of its word.
TEST(Pictures, FeltsHaveTheColoursTheirNamesSay) {
    struct Mean {
        double r = 0, g = 0, b = 0;
    };
    auto mean = [](const std::string& word) {
        Pixels image(findPicture("setting_bg_" + word + "_normal")->file);
        Mean m;
        for (int y = 0; y < image.height; y += 4)
            for (int x = 0; x < image.width; x += 4) {
                const Pixels::RGBA p = image.at(x, y);
                m.r += p.r;
                m.g += p.g;
                m.b += p.b;
            }
        const double n = m.r + m.g + m.b;
        return Mean{m.r / n, m.g / n, m.b / n}; // shares of the total
    };
    const Mean green = mean("green"), magenta = mean("magenta"), blue = mean("blue"),
               gray = mean("gray"), red = mean("red");
    EXPECT_GT(green.g, green.r + 0.15);
    EXPECT_GT(green.g, green.b + 0.15);
    EXPECT_GT(magenta.r, magenta.g + 0.1);
    EXPECT_GT(magenta.b, magenta.g + 0.05);
    EXPECT_GT(blue.b, blue.r + 0.15);
    EXPECT_GT(red.r, red.g + 0.25);
    EXPECT_GT(red.r, red.b + 0.25);
    EXPECT_LT(std::abs(gray.r - gray.b), 0.06);
    EXPECT_LT(std::abs(gray.g - gray.b), 0.06);
}

// Each screen scales by the height of its background, or of the panel that stands in for one, so
// those pictures are 480 pixels high. A background, and a dialog that dims the whole screen, also
// covers a 20:9 screen at that height; a panel lies on the table with nothing around it.
TEST(Pictures, BackgroundsAndPanelsSetTheScaleOfA480PixelScreen) {
    enum Kind { Covers, Panel };
    std::vector<std::pair<std::string, Kind>> cases{
        {"homepage_bg_desk_normal", Covers}, {"selectgame_bg_desk_normal", Covers},
        {"pause_bg_desk_normal", Covers},    {"gameover_bg_youwin_normal", Covers},
        {"help_bg_desk_normal", Covers},     {"reset_bg_desk_normal", Covers},
        {"newgame_bg_desk_normal", Covers},  {"restart_bg_desk_normal", Panel}};
    for (const char* word : {"green", "magenta", "blue", "gray", "red"})
        cases.emplace_back(std::string("setting_bg_") + word + "_normal", Covers);
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        const assetgen::Picture* picture = findPicture(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->height, 480);
        if (kind == Covers) {
            EXPECT_GE(picture->width * 9, 480 * 20);
            continue;
        }
        Pixels image(picture->file);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{image.width - 1, image.height - 1},
                                   std::pair{image.width / 2, 0}, std::pair{0, image.height / 2}})
            EXPECT_EQ(image.at(x, y).a, 0) << x << "," << y;
        EXPECT_EQ(image.at(image.width / 2, image.height / 2).a, 255);
    }
}

// A picture that stands free on the screen must not have its drawing cut off by its own edge:
// only the faint tail of a shadow may reach a side that does not lie on the window's edge.
TEST(Pictures, FreeStandingPicturesKeepClearOfTheirEdges) {
    enum Side { Left = 1, Right = 2, Top = 4, Bottom = 8, All = 15 };
    std::vector<std::pair<std::string, int>> cases{
        {"play_bg_watch_normal", All},
        {"play_bg_hand_normal", All},
        {"gameover_dec_newrecord_normal", All},
        {"gameover_bg_moves_normal", All},
        {"setting_decoration_arrow_normal", All},
        {"setting_decoration_poker_normal", Left | Bottom},
        {"play_btn_hint_normal", All},
        {"homepage_btn_newgame_selected", All}};
    // The win sprite rests in the window's bottom-right corner.
    for (int i = 1; i <= 6; ++i)
        cases.emplace_back("gameover_bg_youwin0" + std::to_string(i) + "_normal", Left | Top);
    for (const char* mark : {"play_15min_0", "play_30min_0", "play_45min_0"})
        for (int i = 1; i <= 9; ++i) cases.emplace_back(mark + std::to_string(i) + "_normal", All);
    for (int i = 1; i <= 22; ++i)
        cases.emplace_back("play_60min_0" + std::to_string(i) + "_normal", All);
    constexpr int faintest = 32;
    for (const auto& [name, sides] : cases) {
        SCOPED_TRACE(name);
        const assetgen::Picture* picture = findPicture(name);
        ASSERT_NE(picture, nullptr);
        Pixels image(picture->file);
        int left = 0, right = 0, top = 0, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            left = std::max(left, image.at(0, y).a);
            right = std::max(right, image.at(image.width - 1, y).a);
        }
        for (int x = 0; x < image.width; ++x) {
            top = std::max(top, image.at(x, 0).a);
            bottom = std::max(bottom, image.at(x, image.height - 1).a);
        }
        const std::pair<Side, int> edges[] = {
            {Left, left}, {Right, right}, {Top, top}, {Bottom, bottom}};
        for (const auto& [side, alpha] : edges) {
            if (sides & side) {
                EXPECT_LE(alpha, faintest) << "side " << side;
            }
        }
    }
}

bool samePixels(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height) return false;
    cairo_surface_t* sa = a.surface.get();
    cairo_surface_t* sb = b.surface.get();
    const int stride = cairo_image_surface_get_stride(sa);
    return stride == cairo_image_surface_get_stride(sb) &&
           std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb),
                       static_cast<size_t>(stride) * a.height) == 0;
}

// Each frame of an animation differs from the one before. All frames of a set have the size of
// the picture they replace on the sprite (the clock's frames replace the plain watch, and a
// restored game shows any of them in its place).
TEST(Pictures, AnimationFramesChangeFromFrameToFrame) {
    struct FrameSet {
        std::string prefix;
        int count;
        std::string base;
    };
    const FrameSet sets[] = {{"play_btn_up", 9, "play_btn_up1_normal"},
                             {"play_15min_0", 9, "play_bg_watch_normal"},
                             {"play_30min_0", 9, "play_bg_watch_normal"},
                             {"play_45min_0", 9, "play_bg_watch_normal"},
                             {"play_60min_0", 22, "play_bg_watch_normal"}};
    for (const FrameSet& set : sets) {
        const assetgen::Picture* base = findPicture(set.base);
        ASSERT_NE(base, nullptr);
        const assetgen::Picture* previous = nullptr;
        for (int i = 1; i <= set.count; ++i) {
            const std::string name = set.prefix + std::to_string(i) + "_normal";
            SCOPED_TRACE(name);
            const assetgen::Picture* current = findPicture(name);
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->width, base->width);
            EXPECT_EQ(current->height, base->height);
            if (previous) {
                EXPECT_FALSE(samePixels(Pixels(previous->file), Pixels(current->file)));
            }
            previous = current;
        }
    }
}

} // namespace
