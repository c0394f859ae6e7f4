/*
 * Checks the border rules of Rect and the arithmetic of Affine on numbers small enough to work out
 * by hand. The hit test runs over a table of named points against one card, while the other tests
 * build their values in place and share nothing. Exact comparison is used where small whole
 * numbers are expected, and a tolerance where a matrix is inverted.
 */
#include "engine/base/Geometry.h"
#include "engine/base/Affine.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct HitCase {
    std::string name;
    Point point;
    bool inside;
};
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class RectContains : public ::testing::TestWithParam<HitCase> {};

// A touch on the border of a card still hits it.
TEST_P(RectContains, EdgesCountAsInside) {
    // Origin plus size: the card spans x from 10 to 80 and y from 20 to 116, so {80, 116} is its
    // far corner and still a hit.
    const Rect card(10, 20, 70, 96);
    EXPECT_EQ(card.contains(GetParam().point), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Rect, RectContains,
                         ::testing::Values(HitCase{"centre", {45, 68}, true},
                                           HitCase{"lowerLeftCorner", {10, 20}, true},
                                           HitCase{"upperRightCorner", {80, 116}, true},
                                           HitCase{"justLeft", {9.99f, 50}, false},
                                           HitCase{"justAbove", {50, 116.01f}, false},
                                           HitCase{"belowOrigin", {10, 19.99f}, false}),
                         [](const auto& info) { return info.param.name; });

TEST(Rect, IntersectsWhenSharingAnEdgeButNotWhenApart) {
    const Rect a(0, 0, 10, 10);
    // The first rectangle ends at x = 10, exactly where this one starts.
    EXPECT_TRUE(a.intersects(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(a.intersects(Rect(2, 2, 1, 1)));
    EXPECT_TRUE(Rect(2, 2, 1, 1).intersects(a));
    EXPECT_FALSE(a.intersects(Rect(10.5f, 0, 5, 5)));
    // Spans y from -6 to -1, so a gap of one unit is left below the edge at 0.
    EXPECT_FALSE(a.intersects(Rect(0, -6, 5, 5)));
}

TEST(Rect, UnionHoldsBoth) {
    // The result runs from the least origin to the greatest far edge: x from -5 to 10 gives width
    // 15, y from 0 to 8 + 20 = 28 gives height 28.
    EXPECT_EQ(Rect(0, 0, 10, 10).unionWith(Rect(-5, 8, 2, 20)), Rect(-5, 0, 15, 28));
}

TEST(Affine, InverseUndoesTheTransformAndASingularOneGivesIdentity) {
    Affine t{0, -2, 3, 0, 7, -4}; // a quarter turn with unequal scales, then a shift
    Point p{1.5f, -2};
    Point back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-5);
    EXPECT_NEAR(back.y, p.y, 1e-5);

    // The determinant is 1 * 4 - 2 * 2 = 0, so no inverse exists, and the point must come back
    // unmoved, without even the shift by 5.
    Affine flat{1, 2, 2, 4, 5, 5};
    EXPECT_EQ(flat.inverse().apply(p), p);
}

TEST(Affine, FollowedByAppliesThisFirst) {
    Affine scale{2, 0, 0, 2, 0, 0};
    Affine shift{1, 0, 0, 1, 10, 0};
    // Doubling first gives (2, 2), then the shift gives (12, 2). The other way round the shift is
    // doubled too: (11, 1) becomes (22, 2).
    EXPECT_EQ(scale.followedBy(shift).apply({1, 1}), (Point{12, 2}));
    EXPECT_EQ(shift.followedBy(scale).apply({1, 1}), (Point{22, 2}));
}

} // namespace
} // namespace engine
