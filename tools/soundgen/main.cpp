// soundgen DIR: writes the game's thirteen sound files into DIR.
#include "tools/soundgen/Sounds.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

namespace {

// Written beside the target and renamed over it, so an interrupted build leaves no half file.
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    const auto partial = std::filesystem::path(path.string() + ".partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    try {
        std::filesystem::create_directories(dir);
        for (const auto& sound : soundgen::gameSounds()) {
            if (!writeFile(dir / sound.file, soundgen::encodeSound(sound))) {
                std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / sound.file).c_str());
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
