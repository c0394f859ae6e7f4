#pragma once

#include "engine/storage/ValueKind.h"

#include <array>
#include <cstddef>
#include <string_view>

// The keys under which the game keeps its records and preferences in the settings store.
namespace storeKeys {
inline constexpr std::string_view scoresWon = "game_scores_won";
inline constexpr std::string_view scoresBestTime = "game_scores_best_time";
inline constexpr std::string_view scoresLeastMove = "game_scores_least_move";
inline constexpr std::string_view scoresPlayCount = "game_scores_play_count";
inline constexpr std::string_view gameData = "game_data";
// gameData's value once the saved game was given up, lost or won: nothing to continue.
inline constexpr std::string_view noSavedGame = "NODATA";
// A saved game is one table text (about 500 bytes) for each move of its history; a longer text
// is not one the game wrote (it is refused and said in the log, and no game is continued).
// 16 MB holds some 30,000 moves; a deal takes a hundred or so.
inline constexpr std::size_t maxGameDataBytes = std::size_t{16} << 20;
inline constexpr std::string_view currentPlayNum = "game_current_play_num";
inline constexpr std::string_view currentBgTheme = "game_current_bg_theme";
inline constexpr std::string_view isClickedRate = "is_clicked_rate";
inline constexpr std::string_view musicStates = "game_current_music_states";
inline constexpr std::string_view isShowHelp = "is_show_help";
inline constexpr std::string_view firstPlay = "game_first_play";
// True while the game kept under gameData has already been counted as played (a lost game).
inline constexpr std::string_view gameDataCounted = "game_data_counted";

using ValueKind = engine::ValueKind;

struct KeyInfo {
    std::string_view key;
    ValueKind kind;
};

// Every key with the kind of value it holds, for tools that show the store (the script
// host's dump).
inline constexpr std::array<KeyInfo, 12> all = {{
    {scoresWon, ValueKind::Int},
    {scoresBestTime, ValueKind::Int},
    {scoresLeastMove, ValueKind::Int},
    {scoresPlayCount, ValueKind::Int},
    {gameData, ValueKind::String},
    {currentPlayNum, ValueKind::Int},
    {currentBgTheme, ValueKind::Int},
    {isClickedRate, ValueKind::Bool},
    {musicStates, ValueKind::Bool},
    {isShowHelp, ValueKind::Bool},
    {firstPlay, ValueKind::Bool},
    {gameDataCounted, ValueKind::Bool},
}};
} // namespace storeKeys
