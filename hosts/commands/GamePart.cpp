#include "hosts/commands/GamePart.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// The running program's folder, so that a build tree or an installed copy finds its own part.
std::string ownFolder() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return ".";
    }
    path.resize(static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

} // namespace

int startGamePart(char** argv) {
    const std::string path = ownFolder() + "/" + gamePartName;
    ::execv(path.c_str(), argv);
    std::cerr << "tableau: cannot start " << path << ": " << std::strerror(errno) << '\n';
    return 127;
}
