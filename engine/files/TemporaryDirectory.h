#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A fresh, empty folder under the system's temporary folder, removed with all it holds when
// this object ends: the script host's data folder when none is given, and every test's.
class TemporaryDirectory {
public:
    // Makes the folder. When none can be made, made() is false, path() is empty and error()
    // says why.
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    bool made() const { return !path_.empty(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes the bytes to a file of the folder, replacing it; the file's full path.
    std::string writeFile(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
    std::string error_;
};

} // namespace engine
