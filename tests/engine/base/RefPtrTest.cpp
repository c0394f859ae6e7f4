/*
 * Follows the life of counted objects by letting each write its number into a vector as it is
 * destroyed, so a test can tell both when an object dies and in which order. The fixture owns that
 * vector, which therefore outlives the pointers local to a test body. What must not compile is
 * checked by static assertions at the end.
 */
#include "engine/base/RefPtr.h"
#include "engine/base/RefCounted.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Writes its name into a log when it is destroyed.
class Tracked : public RefCounted {
public:
    Tracked(std::vector<int>& log, int name) : log_(log), name_(name) {}
    // A copy shares the log and the number, so its destruction writes the same number as that of
    // its source.
    Tracked(const Tracked&) = default;
    ~Tracked() override { log_.push_back(name_); }

private:
    std::vector<int>& log_;
    int name_;
};

class Derived : public Tracked {
public:
    using Tracked::Tracked;
};

class RefPtrTest : public ::testing::Test {
protected:
    std::vector<int> destroyed;
};

TEST_F(RefPtrTest, ObjectLivesUntilTheLastHolderLetsGo) {
    RefPtr<Tracked> first = makeRef<Tracked>(destroyed, 1);
    RefPtr<Tracked> copy = first;
    RefPtr<Tracked> moved = std::move(first);
    EXPECT_EQ(first, nullptr);
    // The move hands over the count that the first pointer held, so three pointers were made but
    // only two hold the object.
    EXPECT_EQ(moved->referenceCount(), 2);
    copy.reset();
    EXPECT_TRUE(destroyed.empty());
    moved.reset();
    EXPECT_EQ(destroyed, (std::vector<int>{1}));
}

TEST_F(RefPtrTest, AssignmentReleasesTheOldObjectAndSurvivesSelfAssignment) {
    RefPtr<Tracked> p = makeRef<Tracked>(destroyed, 1);
    RefPtr<Tracked>& alias = p;
    // Both sides are the same pointer and hold the only reference. Letting go of the old object
    // before taking the new one would drop the count from 1 to 0 and destroy it.
    p = alias;
    p = std::move(alias);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->referenceCount(), 1);
    p = makeRef<Tracked>(destroyed, 2);
    EXPECT_EQ(destroyed, (std::vector<int>{1}));
    p = nullptr;
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
}

TEST_F(RefPtrTest, ConversionsShareTheOneCount) {
    RefPtr<Derived> derived = makeRef<Derived>(destroyed, 1);
    RefPtr<Tracked> base = derived;
    EXPECT_EQ(derived->referenceCount(), 2);
    EXPECT_EQ(refCast<Derived>(base), derived);

    struct Other : Tracked {
        using Tracked::Tracked;
    };
    // The object is a Derived. Other is a sibling under Tracked, so only a check of the real type
    // at run time can turn this cast down.
    EXPECT_EQ(refCast<Other>(base), nullptr) << "a failed cast holds nothing";
    derived.reset();
    EXPECT_TRUE(destroyed.empty());
    base.reset();
    EXPECT_EQ(destroyed, (std::vector<int>{1}));
}

TEST_F(RefPtrTest, ACopiedObjectStartsWithoutOwners) {
    RefPtr<Tracked> original = makeRef<Tracked>(destroyed, 1);
    RefPtr<Tracked> extra = original;
    RefPtr<Tracked> copy = makeRef<Tracked>(*original);
    // The source has two holders at this moment, but the count belongs to each object and is not
    // copied with its contents. A copied 2 would keep the copy alive after its only holder let go.
    EXPECT_EQ(copy->referenceCount(), 1);
    copy.reset();
    EXPECT_EQ(destroyed, (std::vector<int>{1})) << "the copy went, the original stays";
    EXPECT_EQ(original->referenceCount(), 2);
}

// A bare pointer takes a counted reference only where the code says so.
static_assert(!std::is_convertible_v<Tracked*, RefPtr<Tracked>>);
static_assert(std::is_constructible_v<RefPtr<Tracked>, Tracked*>);
// Assignment is closed as well as implicit conversion; a bare pointer has to go through the
// constructor by name.
static_assert(!std::is_assignable_v<RefPtr<Tracked>&, Tracked*>);
static_assert(std::is_convertible_v<RefPtr<Derived>, RefPtr<Tracked>>);

} // namespace
} // namespace engine
