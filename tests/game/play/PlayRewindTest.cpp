// Rewind, redo and restart on the play screen, with the solver as the win search; and the
// rewind's search over a game's positions with a stand-in search.
#include "tests/game/play/PlayTable.h"
#include "tests/game/play/RuinedGames.h"

#include "game/play/RewindSearch.h"
#include "game/screens/PWKGamePauseLayer.h"
#include "tools/solver/GameWinSearch.h"

#include "engine/input/KeyPress.h"

#include <chrono>
#include <map>
#include <thread>

namespace {

using Answer = WinSearch::Answer;
using Kind = RewindSearch::Result::Kind;

// Answers from a table of positions; the others are Unknown.
class TableSearch : public WinSearch {
public:
    explicit TableSearch(std::map<std::string, Answer> answers) : answers(std::move(answers)) {}
    Answer search(const std::string& layout, double) const override {
        auto found = answers.find(layout);
        return found == answers.end() ? Answer::Unknown : found->second;
    }

private:
    std::map<std::string, Answer> answers;
};

TEST(RewindSearchTest, FindsTheLatestWinnablePosition) {
    // W winnable, L lost, ? no answer in time: one letter a position, the dealt table first.
    struct Case {
        // The last letter is the table as it stands, and steps count back from it. In "WWWWW?LLL"
        // the latest W is at index 4 and the end at index 8, so 4 steps, and the unanswered
        // position between them is passed over. "?LLL" is OutOfTime and not NoneWinnable, because
        // the position without an answer might have been a win.
        const char* game;
        Kind kind;
        std::size_t steps;
    };
    for (const Case& c : std::vector<Case>{
             {"W", Kind::StillWinnable, 0},
             {"WWWW", Kind::StillWinnable, 0},
             {"WL", Kind::Back, 1},
             {"WWWWWWWL", Kind::Back, 1},
             {"WLLLLLLL", Kind::Back, 7},
             {"WWWLLLLLLLLLLLLLLL", Kind::Back, 15},
             {"WWWWW?LLL", Kind::Back, 4},
             {"L", Kind::NoneWinnable, 0},
             {"LLLL", Kind::NoneWinnable, 0},
             {"?LLL", Kind::OutOfTime, 0},
         }) {
        SCOPED_TRACE(c.game);
        std::vector<std::string> positions;
        std::map<std::string, Answer> answers;
        for (char letter : std::string(c.game)) {
            // The text is the key of the answer table, so each position needs one of its own; the
            // running number sees to that. A '?' gets no entry below, which makes TableSearch
            // answer Unknown.
            positions.push_back("position " + std::to_string(positions.size()));
            if (letter != '?') {
                answers[positions.back()] = letter == 'W' ? Answer::Winnable : Answer::Lost;
            }
        }
        std::atomic<bool> cancelled{false};
        RewindSearch::Result result =
            RewindSearch::latestWinnable(positions, TableSearch(answers), {}, cancelled);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.steps, c.steps);
        // The longest game here has 18 positions. Five halvings are enough to narrow those to one,
        // as 2 to the 5th is 32, and the bound leaves two searches over; trying the positions one
        // by one from the end would take 16 for that game.
        EXPECT_LE(result.searches, 2 + 5) << "halves, not every position";
    }
}

class PlayRewindTest : public PlayTable {
protected:
    PlayRewindTest() { WinSearch::install(std::make_shared<solver::GameWinSearch>()); }
    // The search is installed through a static call and not on this fixture's screen, so it would
    // stay in place for later tests if it were not taken out here.
    ~PlayRewindTest() override { WinSearch::install(nullptr); }

    void key(engine::KeyPress press) {
        director().keyPressed(press);
        frames(1);
    }
    // Types a move as the solver writes it and lets it land (a move into an empty column
    // waits a moment for a run's count).
    void type(const std::string& move) {
        for (char c : move) {
            key(engine::KeyPress::of(c));
        }
        // Forty frames are about 0.67 s, just past the 0.6 s that a move into an empty column
        // waits for a count. settle alone would not do: it returns as soon as no card is moving,
        // which is also the case during that wait.
        frames(40);
        settle();
    }
    // Runs frames until the rewind has its answer and the cards rest, for at most `seconds`.
    void waitForRewind(double seconds = 8) {
        // The limit is real time and not a number of frames, because the solver needs real time
        // however much game time the driver runs. The sleep gives it some, and the frame after it
        // lets the screen take an answer that is ready.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (current().getisRewinding() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            frames(1);
        }
        EXPECT_FALSE(current().getisRewinding()) << "the rewind answered in time";
        settle();
    }
    std::string text() {
        engine::BitmapFontLabel* label = current().getrewindLabel();
        return label ? label->string() : "";
    }
    static Answer solve(const std::string& layout) {
        return solver::GameWinSearch().search(layout, 10);
    }
};

