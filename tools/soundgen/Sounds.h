#pragma once

#include "tools/soundgen/Signal.h"

#include <string>
#include <vector>

namespace soundgen {

// One sound file of the game: its name and how to make its samples (one channel for
// effects, two for music).
struct Sound {
    const char* file;
    std::vector<Samples> (*render)();
};

const std::vector<Sound>& gameSounds();

// The file's bytes: the sound rendered and encoded, the same on every build.
std::string encodeSound(const Sound& sound);

} // namespace soundgen
