#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace hosts {

// One game at a time on a data folder: each process keeps its own copy of the values, so a
// second one would silently overwrite the first's records. The lock is a file in the folder
// held with flock(2), which the system lets go when the process ends however it ends.
class DataFolderLock {
public:
    // The lock, or nothing with the reason in *error (another game holds it, or the lock file
    // cannot be made).
    static std::unique_ptr<DataFolderLock> take(const std::filesystem::path& dir,
                                                std::string* error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace hosts