TEST_F(PlayRewindTest, GoesBackToTheLastPositionTheSolverWinsFrom) {
    std::vector<std::string> moves = ruined::ruin(5, 3);
    ASSERT_FALSE(moves.empty());
    PWKPlayLayer& play = dealt(5);
    for (const std::string& move : moves) {
        type(move);
    }
    std::vector<std::string> before = play.historyPositions();
    ASSERT_EQ(before.size(), moves.size() + 1) << "each typed move made one position";
    int movesBefore = this->moves();

    // No frame between the presses: the answer is taken at a frame, however soon it is ready.
    director().keyPressed(engine::KeyPress::of('r'));
    EXPECT_TRUE(play.getisRewinding());
    // This press comes while the first rewind is still under way. The counts checked below are
    // those of a single rewind, so it must add no steps of its own.
    director().keyPressed(engine::KeyPress::of('r'));
    waitForRewind();

    std::string now = play.getRestoreStringLayout();
    auto at = std::find(before.begin(), before.end(), now);
    ASSERT_NE(at, before.end()) << "the table is one of the game's positions";
    // The last entry is the table before the rewind, hence the 1. With 11 positions and a match at
    // index 7, the rewind took 11 - 1 - 7 = 3 steps.
    auto steps = static_cast<std::size_t>(before.end() - 1 - at);
    EXPECT_GT(steps, 0u);
    EXPECT_EQ(solve(now), Answer::Winnable);
    // Shows that no later position would have served. Lost and Unknown both pass, since the rewind
    // may step over a position it has no answer for.
    for (auto later = at + 1; later != before.end(); ++later) {
        EXPECT_NE(solve(*later), Answer::Winnable) << "position " << later - before.begin();
    }
    EXPECT_EQ(this->moves(), movesBefore + static_cast<int>(steps))
        << "each step counts as an undo";
    EXPECT_EQ(text(), "Back " + std::to_string(steps) + (steps == 1 ? " move" : " moves") +
                          " to where a win still exists");
    EXPECT_EQ(play.redoCount(), steps);
    frames(6 * 60);
    EXPECT_EQ(play.getrewindLabel(), nullptr) << "the text fades";
}

TEST_F(PlayRewindTest, ChangesNothingWhereNothingIsToBeGained) {
    // A winnable game, and one of the six deals that no play can win.
    struct Case {
        int deal;
        const char* said;
    };
    for (const Case& c : {Case{5, "This game can still be won"},
                          Case{11982, "No position back to the deal can be won"}}) {
        SCOPED_TRACE(c.deal);
        PWKPlayLayer& play = dealt(c.deal);
        std::string layout = play.getRestoreStringLayout();
        int movesBefore = moves();
        // The press is accepted in both cases, even though the search then finds nothing to
        // change; the move count staying the same shows that no undo was made on the way.
        EXPECT_TRUE(play.rewindPress());
        waitForRewind();
        EXPECT_EQ(play.getRestoreStringLayout(), layout);
        EXPECT_EQ(moves(), movesBefore);
        EXPECT_EQ(text(), c.said);
    }
}

TEST_F(PlayRewindTest, RefusedWhileDealingAndForgottenWhenTheScreenGoes) {
    PWKPlayLayer& dealing = open(5);
    frames(30);
    EXPECT_FALSE(dealing.rewindPress());
    settle();
    frames(70);
    // The screen goes with the search under way: its answer is forgotten, nothing is touched.
    EXPECT_TRUE(current().rewindPress());
    // The first screen may be destroyed once it is replaced, so the reference taken at the top
    // must not be used from here on; current() looks up the new one.
    director().replaceScene(PWKPlayLayer::scene());
    frames(2);
    EXPECT_FALSE(current().getisRewinding());
}

TEST_F(PlayRewindTest, RedoCarriesOutAgainWhatUndoTookBackUntilANewMove) {
    PWKPlayLayer& play = dealt(5);
    std::vector<std::string> positions;
    for (const char* move : {"5a", "5b", "5c"}) {
        type(move);
        positions.push_back(play.getRestoreStringLayout());
    }
    for (int i = 0; i < 3; ++i) {
        key(engine::KeyPress::of('z', true));
        settle();
    }
    EXPECT_EQ(play.redoCount(), 3u);
    int movesBefore = moves();
    // Ctrl+Shift+Z has to redo just as Ctrl+Y does, so the loop mixes the two over the three moves
    // undone.
    engine::KeyPress ctrlShiftZ = engine::KeyPress::of('z', true);
    ctrlShiftZ.shift = true;
    for (engine::KeyPress redo :
         {engine::KeyPress::of('y', true), ctrlShiftZ, engine::KeyPress::of('y', true)}) {
        key(redo);
        settle();
    }
    EXPECT_EQ(play.getRestoreStringLayout(), positions.back());
    EXPECT_EQ(moves(), movesBefore + 3) << "a redo counts as a move";

    // One undo leaves the table after "5a" and "5b", which is positions[1], with "5c" waiting to
    // be redone. That gives the new move below something to forget; without it a count of zero
    // would prove nothing.
    key(engine::KeyPress::of('z', true));
    settle();
    EXPECT_EQ(play.getRestoreStringLayout(), positions[1]);
    type("6d");
    EXPECT_EQ(play.redoCount(), 0u) << "a new move forgets the moves undone";
    std::string layout = play.getRestoreStringLayout();
    key(engine::KeyPress::of('y', true));
    settle();
    EXPECT_EQ(play.getRestoreStringLayout(), layout);
}

TEST_F(PlayRewindTest, RestartAsksOnThePauseScreenAndDealsTheSameDealAgain) {
    PWKPlayLayer& play = dealt(5);
    type("5a");
    int played = resources()->getgameScorePlayCount();
    key(engine::KeyPress::of('r', true));
    frames(1);
    // The pause screen runs as a scene of its own at this point, so current(), which expects a
    // play screen, cannot be used until the restart is confirmed.
    auto* pause =
        dynamic_cast<PWKGamePauseLayer*>(director().runningScene()->children().front().get());
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->getisConfirmShown());
    pause->getokButton()->activate();
    frames(2);
    EXPECT_EQ(&current(), &play);
    EXPECT_EQ(resources()->getgameScorePlayCount(), played + 1) << "the game left counts once";
    frames(70);
    settle();
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(resources()->getCurGamePlayNum(), 5);
    // The empty table and the new deal: the snapshot that "5a" made is gone, so an undo cannot
    // reach back into the game that was left.
    EXPECT_EQ(play.getoperationController()->snapshotCount(), 2);
}

} // namespace
