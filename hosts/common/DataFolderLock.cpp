/*
 * Keeps a second process off a data folder by holding an exclusive flock on a file in it for the
 * life of one object.
 */
#include "hosts/common/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hosts {

// Does not create the folder, so that must exist first, as after prepareDataDirectory.
std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::filesystem::path& dir,
                                                     std::string* error) {
    const std::filesystem::path file = dir / "tableau.lock";
    // Close-on-exec keeps a program started from this one from inheriting the descriptor, and with
    // it the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "cannot make the lock " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may overwrite errno.
        const int reason = errno;
        ::close(fd);
        *error = reason == EWOULDBLOCK
                     ? "another tableau is using the data folder " + dir.string() +
                           "; close it first, or give this one another --data-dir"
                     : "cannot lock " + file.string() + ": " + std::strerror(reason);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// Closing the descriptor releases the lock; the file itself stays for the next run.
DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

} // namespace hosts
