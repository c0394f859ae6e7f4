/*
 * Checks that one data folder serves one running game at a time. The lock is held as long as the
 * object that take returns, or until its process dies, and a refusal leaves its reason in the
 * error string.
 */
#include "hosts/common/DataFolderLock.h"

#include "engine/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using hosts::DataFolderLock;

TEST(DataFolderLock, ASecondGameOnTheFolderIsRefusedUntilTheFirstEnds) {
    engine::TemporaryDirectory dir;
    std::string error;
    auto first = DataFolderLock::take(dir.path(), &error);
    ASSERT_TRUE(first) << error;
    // The refusal holds within one process too, so a second take here stands for a second game.
    EXPECT_FALSE(DataFolderLock::take(dir.path(), &error));
    EXPECT_NE(error.find("another tableau is using the data folder"), std::string::npos) << error;
    first.reset();
    EXPECT_TRUE(DataFolderLock::take(dir.path(), &error)) << error;
}

// A game killed outright leaves no lock behind.
TEST(DataFolderLock, IsLetGoWhenItsProcessIsKilled) {
    engine::TemporaryDirectory dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child takes the lock and sleeps. The pipe carries back whether it got it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto lock = DataFolderLock::take(dir.path(), &error);
        char held = lock ? '1' : '0';
        (void)!write(ready[1], &held, 1);
        pause();
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has tried the lock; without this wait the parent could get there
    // first.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, '1');
    std::string error;
    EXPECT_FALSE(DataFolderLock::take(dir.path(), &error));
    kill(child, SIGKILL);
    // kill merely sends the signal. Waiting for the child's end makes sure its lock is gone before
    // the next take.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(DataFolderLock::take(dir.path(), &error)) << error;
    close(ready[0]);
    close(ready[1]);
}

TEST(DataFolderLock, AFolderWithoutRoomForTheLockSaysWhy) {
    std::string error;
    EXPECT_FALSE(DataFolderLock::take("/nonexistent/tableau", &error));
    EXPECT_NE(error.find("cannot make the lock"), std::string::npos) << error;
}

} // namespace
