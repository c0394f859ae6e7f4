#pragma once

#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Picture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Pictures packed onto atlas pages, and the index that tells the game where each one is (the
// engine's AtlasIndex reads it: picture file, page file, x, y, width, height, apart by tabs).
//
// Each pack has its own pages under the same names, packed from its pictures' pixel sizes:
// kAtlasPageWidth points wide. At 1x a page's height is a power of two, as it always was;
// denser pages end below their last row, where a power of two would cost up to twice the memory.
//
// Each picture keeps kAtlasPadding pixels of its own edge colours around it, so a card drawn
// scaled (the GPU then samples beside its rectangle) does not bleed its neighbours in.
constexpr int kAtlasPadding = 2;
constexpr int kAtlasPageWidth = 1024;
constexpr const char* kAtlasIndexFile = "AtlasIndex.txt";

struct AtlasSlot {
    const Picture* picture;
    int x, y;
    int width, height; // the picture's pixels in the page's pack
};

struct AtlasPage {
    std::string file;
    int width = kAtlasPageWidth;
    int height = 0;
    std::vector<AtlasSlot> slots;
};

// The pages of every picture that names an atlas, in the order the pages are first named.
// Throws when a picture is wider than a page.
std::vector<AtlasPage> packAtlases(const std::vector<Picture>& pictures, double density = 1);

// Paints the page's pictures for the pack of that density and writes it as PNG into
// dir/page.file.
void writeAtlasPage(const AtlasPage& page, const std::filesystem::path& dir, double density = 1);
std::string atlasIndexText(const std::vector<AtlasPage>& pages);

// A picture of the written pack by its file name: its own file, or its rectangle of the page
// the index places it on. Throws when it is neither.
Surface readPackedPicture(const std::filesystem::path& dir, const std::string& file);

} // namespace assetgen
