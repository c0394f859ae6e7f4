/*
 * Checks how a game is written as text, saved, and taken up again. A test plays on one screen,
 * saves by pausing or by sending the app to the background, and then opens a second screen with
 * the continue flag set, which restores the table on its first tick. Tables are compared by their
 * layout text, so that text is copied before the next screen replaces the one it came from. The
 * damaged-save tests alter the stored text between the two screens and expect a fresh deal
 * instead.
 */
#include "tests/game/play/PlayTable.h"

#include "game/play/TextTag.h"

#include "engine/base/LogRecorder.h"

#include <algorithm>
#include <set>

namespace {

using PlaySavedGame = PlayTable;

// The fallback differs from "NODATA", which is a stored text like others, so a save that is absent
// altogether does not pass for it.
std::string saved(PWKResourceManager* resources) {
    return resources->loadLastGame().value_or("(none)");
}

// Each of the 52 cards lies in exactly one region.
void expectEveryCardOnce(PWKPlayLayer& play) {
    std::multiset<const PokerCard*> seen;
    for (DrawableRegion* region : play.allRegions()) {
        for (const auto& card : *region->getcardList()) {
            seen.insert(card.get());
        }
    }
    // Both sizes are needed. The multiset counts places, so a card lost while another lies twice
    // still makes 52; the set counts different cards and would then show 51.
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(std::set<const PokerCard*>(seen.begin(), seen.end()).size(), 52u);
}

TEST_F(PlaySavedGame, TheEmptyTableIsSixteenEmptyRegionsWithNoMovesAndNoTime) {
    PWKPlayLayer& play = open();
    // One "@" for each empty region, in the order of allRegions; a full snapshot adds the move
    // count and the time as fields 17 and 18, here ";0;0".
    std::string empty = "@;@;@;@;@;@;@;@;@;@;@;@;@;@;@;@";
    EXPECT_EQ(play.getRestoreStringLayout(), empty);
    auto* first = dynamic_cast<const TextTag*>(
        play.getoperationController()->gethistoryList().front()->gettag());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, empty + ";0;0");
}

TEST_F(PlaySavedGame, TimesAreWrittenWithSixSignificantDigits) {
    PWKPlayLayer& play = dealt();
    play.setelapsedTime(1234567);
    std::string text = play.getRestoreString();
    // The time is the last field, so the text from the last ';' on is the time alone. 1234567 has
    // seven digits and is rounded to 1234570, so a continued game may differ by a few
    // milliseconds; 65432.1 has six and is kept whole.
    EXPECT_EQ(text.substr(text.rfind(';')), ";1.23457e+06");
    play.setelapsedTime(65432.1);
    text = play.getRestoreString();
    EXPECT_EQ(text.substr(text.rfind(';')), ";65432.1");
}

TEST_F(PlaySavedGame, PauseQuitAndContinueGiveTheSameTableMovesAndTime) {
    PWKPlayLayer& play = dealt(5);
    drag(play.getbuildRegionList()[2]->getcardList()->last()->getposition(),
         regionPoint(RegionTrans1));
    frames(90);
    ASSERT_EQ(moves(), 1);
    std::string table = play.getRestoreStringLayout();
    play.pausePress(nullptr);
    double time = play.getelapsedTime();
    frames(1);
    EXPECT_TRUE(world.app().getisDisplayContinue());
    EXPECT_NE(saved(resources()), "NODATA");

    PWKPlayLayer& again = open(5, true);
    frames(1);
    // Two frames have run on the new screen, one in open and one here, yet the clock may be just
    // one tick of 16.7 ms past the saved time, give or take 1 ms.
    EXPECT_NEAR(again.getelapsedTime(), time + 1000.0 / 60, 1) << "the first tick restores";
    settle();
    EXPECT_EQ(again.getRestoreStringLayout(), table);
    EXPECT_EQ(moves(), 1);
    EXPECT_FALSE(again.getisContinueGame());
    expectEveryCardOnce(again);
}

TEST_F(PlaySavedGame, NothingIsSavedDuringTheDeal) {
    PWKPlayLayer& play = open();
    frames(20);
    play.pausePress(nullptr);
    EXPECT_EQ(saved(resources()), "NODATA");
    EXPECT_FALSE(world.app().getisDisplayContinue());

    open();
    frames(20);
    world.app().applicationDidEnterBackground();
    EXPECT_EQ(saved(resources()), "NODATA") << "as pausing does";
}

TEST_F(PlaySavedGame, TheBackgroundSavesTheHistoryOnceDealt) {
    PWKPlayLayer& play = dealt(9);
    world.app().applicationDidEnterBackground();
    EXPECT_EQ(saved(resources()), play.getCurrentStateString());
    // Still the empty table and the deal: saving adds no snapshot of its own.
    EXPECT_EQ(play.getoperationController()->snapshotCount(), 2);
}

