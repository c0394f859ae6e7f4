/*
 * Loads the table that tells which page and which rectangle hold a picture. The constructor reads
 * the whole index once, checks each line by itself and stores the good ones under the key that
 * keyOf makes; find then only looks keys up. A caller of find must therefore pass its path through
 * the same keyOf first.
 */
#include "engine/render/AtlasIndex.h"

#include "engine/base/Log.h"
#include "engine/files/FileLimits.h"
#include "engine/files/FileUtils.h"

#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// An empty field between two tabs is kept, but nothing is added after a final tab: a tab that ends
// a line of six fields leaves the count at six.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) {
        out.push_back(field);
    }
    return out;
}

std::optional<int> pixels(const std::string& text) {
    std::size_t used = 0;
    try {
        int value = std::stoi(text, &used);
        // stoi stops at the first character that is no digit, so "12px" gives 12 with used 2
        // against a size of 4 and is refused. Text without a number, or one too large for an int,
        // throws and ends as nothing too.
        if (used == text.size() && value >= 0) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A plain file name beside the index: anything else could reach outside the resources.
bool plainName(const std::string& name) {
    return !name.empty() && std::filesystem::path(name).filename().string() == name &&
           name != "." && name != "..";
}

} // namespace

AtlasIndex::AtlasIndex(const std::string& path, std::string (*keyOf)(const std::string&)) {
    std::optional<std::string> text = FileUtils::readFile(path, fileLimits::kAtlasIndex);
    if (!text) {
        return;
    }
    const std::filesystem::path dir = std::filesystem::path(path).parent_path();
    std::istringstream lines(*text);
    std::string line;
    // The number grows for blank lines too, so the log names the line as an editor shows it.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> f = fields(line);
        std::optional<int> x, y, w, h;
        if (f.size() == 6) {
            x = pixels(f[2]), y = pixels(f[3]), w = pixels(f[4]), h = pixels(f[5]);
        }
        // The count is tested first, because f[0] and f[1] may be read only when the line has its
        // fields. Zero is a good position but not a good width or height.
        if (f.size() != 6 || !plainName(f[0]) || !plainName(f[1]) || !x || !y || !w || !h ||
            *w == 0 || *h == 0) {
            Log::warning(path, " line ", number, " is not an atlas entry: refused");
            continue;
        }
        Entry entry{(dir / f[1]).string(), Rect(static_cast<float>(*x), static_cast<float>(*y),
                                                static_cast<float>(*w), static_cast<float>(*h))};
        // emplace leaves an existing entry alone and reports false, so the first line for a
        // picture wins. Names that keyOf maps to one key count as the same picture.
        if (!entries_.emplace(keyOf((dir / f[0]).string()), entry).second) {
            Log::warning(path, " line ", number, " names ", f[0], " again: refused");
        }
    }
}

const AtlasIndex::Entry* AtlasIndex::find(const std::string& key) const {
    auto found = entries_.find(key);
    // The pointer leads into the map, so it must not be used after the index is gone.
    return found != entries_.end() ? &found->second : nullptr;
}

} // namespace engine
