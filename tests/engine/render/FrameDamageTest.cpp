// Where two frames of quads differ: the quads both draw in the same order are left alone,
// every other one of either frame is damage, and the rectangles never overlap.
#include "engine/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A quad of texture `texture` whose pixels are the box from (x, y), 10 x 10.
RecordedQuad quad(std::uint64_t texture, int x, int y) {
    RecordedQuad q;
    q.texture = texture;
    const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
    q.corners = {{{x0, y0, 0, 1, 255, 255, 255, 255},
                  {x0 + 10, y0, 1, 1, 255, 255, 255, 255},
                  {x0, y0 + 10, 0, 0, 255, 255, 255, 255},
                  {x0 + 10, y0 + 10, 1, 0, 255, 255, 255, 255}}};
    q.scissor = {-1000, -1000, 1000, 1000};
    q.bounds = {x, y, x + 10, y + 10};
    return q;
}

struct Case {
    std::string what;
    std::vector<RecordedQuad> before;
    std::vector<RecordedQuad> after;
    std::vector<PixelRect> damage;
};

TEST(FrameDamage, OnlyWhatChangedIsDamage) {
    const RecordedQuad a = quad(1, 0, 0), b = quad(2, 100, 0), c = quad(3, 200, 0);
    const RecordedQuad cOver = quad(3, 105, 0);
    const std::vector<Case> cases = {
        {"the same frame", {a, b, c}, {a, b, c}, {}},
        {"one quad moved",
         {a, b, c},
         {a, b, quad(3, 300, 0)},
         {{200, 0, 210, 10}, {300, 0, 310, 10}}},
        {"a quad added in the middle", {a, c}, {a, b, c}, {{100, 0, 110, 10}}},
        {"a quad removed", {a, b, c}, {a, c}, {{100, 0, 110, 10}}},
        // Drawing one of them again over the other, in the new order, mends the overlap.
        {"two overlapping quads drawn in the other order",
         {b, cOver},
         {cOver, b},
         {{100, 0, 110, 10}}},
        {"a texture changed in place", {a, b}, {a, quad(9, 100, 0)}, {{100, 0, 110, 10}}},
        {"everything new", {}, {a}, {{0, 0, 10, 10}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(frameDamage(test.before, test.after), test.damage);
    }
}

TEST(FrameDamage, RectanglesThatOverlapBecomeOne) {
    EXPECT_EQ(disjointCover({{0, 0, 10, 10}, {5, 5, 20, 20}, {30, 30, 40, 40}}),
              (std::vector<PixelRect>{{0, 0, 20, 20}, {30, 30, 40, 40}}));
    // Merging two can make the result reach a third.
    EXPECT_EQ(disjointCover({{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 0, 25, 5}}),
              (std::vector<PixelRect>{{0, 0, 30, 10}}));
    EXPECT_EQ(disjointCover({{0, 0, 0, 10}}), std::vector<PixelRect>{});
}

} // namespace
} // namespace engine
