#pragma once

#include <map>
#include <optional>
#include <string>

// The game's pictures by file: the logical name ("play_btn_pause_normal") under which the image
// mapping gives a file, for tools that show what is on screen. Read from the mapping on the
// first question, once the resource folders are known.
class PictureNames {
public:
    std::optional<std::string> nameOf(const std::string& file);

private:
    std::optional<std::map<std::string, std::string>> byFile_;
};
