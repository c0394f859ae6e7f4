/*
 * Exercises what the manager keeps between launches: statistics, the saved game, preferences and
 * the current deal, and also how it draws random and easy deals. Tests write through the manager
 * or straight into the world's store, then read back. A reset of the default manager stands for a
 * new launch, so what the next manager returns must have come from the store. Draws use the
 * srand48 generator, which the tests seed to know or repeat the result. The last test leaves the
 * made-up lists and checks the one the build generates.
 */
#include "tests/game/app/CommitRecorder.h"
#include "tests/game/app/GameWorld.h"

#include <gtest/gtest.h>

#include "game/cards/PokerCard.h"
#include "game/resources/StoreKeys.h"

#include "engine/base/LogRecorder.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using testing_world::GameWorld;

class Records : public ::testing::Test {
protected:
    GameWorld world;
    // Taken once, after the world above it has been built, so the two members must keep this
    // order. After a reset this is no longer the default manager, which is why the tests go on
    // with a fresh one.
    PWKResourceManager& records = *PWKResourceManager::defaultResourceManager();

    // The four numbers are compared as one value, so a test also notices a change in a number it
    // did not mean to touch.
    struct Stats {
        int won, played, bestTime, leastMoves;
        bool operator==(const Stats&) const = default;
    };
    Stats stats() {
        return {records.getgameScoreWon(), records.getgameScorePlayCount(),
                records.getgameScoreTime(), records.getgameScoreLeastStep()};
    }
    // What a fresh manager (a new launch) reads from the same store.
    Stats statsAfterRestart() {
        PWKResourceManager::resetDefaultResourceManager();
        auto& fresh = *PWKResourceManager::defaultResourceManager();
        return {fresh.getgameScoreWon(), fresh.getgameScorePlayCount(), fresh.getgameScoreTime(),
                fresh.getgameScoreLeastStep()};
    }
};

// One won game, followed by the best time and the fewest moves expected once it has been recorded.
struct Win {
    int moves;
    std::int64_t timeMs;
    int bestTimeAfter;
    int leastMovesAfter;
};

TEST_F(Records, WinsKeepTheBestTimeAndTheFewestMovesApart) {
    const Win wins[] = {
        {300, 250000, 250000, 300}, // the first win sets both
        {200, 260000, 250000, 200}, // fewer moves, longer time
        {250, 240000, 240000, 200}, // shorter time, more moves
        {200, 240000, 240000, 200}, // equal: nothing changes
        {0, 0, 0, 0},               // zero is stored, and reads as none yet
        {90, 1000, 1000, 90},       // so the next win replaces it
    };
    int count = 0;
    for (const auto& win : wins) {
        ++count;
        EXPECT_TRUE(records.updateGameWinRecord(win.moves, win.timeMs));
        // Both counters equal the number of wins so far, because a win also counts as a game
        // played.
        EXPECT_EQ(stats(), (Stats{count, count, win.bestTimeAfter, win.leastMovesAfter}))
            << "win " << count;
    }
    EXPECT_EQ(statsAfterRestart(), (Stats{count, count, 1000, 90}));
}

// 1 << 40 milliseconds does not fit an int, so the time is stored as 2147483647. That still counts
// as a real best time, and the 5000 that follows is shorter and replaces it.
TEST_F(Records, TimeBeyondTheStoreRangeIsKeptAsTheLongest) {
    records.updateGameWinRecord(10, std::int64_t{1} << 40);
    EXPECT_EQ(records.getgameScoreTime(), 2147483647);
    records.updateGameWinRecord(10, 5000);
    EXPECT_EQ(records.getgameScoreTime(), 5000);
}

TEST_F(Records, LossesCountAsPlayedAndResetClearsOnlyTheStatistics) {
    records.updateGameWinRecord(120, 90000);
    EXPECT_TRUE(records.updateGameLoseRecord());
    // One win and one loss: the loss raises the played count to 2 and leaves the wins, the time
    // and the moves alone.
    EXPECT_EQ(stats(), (Stats{1, 2, 90000, 120}));

    // The theme and the music setting differ from their defaults, so a reset that cleared too much
    // would show in the checks below.
    records.saveLastGame(std::string("saved table"));
    records.setCurGamePlayNum(1234);
    records.setgameTheme(DESKDROP_BLUE);
    records.setisMusic(false);
    records.resetGameRecords();

    EXPECT_EQ(statsAfterRestart(), (Stats{0, 0, 0, 0}));
    auto& fresh = *PWKResourceManager::defaultResourceManager();
    EXPECT_EQ(fresh.loadLastGame(), "saved table");
    EXPECT_EQ(fresh.getCurGamePlayNum(), 1234);
    EXPECT_EQ(fresh.getgameTheme(), DESKDROP_BLUE);
    EXPECT_FALSE(fresh.getisMusic());
}

