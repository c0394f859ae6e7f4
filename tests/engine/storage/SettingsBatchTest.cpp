/*
 * Checks that values set during a batch can be read from the store at once but reach the file only
 * when the outermost batch is destroyed. Inner scopes end the batches, and a second store opened
 * on the same file shows what has been written so far.
 */
#include "engine/storage/SettingsBatch.h"
#include "engine/storage/SettingsStore.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

namespace {

using engine::SettingsBatch;
using engine::SettingsStore;

// What another process would read from the file at this moment.
class SettingsBatchTest : public ::testing::Test {
protected:
    int onDisk(const std::string& key) const {
        // No test stores -1, so that answer means the key is not in the file.
        return SettingsStore::open(dir / "settings.db")->getInt(key, -1);
    }

    TempDirectory dir;
    // Declared after the directory, so the store closes before the directory object is destroyed.
    std::unique_ptr<SettingsStore> store = SettingsStore::open(dir / "settings.db");
};

TEST_F(SettingsBatchTest, SetsReachTheFileTogetherWhenTheBatchEnds) {
    {
        SettingsBatch batch(store.get());
        store->setInt("played", 1);
        // Inside a batch flush reports false, as the value is not yet in the file.
        EXPECT_FALSE(store->flush());
        store->setInt("won", 1);
        EXPECT_EQ(store->getInt("played", 0), 1);
        EXPECT_EQ(onDisk("played"), -1);
        EXPECT_EQ(onDisk("won"), -1);
    }
    EXPECT_EQ(onDisk("played"), 1);
    EXPECT_EQ(onDisk("won"), 1);
    EXPECT_TRUE(store->flush());
}

TEST_F(SettingsBatchTest, OnlyTheOutermostBatchWrites) {
    {
        SettingsBatch outer(store.get());
        store->setInt("played", 1);
        {
            SettingsBatch inner(store.get());
            store->setInt("won", 1);
        }
        EXPECT_EQ(onDisk("won"), -1);
        store->setInt("best", 7);
    }
    EXPECT_EQ(onDisk("played"), 1);
    EXPECT_EQ(onDisk("won"), 1);
    EXPECT_EQ(onDisk("best"), 7);
}

TEST_F(SettingsBatchTest, WritesOutsideABatchStillGoAtOnce) {
    { SettingsBatch batch(store.get()); }
    store->setInt("played", 2);
    EXPECT_EQ(onDisk("played"), 2);
    // A batch over no store must be constructed and destroyed without harm.
    SettingsBatch none(nullptr);
}

} // namespace
