/*
 * Tests the parts a state dump is made from: class names without namespaces, a registry that asks
 * its named sources for their values whenever a line is built, and settings read from the store by
 * key and kind. Results are mostly compared as exact JSON text, so the order of members counts
 * too.
 */
#include "hosts/dump/ClassName.h"
#include "hosts/dump/DumpRegistry.h"
#include "hosts/dump/SettingsDump.h"

#include "engine/storage/SettingsStore.h"
#include "engine/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace outer::inner {
struct Nested {
    virtual ~Nested() = default;
};
} // namespace outer::inner
struct Global {};

namespace hosts {
namespace {

struct Unnamed {};

TEST(ClassName, DropsNamespacesButNotTemplateArguments) {
    EXPECT_EQ(unqualifiedClassName(typeid(outer::inner::Nested)), "Nested");
    EXPECT_EQ(unqualifiedClassName(typeid(Global)), "Global");
    EXPECT_EQ(unqualifiedClassName(typeid(Unnamed)), "Unnamed");
    // Only the qualifiers of the outermost name go; those between the angle brackets stay.
    EXPECT_EQ(withoutNamespaces("a::b::C<d::E, f::G<h::I>>"), "C<d::E, f::G<h::I>>");
    EXPECT_EQ(withoutNamespaces("(anonymous namespace)::Layer"), "Layer");
}

TEST(DumpRegistry, KeepsTheOrderOfAddingAndReplacesInPlace) {
    DumpRegistry registry;
    int calls = 0;
    registry.add("b", [] { return DumpRegistry::Json(1); });
    registry.add("a", [&] { return DumpRegistry::Json(++calls); });
    registry.add("b", [] { return DumpRegistry::Json("two"); });
    // The second "b" takes the first one's place at the front, and the rising count shows that
    // sources run again for each line.
    EXPECT_EQ(registry.line(), R"({"b":"two","a":1})");
    EXPECT_EQ(registry.line(), R"({"b":"two","a":2})");
}

TEST(DumpRegistry, EscapesStringsAndReplacesBytesThatAreNotUtf8) {
    DumpRegistry registry;
    registry.add("text", [] { return DumpRegistry::Json(std::string("a\"b\\c\n\t\x01 \xff é")); });
    std::string line = registry.line();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    auto parsed = nlohmann::json::parse(line);
    // The byte FF cannot occur in UTF-8, so it becomes U+FFFD, bytes EF BF BD, while the valid é
    // passes unchanged.
    EXPECT_EQ(parsed["text"], "a\"b\\c\n\t\x01 \xEF\xBF\xBD é");
}

TEST(SettingsDump, ShowsTheKeysTheStoreHoldsAsTheirKinds) {
    engine::TemporaryDirectory dir;
    ASSERT_TRUE(dir.made()) << dir.error();
    auto store = engine::SettingsStore::open(dir / "settings.sqlite");
    store->setInt("won", 3);
    store->setBool("music", false);
    store->setString("data", "NODATA");
    using Kind = engine::ValueKind;
    auto dump = settingsDump(
        *store,
        {{"won", Kind::Int}, {"absent", Kind::Int}, {"music", Kind::Bool}, {"data", Kind::String}});
    // The key that was never stored is left out, not shown as 0.
    EXPECT_EQ(dump.dump(), R"({"won":3,"music":false,"data":"NODATA"})");
}

} // namespace
} // namespace hosts
