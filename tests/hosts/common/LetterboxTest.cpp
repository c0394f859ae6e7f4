#include "hosts/common/Letterbox.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

struct FitCase {
    engine::Size window;
    float scale, left, top, width, height;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.window.width << 'x' << c.window.height;
}

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ScalesTheWholePictureAndCentresIt) {
    const FitCase& c = GetParam();
    Letterbox box = Letterbox::fit({800, 480}, c.window);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.left, c.left);
    EXPECT_FLOAT_EQ(box.top, c.top);
    EXPECT_FLOAT_EQ(box.width, c.width);
    EXPECT_FLOAT_EQ(box.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         testing::Values(FitCase{{800, 480}, 1, 0, 0, 800, 480},
                                         // Wider: bars left and right.
                                         FitCase{{1000, 480}, 1, 100, 0, 800, 480},
                                         // Taller: bars above and below.
                                         FitCase{{800, 680}, 1, 0, 100, 800, 480},
                                         FitCase{{1600, 960}, 2, 0, 0, 1600, 960},
                                         FitCase{{400, 400}, 0.5f, 0, 80, 400, 240},
                                         // Odd leftovers: the picture starts on a whole unit.
                                         FitCase{{801, 480}, 1, 0, 0, 800, 480},
                                         FitCase{{803, 480}, 1, 1, 0, 800, 480}));

TEST(Letterbox, WindowPositionsMapBackToPointsWithYUp) {
    // 1000 x 600 window: the 800 x 480 picture scaled 1.25 fills it exactly.
    Letterbox exact = Letterbox::fit({800, 480}, {1000, 600});
    EXPECT_EQ(exact.toPoints(0, 600, {800, 480}), (engine::Point{0, 0}));
    EXPECT_EQ(exact.toPoints(1000, 0, {800, 480}), (engine::Point{800, 480}));
    EXPECT_EQ(exact.toPoints(500, 150, {800, 480}), (engine::Point{400, 360}));

    // 1200 x 600: scale 1.25, bars of 100 on each side.
    Letterbox wide = Letterbox::fit({800, 480}, {1200, 600});
    EXPECT_EQ(wide.toPoints(100, 600, {800, 480}), (engine::Point{0, 0}));
    EXPECT_EQ(wide.toPoints(50, 300, {800, 480}).x, -40);
    EXPECT_EQ(wide.bottomLeft({1200, 600}), (engine::Point{100, 0}));

    // 1000 x 800: scale 1.25, bars of 100 above and below; GL counts from the bottom.
    Letterbox tall = Letterbox::fit({800, 480}, {1000, 800});
    EXPECT_EQ(tall.toPoints(0, 700, {800, 480}), (engine::Point{0, 0}));
    EXPECT_EQ(tall.bottomLeft({1000, 800}), (engine::Point{0, 100}));
}

TEST(Letterbox, AnEmptyWindowGivesNoPictureAndNoDivisionByZero) {
    Letterbox box = Letterbox::fit({800, 480}, {0, 0});
    EXPECT_EQ(box.width, 0);
    EXPECT_EQ(box.scale, 1);
}

} // namespace
} // namespace hosts
