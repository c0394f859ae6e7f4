/*
 * Makes a uniquely named folder with mkdtemp and ties its lifetime to the object that create()
 * hands out.
 */
#include "hosts/common/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace hosts {

std::unique_ptr<TemporaryDirectory> TemporaryDirectory::create(std::string* error) {
    std::error_code failure;
    std::filesystem::path base = std::filesystem::temp_directory_path(failure);
    if (failure) {
        base = "/tmp";
    }
    std::string pattern = (base / "tableau-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, so pattern then holds the real
    // path that the constructor keeps.
    if (!mkdtemp(pattern.data())) {
        *error = "cannot make a temporary folder in " + base.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<TemporaryDirectory>(new TemporaryDirectory(pattern));
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace hosts
