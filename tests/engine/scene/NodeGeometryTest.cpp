/*
 * Checks how a node maps points between its own space and the space around it, and the bounding
 * box that follows from its size, anchor, position, scale and rotation. A table of cases feeds one
 * parameterised test, which builds a node from each row and converts points both ways. Two plain
 * tests add a nested pair of nodes and a scale of zero.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace engine {
namespace {

void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3);
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

struct GeometryCase {
    std::string name;
    Size size;
    Point anchor;
    // When true, position places the node's unscaled corner, yet scaling still works about the
    // anchor: a 20x10 node at (0, 0) with scale 2 keeps (10, 5) fixed, so its box starts at (-10,
    // -5).
    bool ignoresAnchor;
    Point position;
    // Rotation is in degrees and positive clockwise, with y pointing up.
    float scaleX, scaleY, rotation;
    Rect box;          // bounding box in the parent
    Point parentPoint; // a point in the parent ...
    Point local;       // ... and where it lies in the node
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of GeometryCase.
void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

class NodeGeometry : public ::testing::TestWithParam<GeometryCase> {
protected:
    // The node gets no parent, so parent space and world space are the same here; that is what
    // lets the test compare convertToWorldSpace with parentPoint.
    RefPtr<Node> make() const {
        const GeometryCase& c = GetParam();
        RefPtr<Node> node = makeRef<Node>();
        node->setContentSize(c.size);
        node->setAnchorPoint(c.anchor);
        node->setIgnoresAnchorForPosition(c.ignoresAnchor);
        node->setPosition(c.position);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        return node;
    }
};

TEST_P(NodeGeometry, BoundingBoxAndConversions) {
    RefPtr<Node> node = make();
    const GeometryCase& c = GetParam();
    expectRectNear(node->boundingBox(), c.box);
    Point local = node->convertToNodeSpace(c.parentPoint);
    EXPECT_NEAR(local.x, c.local.x, 1e-3);
    EXPECT_NEAR(local.y, c.local.y, 1e-3);
    Point back = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(back.x, c.parentPoint.x, 1e-3);
    EXPECT_NEAR(back.y, c.parentPoint.y, 1e-3);
}

// One case a line, as a table.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Node, NodeGeometry,
    ::testing::Values(
        GeometryCase{"plain", {20, 10}, {0, 0}, false, {5, 5}, 1, 1, 0, {5, 5, 20, 10}, {6, 7},
                     {1, 2}},
        GeometryCase{"centredAnchor", {20, 10}, {0.5f, 0.5f}, false, {100, 100}, 1, 1, 0,
                     {90, 95, 20, 10}, {100, 100}, {10, 5}},
        GeometryCase{"anchorIgnored", {20, 10}, {0.5f, 0.5f}, true, {100, 100}, 1, 1, 0,
                     {100, 100, 20, 10}, {100, 100}, {0, 0}},
        GeometryCase{"scaledAboutAnchor", {20, 10}, {0.5f, 0.5f}, false, {100, 100}, 2, 3, 0,
                     {80, 85, 40, 30}, {80, 85}, {0, 0}},
        GeometryCase{"scaledAndAnchorIgnored", {20, 10}, {0.5f, 0.5f}, true, {0, 0}, 2, 2, 0,
                     {-10, -5, 40, 20}, {-10, -5}, {0, 0}},
        // Clockwise: the node's x axis points down the parent's y axis.
        GeometryCase{"quarterTurnClockwise", {20, 10}, {0, 0}, false, {50, 50}, 1, 1, 90,
                     {50, 30, 10, 20}, {50, 49}, {1, 0}},
        GeometryCase{"turnAboutCentre", {20, 10}, {0.5f, 0.5f}, false, {0, 0}, 1, 1, 90,
                     {-5, -10, 10, 20}, {0, -10}, {20, 5}},
        GeometryCase{"flippedScale", {20, 10}, {0, 0}, false, {0, 0}, -1, 1, 0, {-20, 0, 20, 10},
                     {-5, 0}, {5, 0}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(NodeTransform, ChildPointsGoThroughEveryParent) {
    RefPtr<Node> parent = makeRef<Node>();
    parent->setPosition(50, 50);
    parent->setScale(2);
    RefPtr<Node> child = makeRef<Node>();
    child->setPosition(10, 0);
    child->setRotation(90);
    parent->addChild(child);
    // Innermost first: turning (5, 0) clockwise gives (0, -5), the child's position makes it (10,
    // -5), the parent's scale (20, -10) and the parent's position (70, 40).
    Point world = child->convertToWorldSpace({5, 0});
    EXPECT_NEAR(world.x, 70, 1e-3);
    EXPECT_NEAR(world.y, 40, 1e-3);
    Point local = child->convertToNodeSpace({70, 40});
    EXPECT_NEAR(local.x, 5, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

// A scale of zero has no inverse, so dividing by the determinant could yield NaN. Apart from that,
// the test leaves the returned point open.
TEST(NodeTransform, DegenerateScaleDoesNotProduceNonsense) {
    RefPtr<Node> node = makeRef<Node>();
    node->setScale(0);
    Point p = node->convertToNodeSpace({3, 4});
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
}

} // namespace
} // namespace engine
