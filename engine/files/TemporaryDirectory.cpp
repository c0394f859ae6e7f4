/*
 * Makes a uniquely named folder in the constructor and deletes it in the destructor, with an empty
 * path_ standing for a folder that was never made.
 */
#include "engine/files/TemporaryDirectory.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

TemporaryDirectory::TemporaryDirectory() {
    std::error_code failure;
    std::filesystem::path base = std::filesystem::temp_directory_path(failure);
    if (failure) {
        base = "/tmp";
    }
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and on success
    // pattern holds the real name.
    std::string pattern = (base / "tableau-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error_ = "cannot make a temporary folder in " + base.string() + ": " + std::strerror(errno);
        return;
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    if (made()) {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

std::string TemporaryDirectory::writeFile(const std::string& name, const std::string& bytes) const {
    std::string file = (path_ / name).string();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        Log::warning("cannot write the temporary file ", file);
    }
    return file;
}

} // namespace engine