// A kill between two writes of one event would count a game twice or lose it.
TEST_F(Records, EachEventReachesTheStoreAsOneWrite) {
    using Keys = std::set<std::string>;
    // The sets are compared whole: a key written in addition fails the test just as a missing one
    // does.
    const Keys records4 = {"game_scores_won", "game_scores_play_count", "game_scores_best_time",
                           "game_scores_least_move"};
    const Keys savedGame = {"game_data", "game_data_counted"};
    const Keys givenUp = {"game_scores_play_count", "game_data", "game_data_counted"};
    struct Case {
        const char* event;
        // The lambdas in the table capture nothing, which lets them convert to this plain function
        // pointer.
        void (*act)(PWKResourceManager&);
        Keys keys;
    };
    const Case cases[] = {
        {"a win", [](PWKResourceManager& r) { r.updateGameWinRecord(90, 1000); }, records4},
        {"a reset", [](PWKResourceManager& r) { r.resetGameRecords(); }, records4},
        {"a save", [](PWKResourceManager& r) { r.saveLastGame(std::string("t"), true); },
         savedGame},
        {"a game given up", [](PWKResourceManager& r) { r.abandonLastGame(); }, givenUp},
    };
    for (const Case& c : cases) {
        // Gives the event a saved game to replace or give up. It must come before the recorder is
        // made, or this write would be counted with those of the event.
        records.saveLastGame(std::string("a saved table"));
        testing_world::CommitRecorder recorder(world.store());
        c.act(records);
        // Asserted before front() is read, which needs at least one write.
        ASSERT_EQ(recorder.writes.size(), 1u) << c.event;
        EXPECT_EQ(recorder.writes.front(), c.keys) << c.event;
    }
}

TEST_F(Records, SavedGameIsNoneUntilWrittenAndNoTextLeavesItAlone) {
    EXPECT_EQ(records.loadLastGame(), std::nullopt);
    // NODATA is stored and returned like other text; it does not stand for an absent game. Absence
    // is nullopt, and saving nullopt keeps the text already stored.
    records.saveLastGame(std::string("NODATA"));
    EXPECT_EQ(records.loadLastGame(), "NODATA");
    records.saveLastGame(std::nullopt);
    EXPECT_EQ(records.loadLastGame(), "NODATA");
}

TEST_F(Records, PreferencesHaveTheirDefaultsAndPersist) {
    EXPECT_TRUE(records.getisMusic());
    EXPECT_FALSE(records.getisShowHelp());
    EXPECT_TRUE(records.getisFirstPlay());
    EXPECT_FALSE(records.getisRateUS());
    EXPECT_EQ(records.getgameTheme(), DESKDROP_GREEN);

    // Each flag is set to the opposite of its default, so a write that was lost would show up as
    // the default after the reset.
    records.setisMusic(false);
    records.setisShowHelp(true);
    records.setisFirstPlay(false);
    records.setisRateUS(true);
    PWKResourceManager::resetDefaultResourceManager();
    auto& fresh = *PWKResourceManager::defaultResourceManager();
    EXPECT_FALSE(fresh.getisMusic());
    EXPECT_TRUE(fresh.getisShowHelp());
    EXPECT_FALSE(fresh.getisFirstPlay());
    EXPECT_TRUE(fresh.getisRateUS());
}

TEST_F(Records, CurrentDealIsDrawnOnceAndThenStable) {
    srand48(7);
    int first = records.getCurGamePlayNum();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 1000000);
    // The getter itself stores the deal it draws. That is why the repeated calls, and the next
    // manager, return the same number instead of drawing again.
    EXPECT_TRUE(world.store().contains("game_current_play_num"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(records.getCurGamePlayNum(), first);
    }
    PWKResourceManager::resetDefaultResourceManager();
    EXPECT_EQ(PWKResourceManager::defaultResourceManager()->getCurGamePlayNum(), first);
}

