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
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> readFile(const std::string& path);
    // The same, refused (and said in the log) when it holds more than `maxBytes`: a file may be
    // a link to an endless device, or far larger than anything its reader expects.
    static std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes);
    // The top dictionary of an XML property list, its string values by key; empty when the
    // file is missing or malformed.
    static std::map<std::string, std::string> readDictionary(const std::string& path);
};

} // namespace engine
