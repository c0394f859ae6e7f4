/*
 * Shows the win screen for a finished game and checks its record mark, labels, sounds, animation
 * and ways out. The moves and time of the game are put into the app and the older records into the
 * store before the screen is made, since making it both judges and records the win. Its buttons
 * are then tapped, and the sounds and host calls they cause are compared with exact lists. Reading
 * either list empties it, so each check sees what happened since the last one. Scene changes are
 * looked for after a frame.
 */
#include "tests/game/screens/ScreenFixture.h"

#include "game/config/PosUtil.h"
#include "game/play/PWKPlayLayer.h"
#include "game/screens/PWKGameWinLayer.h"
#include "game/screens/PWKMainLayer.h"

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class WinScreenTest : public ::testing::Test, public ScreenFixture {
protected:
    // The finished game and the records stored before it.
    PWKGameWinLayer* win(int moves, std::int64_t timeMs, int leastMoves = 0, int bestTime = 0) {
        // These values must be in place before the screen is made. A stored record of 0 stands for
        // no record yet, which is why both default to 0.
        app().setplayStep(moves);
        app().setplayTime(timeMs);
        world.store().setInt("game_scores_least_move", leastMoves);
        world.store().setInt("game_scores_best_time", bestTime);
        PWKGameWinLayer* screen = show<PWKGameWinLayer>(PWKGameWinLayer::scene());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Gives an empty string for a sprite without a texture, so a search for a picture name fails
    // as a normal check instead of reading through a null pointer.
    static std::string pictureOf(const engine::Sprite* sprite) {
        return sprite->texture() ? sprite->texture()->sourcePath() : std::string();
    }
};

// One finished game set against the records stored before it. Times are in milliseconds, and mark
// says whether the record mark is expected.
struct RecordCase {
    const char* what;
    int leastMoves;
    int bestTime;
    int moves;
    std::int64_t time;
    bool mark;
};

TEST_F(WinScreenTest, TheRecordMarkShowsWhenEitherStoredRecordIsEqualledOrBeaten) {
    // Reaching a stored record is enough, so equal moves or an equal time earn the mark. A missing
    // move record does not count as beaten once a best time is stored: with 0 moves and 200000 ms
    // on record, 120 moves in 300000 ms get no mark.
    const RecordCase cases[] = {
        {"the first win ever", 0, 0, 120, 300'000, true},
        {"more moves and a longer time", 90, 200'000, 120, 300'000, false},
        {"equal moves", 120, 200'000, 120, 300'000, true},
        {"equal time", 90, 300'000, 120, 300'000, true},
        {"fewer moves only", 130, 200'000, 120, 300'000, true},
        {"a shorter time only", 90, 400'000, 120, 300'000, true},
        // Judged on the records before this win: recording it first would make every game
        // with no stored move record look like a record.
        {"no move record, a slower time", 0, 200'000, 120, 300'000, false},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        PWKGameWinLayer* screen = win(c.moves, c.time, c.leastMoves, c.bestTime);
        ASSERT_NE(screen, nullptr);
        // The mark is a null pointer when there is no record, so its picture and place are checked
        // only when it exists.
        engine::Sprite* mark = screen->getnewRecordMark();
        EXPECT_EQ(mark != nullptr, c.mark);
        if (mark) {
            EXPECT_NE(pictureOf(mark).find("gameover_dec_newrecord_normal"), std::string::npos);
            EXPECT_EQ(mark->parent(), screen);
            EXPECT_FLOAT_EQ(mark->position().x, 80);
            EXPECT_FLOAT_EQ(mark->position().y, 200);
        }
    }
}

TEST_F(WinScreenTest, RecordsTheWinOnceWhenCreatedAndNeverAgain) {
    world.store().setInt("game_scores_play_count", 7);
    world.store().setInt("game_scores_won", 3);
    PWKGameWinLayer* screen = win(95, 250'000, 100, 300'000);
    ASSERT_NE(screen, nullptr);
    // Run once right after the screen is made and again after rating and leaving. The same numbers
    // both times show that neither the passing of time nor the buttons record the win again: 7
    // games become 8, 3 wins become 4, and 95 moves and 250000 ms replace the slower records.
    auto expectRecords = [&] {
        EXPECT_EQ(records()->getgameScorePlayCount(), 8);
        EXPECT_EQ(records()->getgameScoreWon(), 4);
        EXPECT_EQ(records()->getgameScoreLeastStep(), 95);
        EXPECT_EQ(records()->getgameScoreTime(), 250'000);
    };
    expectRecords();
    world.driver().runSeconds(4);
    tap(screen->getrateButton());
    frame();
    tap(screen->getmenuButton());
    frame();
    frame();
    expectRecords();
}

TEST_F(WinScreenTest, ShowsTheBareMoveCountAndThePlayTime) {
    // 3723000 ms are 3723 s: one hour (3600), two minutes (120) and three seconds.
    PWKGameWinLayer* screen = win(7, 3'723'000);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getmoveCountLabel()->string(), "7");
    EXPECT_EQ(screen->gettimeLabel()->string(), "01:02:03");
    for (engine::BitmapFontLabel* label : {screen->getmoveCountLabel(), screen->gettimeLabel()}) {
        EXPECT_TRUE(label->hasFont());
        EXPECT_EQ(label->colour(), (engine::Colour3{255, 246, 0}));
        EXPECT_FLOAT_EQ(label->scale(), screen->getviewScale());
    }
    // Left edges at 236 and 228 design units.
    float s = screen->getviewScale();
    // The position is the middle of the label, so half the scaled width is taken off to get the
    // left edge. This keeps the edge fixed however many digits the text has.
    EXPECT_FLOAT_EQ(screen->getmoveCountLabel()->position().x -
                        screen->getmoveCountLabel()->contentSize().width * s / 2,
                    236);
    EXPECT_FLOAT_EQ(screen->gettimeLabel()->position().x -
                        screen->gettimeLabel()->contentSize().width * s / 2,
                    228);
}

TEST_F(WinScreenTest, HidesTheBannerAndPlaysTheWinSoundOnlyWithMusicOn) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        setMusic(music);
        // Clears whatever came before, so that the lists below hold only what making the win
        // screen causes.
        forgetEvents();
        win(50, 100'000);
        EXPECT_EQ(hostCalls(), std::vector<std::string>{"setAdmobGone"});
        EXPECT_FALSE(app().getisNeedShowAdMob());
        EXPECT_EQ(sounds(),
                  music ? std::vector<std::string>{"win.ogg"} : std::vector<std::string>{});
    }
}

TEST_F(WinScreenTest, TheWinPictureSlidesInThenLoopsItsSixFramesAfterEachPause) {
    PWKGameWinLayer* screen = win(50, 100'000);
    ASSERT_NE(screen, nullptr);
    engine::Sprite* sprite = screen->getwinSprite();
    engine::Size size = director().winSize();
    float s = screen->getviewScale();
    engine::Size shown = sprite->contentSize();
    // The slide must be over within half a second, with the picture resting in the bottom right
    // corner: its middle lies half its scaled size from both edges.
    world.driver().runSeconds(0.5);
    EXPECT_NEAR(sprite->position().x, size.width - shown.width * s / 2, 0.01);
    EXPECT_NEAR(sprite->position().y, shown.height * s / 2, 0.01);
    struct Moment {
        double at;
        const char* picture;
    };
    // Seconds since the screen entered: a 2 s pause, the six pictures in 1 s, again.
    const Moment moments[] = {
        {1.0, "youwin01"},  {1.98, "youwin01"}, {2.1, "youwin01"}, {2.55, "youwin04"},
        {2.95, "youwin06"}, {4.9, "youwin06"},  {5.1, "youwin01"}, {5.75, "youwin05"},
    };
    // The half second already run is 30 frames at 60 frames a second.
    long done = 30;
    for (const Moment& m : moments) {
        // Each moment is turned into a frame number counted from the start, and only the
        // difference is run, so rounding errors do not add up. One round lasts 3 s: at 2.55 s the
        // pictures have run for 0.55 s, and 0.55 * 6 = 3.3 puts the fourth on show. At 4.9 s the
        // second pause still holds the sixth.
        long target = std::lround(m.at * 60);
        world.driver().runFrames(static_cast<int>(target - done));
        done = target;
        EXPECT_NE(pictureOf(sprite).find(m.picture), std::string::npos)
            << "at " << m.at << " s: " << pictureOf(sprite);
    }
}

TEST_F(WinScreenTest, MenuAndTheBackKeyGoToTheMainMenuWithItsMusic) {
    for (bool byBackKey : {false, true}) {
        for (bool music : {true, false}) {
            SCOPED_TRACE(std::string(byBackKey ? "back key" : "menu button") +
                         (music ? ", music on" : ", music off"));
            // With music off the way out is wholly silent, so even the button click is missing
            // from the expected list.
            setMusic(music);
            PWKGameWinLayer* screen = win(50, 100'000);
            ASSERT_NE(screen, nullptr);
            engine::Scene* shown = director().runningScene();
            forgetEvents();
            if (byBackKey) {
                world.driver().backKey();
            } else {
                tap(screen->getmenuButton());
            }
            // The win screen turned this flag off when it was made; leaving must turn it back on,
            // already before the scene changes.
            EXPECT_TRUE(app().getisNeedShowAdMob());
            // The menu music starts here, and again as the main menu is made.
            EXPECT_EQ(sounds(), music ? (std::vector<std::string>{
                                            "button_click.ogg", "background.ogg", "background.ogg"})
                                      : std::vector<std::string>{});
            frame();
            EXPECT_NE(director().runningScene(), shown);
            EXPECT_EQ(findIn<PWKGameWinLayer>(director().runningScene()), nullptr);
            EXPECT_NE(findIn<PWKMainLayer>(director().runningScene()), nullptr);
        }
    }
}

TEST_F(WinScreenTest, RatingOpensTheStorePageEachTimeAndStays) {
    PWKGameWinLayer* screen = win(50, 100'000);
    ASSERT_NE(screen, nullptr);
    engine::Scene* shown = director().runningScene();
    forgetEvents();
    // Rating does not lock the screen as leaving does, so the second press must open the page and
    // click once more.
    for (int press = 0; press < 2; ++press) {
        tap(screen->getrateButton());
        frame();
        EXPECT_EQ(hostCalls(), std::vector<std::string>{"rate"});
        EXPECT_EQ(sounds(), std::vector<std::string>{"button_click.ogg"});
        EXPECT_TRUE(world.store().getBool("is_clicked_rate", false));
        EXPECT_EQ(director().runningScene(), shown);
    }
}

TEST_F(WinScreenTest, AfterOneButtonAskedForAnotherSceneTheRestWait) {
    PWKGameWinLayer* screen = win(50, 100'000);
    ASSERT_NE(screen, nullptr);
    forgetEvents();
    // The first tap claims the change of scene. Everything after it, up to the frame, must do
    // nothing: a second menu tap, the back key and even rating, which otherwise works at any time.
    tap(screen->getmenuButton());
    tap(screen->getmenuButton());
    world.driver().backKey();
    tap(screen->getrateButton());
    EXPECT_EQ(sounds(),
              (std::vector<std::string>{"button_click.ogg", "background.ogg", "background.ogg"}));
    // Only the one main menu made, showing its banner; no rating.
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"setAdmobBottom"});
    frame();
    EXPECT_EQ(findIn<PWKGameWinLayer>(director().runningScene()), nullptr);
}

TEST_F(WinScreenTest, NewGameDealsARandomDealDrawnAfterSeedingWithThePlayTime) {
    // Works out the deal that the screen should choose: the first draw after seeding with the play
    // time, 123456, brought into the range 1 to 999999.
    srand48(123'456);
    int expected = static_cast<int>(lrand48() % 999999) + 1;
    // Moves the generator to another seed, so the expected deal cannot come up just because the
    // sequence above was left in place.
    srand48(1);
    PWKGameWinLayer* screen = win(50, 123'456);
    ASSERT_NE(screen, nullptr);
    // Set to true so that the later check proves that a new game clears it.
    app().getConfig()->setisGameContinue(true);
    forgetEvents();
    tap(screen->getnewGameButton());
    // This tap comes after the new game was asked for and must be ignored, so no menu music starts
    // and the play screen follows.
    tap(screen->getmenuButton());
    EXPECT_EQ(world.store().getInt("game_current_play_num", 0), expected);
    EXPECT_FALSE(app().getConfig()->getisGameContinue());
    EXPECT_TRUE(app().getisNeedShowAdMob());
    EXPECT_EQ(sounds(), std::vector<std::string>{"button_click.ogg"});
    frame();
    EXPECT_NE(findIn<PWKPlayLayer>(director().runningScene()), nullptr);
}

} // namespace