TEST_F(Records, DamagedStoredValuesFallBackInsteadOfMisbehaving) {
    // Both counters start at the largest int, where one more would overflow. The win would raise
    // both and the loss the played count again, yet they must stay at the limit.
    world.store().setInt("game_scores_play_count", 2147483647);
    world.store().setInt("game_scores_won", 2147483647);
    records.updateGameWinRecord(10, 1000);
    records.updateGameLoseRecord();
    EXPECT_EQ(records.getgameScorePlayCount(), 2147483647) << "counters stop, never wrap";
    EXPECT_EQ(records.getgameScoreWon(), 2147483647);

    // Themes have the indexes 0 to 4, so these values lie just above, just below and far outside
    // the range.
    for (int theme : {5, -1, 1 << 30}) {
        world.store().setInt("game_current_bg_theme", theme);
        EXPECT_EQ(records.getgameTheme(), DESKDROP_GREEN) << theme;
    }

    // Deals run from 1 to 1000000. A stored number outside that range is replaced by a new draw,
    // and the second call shows that the replacement was kept.
    for (int deal : {0, -5, 1000001}) {
        world.store().setInt("game_current_play_num", deal);
        int current = records.getCurGamePlayNum();
        EXPECT_GE(current, 1) << deal;
        EXPECT_LE(current, 1000000) << deal;
        EXPECT_EQ(records.getCurGamePlayNum(), current) << "the replacement is kept";
    }
    // The upper limit itself is a valid deal and must be returned as it is.
    world.store().setInt("game_current_play_num", 1000000);
    EXPECT_EQ(records.getCurGamePlayNum(), 1000000);
}

TEST_F(Records, ValuesOfTheWrongKindReadAsDefaults) {
    engine::SettingsStore& store = world.store();
    // Each value has a kind its getter does not expect, and none is converted: the string "12"
    // does not become 12 wins, and the string "false" leaves the music at its default, on.
    store.setString("game_scores_won", "12");
    store.setBool("game_scores_best_time", true);
    store.setString("game_scores_least_move", "x");
    store.setBool("game_scores_play_count", true);
    store.setInt("game_data", 5);
    store.setString("game_current_play_num", "77");
    store.setString("game_current_bg_theme", "2");
    store.setInt("is_clicked_rate", 1);
    store.setString("game_current_music_states", "false");
    store.setInt("is_show_help", 1);
    store.setString("game_first_play", "0");

    EXPECT_EQ(statsAfterRestart(), (Stats{0, 0, 0, 0}));
    auto& fresh = *PWKResourceManager::defaultResourceManager();
    EXPECT_EQ(fresh.loadLastGame(), std::nullopt);
    EXPECT_EQ(fresh.getgameTheme(), DESKDROP_GREEN);
    EXPECT_FALSE(fresh.getisRateUS());
    EXPECT_TRUE(fresh.getisMusic());
    EXPECT_FALSE(fresh.getisShowHelp());
    EXPECT_TRUE(fresh.getisFirstPlay());
    // Works out the expected deal from the same seed, then seeds again so that the manager draws
    // the same number. A remainder of 0 becomes 1000000, so the result lies between 1 and 1000000.
    srand48(3);
    int drawn = static_cast<int>(lrand48() % 1000000);
    srand48(3);
    EXPECT_EQ(fresh.getCurGamePlayNum(), drawn == 0 ? 1000000 : drawn);
}

TEST_F(Records, NegativeStatisticsReadAsNoneYet) {
    for (const char* key : {"game_scores_won", "game_scores_best_time", "game_scores_least_move",
                            "game_scores_play_count"}) {
        world.store().setInt(key, -5);
    }
    EXPECT_EQ(stats(), (Stats{0, 0, 0, 0}));
    // Counting starts from the 0 that was read, not from the stored -5, so one win gives 1 and not
    // -4. The new time and moves replace the negative ones although they are larger.
    records.updateGameWinRecord(100, 5000);
    EXPECT_EQ(stats(), (Stats{1, 1, 5000, 100}));

    records.resetGameRecords();
    records.updateGameWinRecord(100, -30);
    EXPECT_EQ(records.getgameScoreTime(), 0) << "a time below zero is no best time";
}

// This draw ends at 999999, one short of the last deal that getCurGamePlayNum may return.
TEST_F(Records, RandomDealsStayInRange) {
    srand48(11);
    for (int i = 0; i < 1000; ++i) {
        int deal = records.getRandomPlay();
        ASSERT_GE(deal, 1);
        ASSERT_LE(deal, 999999);
    }
}