TEST_F(PlaySavedGame, UndoAfterAContinueStillReachesTheDealtTable) {
    PWKPlayLayer& play = dealt(11);
    std::string table = play.getRestoreStringLayout();
    drag(play.getbuildRegionList()[0]->getcardList()->last()->getposition(),
         regionPoint(RegionTrans1));
    play.pausePress(nullptr);
    frames(1);
    PWKPlayLayer& again = open(11, true);
    settle();
    again.undoPress(nullptr);
    settle();
    EXPECT_EQ(again.getRestoreStringLayout(), table);
}

// Mends a saved text: the last snapshot's field `part` (0-15 regions, 16 moves, 17 time)
// becomes `value`; part -1 replaces the whole text.
struct Damage {
    const char* what;
    int part;
    // Put into the field as it stands, except for "TWICE" and "MISSING", which the test turns into
    // a region text made from the saved cards.
    const char* value;
};

class PlayDamagedSave : public PlayTable, public ::testing::WithParamInterface<Damage> {};

TEST_P(PlayDamagedSave, StartsCleanWithEveryCardOnce) {
    PWKPlayLayer& play = dealt(13);
    drag(play.getbuildRegionList()[0]->getcardList()->last()->getposition(),
         regionPoint(RegionTrans1));
    play.pausePress(nullptr);
    frames(1);
    std::string text = saved(resources());
    const Damage& damage = GetParam();
    if (damage.part < 0) {
        text = damage.value;
    } else {
        // Each snapshot ends in '$', so the search starts before the closing one and finds the end
        // of the snapshot before. In "A$B$" it starts at index 2 and finds index 1, so the last
        // snapshot begins at 2. With a single snapshot nothing is found and it begins at 0.
        std::size_t start = text.rfind("$", text.size() - 2);
        start = start == std::string::npos ? 0 : start + 1;
        // Drops the four characters "0#0#" in front and the '$' at the end, five in all; both are
        // put back when the text is joined again.
        std::string snapshot = text.substr(start + 4, text.size() - start - 5);
        auto parts = PokerCard::componentByChar(snapshot.c_str(), ';');
        std::string value = damage.value;
        if (value == "TWICE") {
            // Repeats the first column's first card at its end, so the text has 53 cards.
            value = parts[0] + "," + parts[0].substr(0, parts[0].find(','));
        } else if (value == "MISSING") {
            value = parts[1].substr(0, parts[1].rfind(','));
        }
        parts[static_cast<std::size_t>(damage.part)] = value;
        std::string mended;
        for (const auto& part : parts) {
            mended += (mended.empty() ? "" : ";") + part;
        }
        text = text.substr(0, start) + "0#0#" + mended + "$";
    }
    resources()->saveLastGame(text);

    // Deals the same number without continuing, to learn what the fresh table has to look like.
    // The log is recorded after this, so the warning can come from the continued screen alone.
    PWKPlayLayer& fresh = dealt(13);
    std::string dealtTable = fresh.getRestoreStringLayout();
    engine::LogRecorder log;
    engine::ScopedLogSink recording(&log);
    PWKPlayLayer& again = open(13, true);
    frames(80);
    settle();
    if (damage.part >= 0) {
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "starts afresh")) << damage.what;
    }
    expectEveryCardOnce(again);
    EXPECT_EQ(again.getRestoreStringLayout(), dealtTable) << damage.what;
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(again.getoperationController()->snapshotCount(), 2)
        << "the empty table and the fresh deal only";
}

// The bad counters and times each get past a different simple check: "-1" and "-5" are proper
// numbers, 99999999999 is one but exceeds an int, and "inf" and "nan" are read as floating point
// by the standard parsers, with "nan" failing every comparison.
INSTANTIATE_TEST_SUITE_P(
    Damages, PlayDamagedSave,
    ::testing::Values(Damage{"a card twice", 0, "TWICE"}, Damage{"a card missing", 1, "MISSING"},
                      Damage{"a card that does not exist", 8, "9_99_1_0"},
                      Damage{"a counter that is no number", 16, "abc"},
                      Damage{"a negative counter", 16, "-1"},
                      Damage{"a counter beyond int", 16, "99999999999"},
                      Damage{"a negative time", 17, "-5"}, Damage{"an endless time", 17, "inf"},
                      Damage{"no time at all", 17, "nan"}, Damage{"nothing saved", -1, "NODATA"},
                      Damage{"one piece only", -1, "0#0#@;@$"},
                      Damage{"pieces of junk", -1, "0#0#x$0#0#y;z$"}),
    [](const auto& info) {
        // The test framework wants letters, digits and underscores in a test's name, so the spaces
        // have to go.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
