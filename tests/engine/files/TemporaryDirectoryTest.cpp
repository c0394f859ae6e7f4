/*
 * Checks that a temporary directory starts empty under a path of its own, and that its destructor
 * removes the whole tree.
 */
#include "engine/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

TEST(TemporaryDirectory, IsFreshAndGoesAwayWithAllItHolds) {
    std::filesystem::path path;
    {
        TemporaryDirectory first;
        TemporaryDirectory second;
        ASSERT_TRUE(first.made() && second.made()) << first.error();
        EXPECT_NE(first.path(), second.path());
        EXPECT_TRUE(std::filesystem::is_empty(first.path()));
        // Copied out because the object is gone when the check after the scope needs the path.
        path = first.path();
        // A file two folders deep, so removing only an empty directory would not be enough.
        std::filesystem::create_directories(path / "a" / "b");
        std::ofstream(path / "a" / "b" / "file") << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TemporaryDirectory, WritesFilesInside) {
    TemporaryDirectory dir;
    ASSERT_TRUE(dir.made()) << dir.error();
    // The explicit length keeps the NUL and the "y" after it, and the file size of 3 proves that
    // both were written.
    std::string file = dir.writeFile("a.txt", std::string("x\0y", 3));
    EXPECT_EQ(file, (dir / "a.txt").string());
    EXPECT_EQ(std::filesystem::file_size(file), 3u);
}

} // namespace
} // namespace engine
