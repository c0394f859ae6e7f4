#pragma once

// The picture files' names: the rule by which the game finds a file and the resource generator
// names the one it writes, kept here once for both.

#include "game/table/Suits.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

// Which face picture a card shows: where it lies.
enum TexureType {
    TexureTypeNone = 0,
    TexureTypeBuild = 1,
    TexureTypeStack = 2,
    TexureTypeTrans = 3,
};

namespace imageNames {

// The logical names of the screens' pictures and the stems of their files.
inline constexpr std::string_view mappingFile = "ImageFileMapping.plist";
// Named directly, not through the mapping.
inline constexpr std::string_view splashFile = "Default480.jpg";
inline constexpr std::string_view cardBackFile = "play_bg_cardback_normal480.png";

// What follows "play_card" in the names of a placement's pictures: "" in a column (and for no
// placement yet), "1" on a foundation, "2" in a cell.
inline const char* cardPlacement(TexureType type) {
    return type == TexureTypeStack ? "1" : type == TexureTypeTrans ? "2" : "";
}

// A card face: "play_card", the placement, the suit word, the value in two digits,
// "_normal480.png". The suit must be known (0 to 3).
inline std::string pokerCardFileName(int suit, int value, TexureType type) {
    static constexpr std::array<const char*, kSuitCount> suitWords = {"_heart", "_spade", "_club",
                                                                      "_diamond"};
    char digits[12];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return std::string("play_card") + cardPlacement(type) +
           suitWords.at(static_cast<std::size_t>(suit)) + digits + "_normal480.png";
}

// The file a mapping value names. The tests are substring tests: a value that holds "0.png" or
// "0.jpg" anywhere counts as a whole file name; otherwise a plain stem gets "480.png" and a
// stem with ".jpg" has it replaced by "480.jpg".
inline std::string resolvedImageName(std::string value) {
    auto has = [&value](const char* part) { return value.find(part) != std::string::npos; };
    if (!has(".jpg") && !has("0.png")) {
        return value + "480.png";
    }
    if (!has("0.jpg") && !has("0.png")) {
        value.erase(value.find(".jpg"), 4);
        return value + "480.jpg";
    }
    return value;
}

} // namespace imageNames
