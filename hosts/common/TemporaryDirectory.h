#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace hosts {

// A fresh, empty folder under the system's temporary folder, removed with all it holds when
// this object ends.
class TemporaryDirectory {
public:
    // Nothing, with the reason in *error, when no folder can be made.
    static std::unique_ptr<TemporaryDirectory> create(std::string* error);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    explicit TemporaryDirectory(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
};

} // namespace hosts
