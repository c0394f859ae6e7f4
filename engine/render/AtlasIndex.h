#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <string>

namespace engine {

// Where the resource build packed pictures into atlas pages: the file "AtlasIndex.txt" in the
// resource directory, one picture a line, fields apart by tabs:
//   picture file, page file, x, y, width, height   (page pixels, rows from the top)
// The file names are relative to the index's directory. Lines that do not read so, or name a
// picture twice, are refused and logged; the others stand.
class AtlasIndex {
public:
    static constexpr const char* kFileName = "AtlasIndex.txt";

    struct Entry {
        std::string pagePath;
        Rect region;
    };

    AtlasIndex() = default;
    // The index at `path`; empty when there is none. Keys are the pictures' paths as `keyOf`
    // makes them, so that any name of a file finds it.
    AtlasIndex(const std::string& path, std::string (*keyOf)(const std::string&));

    const Entry* find(const std::string& key) const;
    bool empty() const { return entries_.empty(); }

private:
    std::map<std::string, Entry> entries_;
};

} // namespace engine
