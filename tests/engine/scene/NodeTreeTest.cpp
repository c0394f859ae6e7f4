/*
 * Checks the node tree: child order and drawing order, lookup by tag, refused cycles, moves
 * between parents, and the enter and exit calls that run through a subtree. Two helper nodes make
 * the hidden steps visible: one draws its tag into a RecordingCanvas, the other writes its enter
 * and exit calls to a log shared by the test's nodes. Most tests build a small tree, change it and
 * compare the resulting list.
 */
#include "RecordingCanvas.h"
#include "engine/actions/Actions.h"
#include "engine/base/LogRecorder.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Draws a 1x1 quad whose x is its tag, so the drawing order can be read back.
class TaggedQuad : public Node {
public:
    void draw(Canvas& canvas, const Affine& toWorld) const override {
        canvas.drawQuad(nullptr, Rect(), Rect(static_cast<float>(tag()), 0, 1, 1), toWorld, {});
    }
};

// Starts the visit with the identity transform. The tag is read from the quad's own rectangle,
// which the canvas stores untransformed, so node positions cannot disturb it.
std::vector<int> drawnTags(const Node& root) {
    RecordingCanvas canvas;
    root.visit(canvas, Affine{});
    std::vector<int> tags;
    for (const auto& q : canvas.quads) {
        tags.push_back(static_cast<int>(q.quad.origin.x));
    }
    return tags;
}

std::vector<int> childTags(const Node& node) {
    std::vector<int> tags;
    for (const auto& c : node.children()) {
        tags.push_back(c->tag());
    }
    return tags;
}

RefPtr<Node> quad(int tag) {
    RefPtr<Node> n = makeRef<TaggedQuad>();
    n->setTag(tag);
    return n;
}

TEST(NodeTree, ChildrenAreOrderedByZAndStableForEqualZ) {
    RefPtr<Node> root = quad(0);
    const int zs[] = {0, -1, 0, 2, -1, 0};
    for (int i = 0; i < 6; ++i) {
        root->addChild(quad(i + 1), zs[i]);
    }
    // Tags 2 and 5 have z -1, tags 1, 3 and 6 have z 0 and tag 4 has z 2; within one z the order
    // of adding holds.
    EXPECT_EQ(childTags(*root), (std::vector<int>{2, 5, 1, 3, 6, 4}));
    // Children under zero first, then the node itself, then the rest.
    EXPECT_EQ(drawnTags(*root), (std::vector<int>{2, 5, 0, 1, 3, 6, 4}));

    // Tag 4 moves to the front, giving 4, 2, 5, 1, 3, 6, before tag 1 is moved.
    root->reorderChild(root->getChildByTag(4), -5);
    root->reorderChild(root->getChildByTag(1), 0); // goes after the others of its z
    EXPECT_EQ(childTags(*root), (std::vector<int>{4, 2, 5, 3, 6, 1}));
}

TEST(NodeTree, InvisibleNodesDrawNothingBelowThem) {
    RefPtr<Node> root = quad(0);
    RefPtr<Node> hidden = quad(1);
    hidden->addChild(quad(2));
    root->addChild(hidden);
    root->addChild(quad(3));
    hidden->setVisible(false);
    EXPECT_EQ(drawnTags(*root), (std::vector<int>{0, 3}));
}

TEST(NodeTree, TagsFindAndRemoveChildren) {
    RefPtr<Node> root = makeRef<Node>();
    // The third argument is the tag and replaces the 1 that quad() set. The next child is added
    // without one and keeps its 2.
    root->addChild(quad(1), 0, 7);
    root->addChild(quad(2));
    ASSERT_NE(root->getChildByTag(7), nullptr);
    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    EXPECT_EQ(childTags(*root), (std::vector<int>{2}));
    root->removeChildByTag(99); // no such child: nothing happens
    EXPECT_EQ(root->children().size(), 1u);
}

TEST(NodeTree, AddingANodeUnderItselfOrItsChildIsRefused) {
    LogRecorder log;
    RefPtr<Node> root = makeRef<Node>();
    RefPtr<Node> child = makeRef<Node>();
    root->addChild(child);
    EXPECT_TRUE(log.lines().empty());
    // A cycle would make walks through the tree endless and let the two nodes keep each other
    // alive, so the call must log a warning and change nothing.
    child->addChild(root);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "node added under its own child"));
    root->addChild(root);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "node added under itself"));
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(child->children().empty());
    EXPECT_EQ(root->children().size(), 1u);
}

TEST(NodeTree, AddingAChildOfAnotherNodeMovesItWithItsActions) {
    RefPtr<Node> a = makeRef<Node>();
    RefPtr<Node> b = makeRef<Node>();
    RefPtr<Node> child = makeRef<Node>();
    a->addChild(child);
    child->runAction(moveBy(1, {1, 0}));
    // No removal from the old parent comes first: addChild takes the node away itself, and the
    // action must survive that.
    b->addChild(child);
    EXPECT_TRUE(a->children().empty());
    EXPECT_EQ(child->parent(), b.get());
    EXPECT_EQ(child->numberOfRunningActions(), 1u);
}

// Logs after calling the base method. The base passes the call on to the children, so their
// entries come before their parent's.
class Recorder : public Node {
public:
    explicit Recorder(std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {}
    void onEnter() override {
        Node::onEnter();
        log_.push_back("enter " + name_);
    }
    void onExit() override {
        Node::onExit();
        log_.push_back("exit " + name_);
    }

private:
    // Held by reference, so the log must outlive the node; the tests declare it before their
    // nodes.
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(NodeTree, EnterAndExitReachTheWholeSubtree) {
    std::vector<std::string> log;
    RefPtr<Node> root = makeRef<Recorder>(log, "root");
    RefPtr<Node> child = makeRef<Recorder>(log, "child");
    child->addChild(makeRef<Recorder>(log, "grandchild"));
    root->addChild(child);
    root->onEnter();
    EXPECT_EQ(log, (std::vector<std::string>{"enter grandchild", "enter child", "enter root"}));
    EXPECT_TRUE(child->children()[0]->isRunning());

    log.clear();
    root->addChild(makeRef<Recorder>(log, "late")); // joins a running tree: enters at once
    EXPECT_EQ(log, (std::vector<std::string>{"enter late"}));

    log.clear();
    child->schedule("tick", [](float) {});
    // Removal, unlike a move to another parent, also drops the node's timers. The test's own
    // reference keeps the child alive for the checks below.
    root->removeChild(child.get());
    EXPECT_EQ(log, (std::vector<std::string>{"exit grandchild", "exit child"}));
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(child->isScheduled("tick"));
    // Balances the onEnter above, so that the tree is not destroyed while running.
    root->onExit();
}

TEST(NodeTree, RemoveAllChildrenExitsEachAndDetachesIt) {
    std::vector<std::string> log;
    RefPtr<Node> root = makeRef<Node>();
    RefPtr<Node> a = makeRef<Recorder>(log, "a");
    root->addChild(a);
    root->addChild(makeRef<Recorder>(log, "b"));
    root->onEnter();
    log.clear();
    root->removeAllChildren();
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "exit b"}));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(root->children().empty());
    root->onExit();
}

TEST(NodeTree, DestroyingAParentLeavesSurvivingChildrenParentless) {
    RefPtr<Node> child = makeRef<Node>();
    {
        // The block holds the only reference to root, so root dies at its end while child lives
        // on; a parent pointer left in place would dangle.
        RefPtr<Node> root = makeRef<Node>();
        root->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
}

} // namespace
} // namespace engine
