#pragma once

#include "engine/storage/SettingsStore.h"

#include <optional>
#include <string>

// What the game writes to its store, step by step, as a function of the step number: each
// step saves the game (a move, a pause or a background save); every fifth wins, records the
// statistics and deals the next game. Every value tells which step wrote it, so after a kill
// the store's values can be checked against the last step the writer reported as flushed.
namespace gameSaves {

inline constexpr int kStepsPerWin = 5;

inline int winsAfter(long step) {
    return static_cast<int>((step + 1) / kStepsPerWin);
}
inline int dealAfter(long step) {
    return 1000 + winsAfter(step);
}

// A saved game of some hundreds of bytes, its length and content set by the step.
std::string savedGame(long step);
// The step whose saved game `text` is; nothing for text no step writes.
std::optional<long> stepOfSavedGame(const std::string& text);

// Writes step `step`; true when every write of it was flushed.
bool play(engine::SettingsStore& store, long step);

// Where a new run starts: the step of the saved game in the store, played again (a kill may
// have cut it before its statistics), or 0 for a new store.
long resumeStep(const engine::SettingsStore& store);

// Checks that the store holds step `reported` or a later one, never an earlier value nor one
// no step writes. Empty when it does; otherwise what is wrong.
std::string check(const engine::SettingsStore& store, long reported);

} // namespace gameSaves
