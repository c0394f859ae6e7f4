#pragma once

#include <string>

namespace engine {

// Whether a sound file can be played to its end, without decoding it: an Ogg file is a chain
// of pages, the first opening a Vorbis (or Opus) stream and the last closing it, each page's
// length given by its own header. A garbage file has no first page; a file cut short ends
// inside a page or before the closing one. A file of another format (by its name) need only
// be there and not empty: its decoder tells the rest. Gives why not, or an empty text.
// Reads at most fileLimits::kSoundFile bytes (headers only, seeking over the page bodies).
std::string soundFileTrouble(const std::string& path);

// Checks the file the first time it is asked for in this run and says in the log, once, why
// it will play nothing (missing, cut short, garbage). True when it is sound; the answer for a
// path is kept, so a sound played on every move costs one check.
bool checkSoundFileOnce(const std::string& path);

} // namespace engine
