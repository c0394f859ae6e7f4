#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Resource files: where they are and how to read them.
class FileUtils {
public:
    // A relative directory is taken from the current working directory, once, here.
    static void setResourceDirectory(const std::filesystem::path& dir);
    static const std::filesystem::path& resourceDirectory();
    // The full path of a resource name; names that are absolute paths stay as they are.
    static std::string fullPathForName(const std::string& name);
    // A bounded read: the whole file, or why not. Never more than `maxBytes` + 1 bytes are
    // read, so a link to an endless device or a huge file costs no more than its bound.
    struct Read {
        std::optional<std::string> bytes;
        bool tooLarge = false; // the file holds more than maxBytes
        std::string trouble;   // why there are no bytes, for the caller's log line
    };
    static Read readBounded(const std::string& path, std::size_t maxBytes);
    // The whole file, or nothing when it cannot be read or holds more than `maxBytes` (that
    // refusal alone is said in the log, in one line; a missing file is the caller's to tell).
    // Every reader names its bound (engine/files/FileLimits.h).
    static std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes);
    // The top dictionary of an XML property list, its string values by key; empty when the
    // file is missing, malformed or larger than fileLimits::kPropertyList, and the log says
    // which file and why.
    static std::map<std::string, std::string> readDictionary(const std::string& path);
};

} // namespace engine
