#pragma once

#include "tools/assetgen/Picture.h"

#include <vector>

namespace assetgen {

// Every picture of the 1x resource pack, gathered once from the areas below.
const std::vector<Picture>& manifest();
// The same pictures for the pack of that density: the fonts' pages are its own.
std::vector<Picture> manifestFor(double density);

// A resource that is not drawn with cairo (a bitmap font's description): its file name and
// a function giving its bytes.
struct DataFile {
    std::string file;
    std::function<std::string()> contents;
};

// Every data file of the 1x resource pack, gathered once from the areas below.
const std::vector<DataFile>& dataFiles();
// The data files of a denser pack: only its fonts' descriptions differ from the 1x ones (the
// game reads every other file from the 1x pack).
std::vector<DataFile> dataFilesFor(double density);

// The areas. Each returns its pictures in a fixed order.
std::vector<Picture> splashPictures();
std::vector<Picture> iconPictures(); // the desktop window's
std::vector<Picture> cardPictures();
std::vector<Picture> playPictures();
std::vector<Picture> homePictures();
std::vector<Picture> selectPictures();
std::vector<Picture> settingPictures();
std::vector<Picture> dialogPictures(); // pause, win, lose, reset and new game
std::vector<Picture> helpPictures();
// The .fnt descriptions of a pack; their pages are pictures.
std::vector<DataFile> fontFiles(double density = 1);
// The fonts' page pictures of a pack, named by their files, made for its density.
std::vector<Picture> fontPictures(double density = 1);

// A picture the game asks for by logical name, stored as name + "480.png".
Picture png(std::string name, int width, int height, std::function<void(cairo_t*, int, int)> paint);
// The same stored as JPEG, name + "480.jpg": for large opaque backgrounds.
Picture jpg(std::string name, int width, int height, std::function<void(cairo_t*, int, int)> paint);
// A picture the game names by its file.
Picture direct(std::string file, int width, int height,
               std::function<void(cairo_t*, int, int)> paint);

// True when the game names this picture by its file rather than through the mapping.
bool isDirect(const Picture& picture);

} // namespace assetgen
