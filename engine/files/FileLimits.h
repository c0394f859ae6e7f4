#pragma once

#include <cstddef>

// How many bytes each kind of file the engine reads may hold before its reader refuses it (one
// line in the log) instead of reading on: a file may be a link to an endless device, or far
// larger than anything its reader expects. Each bound leaves wide room over the largest file
// the build draws, in its densest pack (4x):
namespace engine::fileLimits {

// ImageFileMapping.plist: 15 KB (one pack for all densities).
inline constexpr std::size_t kPropertyList = std::size_t{1} << 20;
// A bitmap font (.fnt): 9.1 KB at 4x, 8.7 KB at 1x.
inline constexpr std::size_t kBitmapFont = std::size_t{256} << 10;
// AtlasIndex.txt: 22.7 KB at 4x, 21.7 KB at 1x.
inline constexpr std::size_t kAtlasIndex = std::size_t{1} << 20;
// A picture file: 1.8 MB at 4x; the decoder's own limits (Image.h) bound what it may become.
inline constexpr std::size_t kPictureFile = std::size_t{64} << 20;
// A sound file (.ogg): 465 KB for the music.
inline constexpr std::size_t kSoundFile = std::size_t{32} << 20;

} // namespace engine::fileLimits