TEST_F(Records, WithoutAStoreValuesReadAsDefaultsAndWritesGoNowhere) {
    // With no store installed, the calls below must neither crash nor remember anything.
    engine::SettingsStore::install(nullptr);
    records.updateGameWinRecord(10, 1000);
    records.saveLastGame(std::string("x"));
    EXPECT_EQ(stats(), (Stats{0, 0, 0, 0}));
    EXPECT_EQ(records.loadLastGame(), std::nullopt);
    EXPECT_TRUE(records.getisMusic());
    // Puts the world's store back before the fixture is torn down. The checks above are EXPECTs,
    // which do not leave the test early, so a failed one still reaches this line.
    engine::SettingsStore::install(&world.store());
}

// getRandomEasyPlay picks entry lrand48() % 122 of the list.
class EasyDeals : public Records {
protected:
    long nextIndex(long seed) {
        srand48(seed);
        return lrand48() % 122;
    }
    // Seeds again before drawing, so the manager gets the same first number as nextIndex did for
    // that seed.
    int drawWithSeed(long seed) {
        srand48(seed);
        return records.getRandomEasyPlay();
    }
    // Consecutive numbers separated by commas: listOf(3, 500) gives "500,501,502".
    static std::string listOf(int entries, int first) {
        std::string text;
        for (int i = 0; i < entries; ++i) {
            if (i > 0) {
                text += ',';
            }
            text += std::to_string(first + i);
        }
        return text;
    }
};

TEST_F(EasyDeals, PicksTheEntryTheGeneratorPointsAt) {
    // Entry i holds 1000 + i, so the deal that comes back tells which index was picked.
    world.writeResource("PlayEasyNumList", listOf(122, 1000));
    for (long seed : {1L, 2L, 3L, 99L}) {
        EXPECT_EQ(drawWithSeed(seed), 1000 + nextIndex(seed)) << seed;
    }
}

TEST_F(EasyDeals, FallsBackToDealTwo) {
    EXPECT_EQ(drawWithSeed(1), 2) << "no list";
    world.writeResource("PlayEasyNumList", "");
    EXPECT_EQ(drawWithSeed(1), 2) << "empty list";

    long seed = 1;
    // Looks for a seed whose index is at least 10, so that good entries stand before the one under
    // test. With index 0 the text built below would begin with a comma, and the draw would meet an
    // empty entry.
    while (nextIndex(seed) < 10) {
        ++seed;
    }
    // A list with as many entries as the index ends one entry before it: with index 10 the last
    // entry is number 9.
    world.writeResource("PlayEasyNumList", listOf(static_cast<int>(nextIndex(seed)), 500));
    EXPECT_EQ(drawWithSeed(seed), 2) << "index past a short list";

    long k = nextIndex(seed);
    // The first k entries fill indexes 0 to k - 1, so x7 sits exactly where the draw points. The
    // numbers after it show that the draw does not move on to the next good entry.
    std::string text = listOf(static_cast<int>(k), 500) + ",x7," + listOf(5, 600);
    world.writeResource("PlayEasyNumList", text);
    EXPECT_EQ(drawWithSeed(seed), 2) << "entry without digits";

    // Eleven digits, too large for an int.
    text = listOf(static_cast<int>(k), 500) + ",99999999999," + listOf(5, 600);
    world.writeResource("PlayEasyNumList", text);
    EXPECT_EQ(drawWithSeed(seed), 2) << "entry out of range";

    text = listOf(static_cast<int>(k), 500) + ",1000001," + listOf(5, 600);
    world.writeResource("PlayEasyNumList", text);
    EXPECT_EQ(drawWithSeed(seed), 2) << "entry beyond the last deal";

    text = listOf(static_cast<int>(k), 500) + ",-40," + listOf(5, 600);
    world.writeResource("PlayEasyNumList", text);
    EXPECT_EQ(drawWithSeed(seed), 2) << "negative entry";

    // The one case here that must succeed: the space before the number and the line break after it
    // are ignored, so the deal is 77.
    text = listOf(static_cast<int>(k), 500) + ", 77\n," + listOf(5, 600);
    world.writeResource("PlayEasyNumList", text);
    EXPECT_EQ(drawWithSeed(seed), 77) << "white space around a number";
}

