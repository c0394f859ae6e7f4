/*
 * Judges from a file's size, extension and Ogg page headers whether it can play to its end, and
 * remembers the verdict per path. The walk hops from page to page by the lengths the headers give,
 * and a failure comes back as a short phrase that completes the log line. The cached entry point
 * runs the walk on the first request for a path and logs the phrase if there is one.
 */
#include "engine/audio/SoundFileCheck.h"

#include "engine/base/Log.h"
#include "engine/files/FileLimits.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {

namespace {

// 4 + 1 + 1 + 8 + 4 + 4 + 4 + 1 bytes in the order listed, which puts the flags at index 5 and the
// segment count at index 26.
constexpr std::size_t kPageHeader =
    27; // "OggS", version, flags, granule, serial, sequence, CRC, segments
constexpr std::uint8_t kFirstPage = 0x02;
constexpr std::uint8_t kLastPage = 0x04;

bool opensAStream(const std::string& body) {
    // Searching backwards from position 0 can match just at the start, so this is a prefix test
    // that does not scan the body.
    return body.rfind(std::string("\x01vorbis", 7), 0) == 0 || body.rfind("OpusHead", 0) == 0;
}

} // namespace

std::string soundFileTrouble(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return "it is missing";
    }
    if (!std::filesystem::is_regular_file(status)) {
        return "it is not a file";
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return "its size cannot be read";
    }
    if (size > fileLimits::kSoundFile) {
        return "it is larger than the " + std::to_string(fileLimits::kSoundFile) +
               " bytes it may hold";
    }
    std::string extension = std::filesystem::path(path).extension().string();
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".ogg") {
        return size == 0 ? "it is empty" : std::string(); // another format: its decoder tells
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "it cannot be opened";
    }
    std::uintmax_t offset = 0;
    bool closed = false;
    for (int page = 0; offset < size; ++page) {
        if (closed) {
            return "bytes follow the end of its stream at byte " + std::to_string(offset);
        }
        std::array<char, kPageHeader> header{};
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(header.data(), header.size());
        if (static_cast<std::size_t>(in.gcount()) < kPageHeader ||
            std::string_view(header.data(), 4) != "OggS" || header[4] != 0) {
            return page == 0 ? "it is not an Ogg file"
                             : "it is cut short or damaged at byte " + std::to_string(offset);
        }
        const auto flags = static_cast<std::uint8_t>(header[5]);
        const auto segments = static_cast<std::uint8_t>(header[26]);
        std::array<char, 255> lacing{};
        in.read(lacing.data(), segments);
        if (static_cast<std::size_t>(in.gcount()) != segments) {
            return "it is cut short at byte " + std::to_string(size);
        }
        // The lacing bytes add up to the body length: 255, 255 and 40 make 550, so that page spans
        // 27 + 3 + 550 = 580 bytes.
        std::size_t body = 0;
        for (int i = 0; i < segments; ++i) {
            body += static_cast<std::uint8_t>(lacing[i]);
        }
        if (page == 0) {
            // If the body is cut short the rest stays zero, and the comparison of offset and size
            // after the loop reports the cut.
            std::string first(body, '\0');
            in.read(first.data(), static_cast<std::streamsize>(body));
            if ((flags & kFirstPage) == 0 || !opensAStream(first)) {
                return "it holds no Vorbis stream";
            }
        }
        offset += kPageHeader + segments + body;
        closed = (flags & kLastPage) != 0;
    }
    if (offset == 0) {
        return "it is empty";
    }
    // Seeking does not notice a body that runs past the end of the file, but the offset then
    // exceeds the size. This comes before the closed test because the cut page may itself carry
    // the closing flag.
    if (offset > size) {
        return "it is cut short at byte " + std::to_string(size);
    }
    return closed ? std::string() : "it is cut short (its stream is never closed)";
}

bool checkSoundFileOnce(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, bool> checked;
    // Held during the check as well, so two threads asking for the same path cannot both check and
    // log it.
    std::lock_guard lock(guard);
    // The true is a placeholder, replaced by the real verdict before the lock is released.
    auto [entry, added] = checked.try_emplace(path, true);
    if (added) {
        const std::string trouble = soundFileTrouble(path);
        entry->second = trouble.empty();
        if (!trouble.empty()) {
            Log::warning("sound ", path, " plays nothing: ", trouble);
        }
    }
    return entry->second;
}

} // namespace engine
