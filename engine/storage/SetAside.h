#pragma once

#include <filesystem>

namespace engine {

// Moves a store file with its write-ahead log and journal to `to`. False when some part could
// not be moved; whatever part of the log stays behind is removed rather than left to be
// replayed into the next file of that name.
bool moveStoreFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a store file and everything SQLite keeps beside it.
void removeStoreFile(const std::filesystem::path& file);

// Removes a closed store file that holds nothing (0 bytes, and no log with anything in it):
// what a disk full from the start leaves. True when it was removed.
bool removeEmptyStoreFile(const std::filesystem::path& file);

// Removes the write-ahead log of a closed store when it holds no frame (0 bytes: a close whose
// checkpoint found the disk full leaves one), with its shared-memory index.
void removeEmptyLog(const std::filesystem::path& file);

// Renames a damaged store to "<name>.corrupt-<n>" (the first n not taken), its log and
// journal with it. False when the file could not be moved.
bool setAside(const std::filesystem::path& file);

} // namespace engine
