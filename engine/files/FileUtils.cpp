#include "engine/files/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

#include <fstream>
#include <iterator>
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

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> FileUtils::readFile(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) {
        Log::warning("file ", path, " is larger than the ", maxBytes,
                     " bytes it may hold; not read");
        return std::nullopt;
    }
    return text;
}

std::map<std::string, std::string> FileUtils::readDictionary(const std::string& path) {
    const auto text = readFile(path);
    return text ? parsePropertyList(*text) : std::map<std::string, std::string>{};
}

} // namespace engine
