#include "engine/files/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/files/FileLimits.h"
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path& resourceDir() {
    static std::filesystem::path dir;
    return dir;
}

} // namespace

// Kept absolute: a full path handed back in as a name (sprites are made from full paths) must
// not be joined to the directory a second time.
void FileUtils::setResourceDirectory(const std::filesystem::path& dir) {
    std::error_code error;
    resourceDir() = dir.empty() ? dir : std::filesystem::absolute(dir, error).lexically_normal();
}

const std::filesystem::path& FileUtils::resourceDirectory() {
    return resourceDir();
}

std::string FileUtils::fullPathForName(const std::string& name) {
    const std::filesystem::path path(name);
    if (name.empty() || path.is_absolute()) {
        return name;
    }
    return (resourceDir() / path).string();
}

FileUtils::Read FileUtils::readBounded(const std::string& path, std::size_t maxBytes) {
    Read read;
    std::error_code error;
    if (path.empty()) {
        read.trouble = "no file name";
        return read;
    }
    if (std::filesystem::is_directory(path, error)) {
        read.trouble = "it is a folder";
        return read;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        read.trouble = std::strerror(errno);
        return read;
    }
    // In pieces, so that the cost follows the file's size rather than the limit (a picture's
    // limit is far above its size), and a file without an end stops at the limit.
    constexpr std::size_t piece = 64 * 1024;
    std::string text;
    while (in && text.size() <= maxBytes) {
        std::size_t had = text.size();
        text.resize(had + std::min(piece, maxBytes + 1 - had));
        in.read(text.data() + had, static_cast<std::streamsize>(text.size() - had));
        text.resize(had + static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        read.trouble = "read error";
        return read;
    }
    if (text.size() > maxBytes) {
        read.tooLarge = true;
        read.trouble = "it is larger than the " + std::to_string(maxBytes) + " bytes it may hold";
        return read;
    }
    read.bytes = std::move(text);
    return read;
}

std::optional<std::string> FileUtils::readFile(const std::string& path, std::size_t maxBytes) {
    Read read = readBounded(path, maxBytes);
    if (read.tooLarge) {
        Log::warning("file ", path, " is larger than the ", maxBytes,
                     " bytes it may hold; not read");
    }
    return std::move(read.bytes);
}

std::map<std::string, std::string> FileUtils::readDictionary(const std::string& path) {
    Read read = readBounded(path, fileLimits::kPropertyList);
    std::string trouble = std::move(read.trouble);
    std::map<std::string, std::string> entries;
    if (read.bytes) {
        entries = parsePropertyList(*read.bytes, &trouble);
    }
    if (!trouble.empty()) {
        Log::warning("property list ", path, " not read (", trouble, "): it gives no values");
    }
    return entries;
}

} // namespace engine
