/*
 * Derives the values a game would store from a step number alone, and works back from a stored
 * saved game to the step that wrote it. play() writes and flushes them, resumeStep() picks the
 * step to go on from, and check() compares a store with the last step known as flushed. Writing
 * and checking share the same formulas and keys, so both sides must change together.
 */
#include "GameSaves.h"

#include <charconv>

namespace gameSaves {

namespace {

constexpr const char* kData = "game_data";
constexpr const char* kWon = "game_scores_won";
constexpr const char* kPlayed = "game_scores_play_count";
constexpr const char* kBestTime = "game_scores_best_time";
constexpr const char* kLeastMoves = "game_scores_least_move";
constexpr const char* kDeal = "game_current_play_num";

int bestTimeAfter(long step) {
    return 1000000 - winsAfter(step);
}

// A value read from the store is right when some step from `reported` to `last` wrote it.
bool between(int value, int atReported, int atLast) {
    return value >= atReported && value <= atLast;
}

} // namespace

std::string savedGame(long step) {
    const std::string head = "step " + std::to_string(step) + ";";
    // Step 30 gives "step 30;" and then 800 times 'e': 200 + 30 * 20 characters, and 30 % 26 is 4.
    return head + std::string(200 + static_cast<size_t>(step % 37) * 20,
                              static_cast<char>('a' + step % 26));
}

std::optional<long> stepOfSavedGame(const std::string& text) {
    long step = -1;
    if (text.rfind("step ", 0) != 0) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data() + 5, text.data() + text.size(), step);
    // Rebuilding the whole text rejects a cut or mixed save whose number still parses. The sign is
    // tested first because savedGame() needs a step of 0 or more.
    if (error != std::errc() || step < 0 || savedGame(step) != text) {
        return std::nullopt;
    }
    return step;
}

bool play(engine::SettingsStore& store, long step) {
    store.setString(kData, savedGame(step));
    bool flushed = store.flush();
    // Step 4 is the first win: won and played 1, best time 999999, least moves 101, deal 1001.
    if ((step + 1) % kStepsPerWin == 0) {
        store.setInt(kWon, winsAfter(step));
        store.setInt(kPlayed, winsAfter(step));
        store.setInt(kBestTime, bestTimeAfter(step));
        store.setInt(kLeastMoves, 100 + winsAfter(step));
        // flush() stands on the left so that it runs even after an earlier flush failed.
        flushed = store.flush() && flushed;
        store.setInt(kDeal, dealAfter(step));
        flushed = store.flush() && flushed;
    }
    return flushed;
}

long resumeStep(const engine::SettingsStore& store) {
    return stepOfSavedGame(store.getString(kData, "")).value_or(0);
}

std::string check(const engine::SettingsStore& store, long reported) {
    if (reported < 0) {
        return {};
    }
    const auto last = stepOfSavedGame(store.getString(kData, ""));
    if (!last || *last < reported) {
        return "saved game of step " + std::to_string(reported) + " lost";
    }
    // A step's statistics are written one by one after its saved game: any of them may still
    // be the step before's.
    const int reportedWins = winsAfter(reported);
    const int lastWins = winsAfter(*last);
    // The defaults equal the values before a first win. Best time falls as wins rise, so it is
    // negated to keep the lower bound first: steps 4 to 9 allow -999999 to -999998.
    if (!between(store.getInt(kWon, 0), reportedWins, lastWins) ||
        !between(store.getInt(kPlayed, 0), reportedWins, lastWins) ||
        !between(store.getInt(kLeastMoves, 100), 100 + reportedWins, 100 + lastWins) ||
        !between(-store.getInt(kBestTime, 1000000), -bestTimeAfter(reported),
                 -bestTimeAfter(*last))) {
        return "statistics of step " + std::to_string(reported) + " lost";
    }
    if (!between(store.getInt(kDeal, 1000), dealAfter(reported), dealAfter(*last))) {
        return "current deal of step " + std::to_string(reported) + " lost";
    }
    return {};
}

} // namespace gameSaves