// A damaged list is said once for each kind of damage, however many deals are drawn from it,
// and the draws go on as before.
TEST_F(EasyDeals, ADamagedListIsSaidOnceInTheLog) {
    // A null trouble marks the undamaged list. Messages count entries from 1, so the one after
    // five good numbers is entry 6. In the last case the numbers are good, but 609 bytes of list
    // and 16384 spaces exceed the allowed size.
    const std::pair<std::string, const char*> cases[] = {
        {listOf(122, 1000), nullptr},
        {listOf(5, 1000) + ",x7," + listOf(5, 600), "entry 6 \"x7\" is not a deal number"},
        {listOf(5, 1000) + ",1000001", "entry 6 \"1000001\" is not a deal number"},
        {"", "it is empty"},
        {listOf(122, 1000) + std::string(16 << 10, ' '), "bytes it may hold"},
    };
    for (const auto& [text, trouble] : cases) {
        world.writeResource("PlayEasyNumList", text);
        // A recorder for each case starts the count at zero. The manager is not reset between
        // cases, so it must notice that the file has changed and report the new trouble.
        engine::LogRecorder log;
        drawWithSeed(1);
        drawWithSeed(2);
        drawWithSeed(3);
        if (!trouble) {
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        ASSERT_EQ(log.lines().size(), 1u) << trouble;
        EXPECT_NE(log.lines()[0].message.find(trouble), std::string::npos)
            << log.lines()[0].message;
        EXPECT_NE(log.lines()[0].message.find("PlayEasyNumList is damaged"), std::string::npos);
    }
    engine::LogRecorder log;
    // A missing file also gets a single line for two draws, and both give deal 2.
    std::filesystem::remove(world.resources() / "PlayEasyNumList");
    EXPECT_EQ(drawWithSeed(1), 2);
    EXPECT_EQ(drawWithSeed(2), 2);
    EXPECT_EQ(log.lines().size(), 1u) << "a missing list";
}

// A saved game larger than any the game writes is refused in one line, and no game continued.
TEST_F(Records, ASavedGameOverItsBoundIsRefusedOnce) {
    // A text of exactly the largest size is still accepted; one byte more is refused.
    records.saveLastGame(std::string(storeKeys::maxGameDataBytes, '$'));
    EXPECT_EQ(records.loadLastGame()->size(), storeKeys::maxGameDataBytes);
    records.saveLastGame(std::string(storeKeys::maxGameDataBytes + 1, '$'));
    engine::LogRecorder log;
    EXPECT_EQ(records.loadLastGame(), std::nullopt);
    EXPECT_EQ(records.loadLastGame(), std::nullopt);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].message.find("saved game refused"), std::string::npos);
}

} // namespace

namespace {

// The list the build generates holds the 122 deals that the draws pick from.
TEST(GeneratedEasyDeals, EveryDrawIsADealOfTheList) {
    const std::string path = std::string(TABLEAU_RESOURCE_DIR) + "/PlayEasyNumList";
    auto text = engine::FileUtils::readFile(path, 1 << 20);
    ASSERT_TRUE(text && !text->empty()) << "the build writes " << path;
    // The set drops duplicates, so a size of 122 also proves that the deals differ. An entry that
    // does not start with a number makes std::stoi throw, which fails the test.
    std::set<int> listed;
    for (const std::string& entry : PokerCard::componentByChar(text->c_str(), ',')) {
        listed.insert(std::stoi(entry));
    }
    ASSERT_EQ(listed.size(), 122u) << "one distinct deal for every index";

    testing_world::GameWorld world;
    // Points the manager at the built resources in place of the world's own, so it must come after
    // the world is made and before the first draw.
    engine::FileUtils::setResourceDirectory(TABLEAU_RESOURCE_DIR);
    std::set<int> drawn;
    // 3000 seeds over 122 entries give about 25 draws for each one, enough to expect them all to
    // turn up. The seeds are fixed, so a run can be repeated.
    for (long seed = 0; seed < 3000; ++seed) {
        srand48(seed);
        int deal = PWKResourceManager::defaultResourceManager()->getRandomEasyPlay();
        ASSERT_TRUE(listed.count(deal)) << deal << " with seed " << seed;
        drawn.insert(deal);
    }
    EXPECT_EQ(drawn, listed) << "every entry can be drawn, the last one included";
}

} // namespace
