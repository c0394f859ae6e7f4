#include "tools/assetgen/Manifest.h"

#include "tools/assetgen/ImageFile.h"

#include <utility>

namespace assetgen {

namespace {

template <typename T> void append(std::vector<T>& all, std::vector<T> area) {
    for (auto& item : area) all.push_back(std::move(item));
}

// The play screen's own pictures (its outlines, buttons, clock and decorations, not the felt
// behind them) and the font of its labels share one page, so the pieces drawn between the
// felt and the cards go out in one draw call.
void packPlayScreen(std::vector<Picture>& all) {
    for (Picture& p : all) {
        const bool piece = p.file.starts_with("play_") && !isJpegFile(p.file);
        if (p.atlas.empty() && (piece || p.file == "fontcuyuan24-h.png"))
            p.atlas = "play_pieces_atlas.png";
    }
}

// Every other screen's pieces share a page of that screen, named by the first word of their
// files; its backgrounds and panels (JPEG, or larger than half a page each way) keep files of
// their own, as they would crowd a page for one draw call each saved.
void packScreens(std::vector<Picture>& all) {
    static const char* const screens[] = {"gameover", "help",    "homepage",   "newgame", "pause",
                                          "reset",    "restart", "selectgame", "setting"};
    for (Picture& p : all) {
        if (!p.atlas.empty() || isJpegFile(p.file) || p.width > 512 || p.height > 512) continue;
        std::string word = p.file.substr(0, p.file.find('_'));
        if (word == "selectedgame") word = "selectgame";
        for (const char* screen : screens)
            if (word == screen) p.atlas = word + "_atlas.png";
    }
}

// Each area adds its pictures here, in this order.
std::vector<Picture> gatherPictures() {
    std::vector<Picture> all;
    append(all, splashPictures());
    append(all, iconPictures());
    append(all, cardPictures());
    append(all, playPictures());
    append(all, homePictures());
    append(all, selectPictures());
    append(all, settingPictures());
    append(all, dialogPictures());
    append(all, helpPictures());
    append(all, fontPictures());
    packPlayScreen(all);
    packScreens(all);
    return all;
}

std::vector<DataFile> gatherDataFiles() {
    std::vector<DataFile> all;
    append(all, fontFiles());
    return all;
}

} // namespace

const std::vector<Picture>& manifest() {
    static const std::vector<Picture> all = gatherPictures();
    return all;
}

const std::vector<DataFile>& dataFiles() {
    static const std::vector<DataFile> all = gatherDataFiles();
    return all;
}

std::vector<Picture> manifestFor(double density) {
    std::vector<Picture> all = manifest();
    if (density == 1) return all;
    for (Picture& dense : fontPictures(density))
        for (Picture& p : all)
            if (p.file == dense.file) {
                dense.atlas = p.atlas;
                p = std::move(dense);
                break;
            }
    return all;
}

std::vector<DataFile> dataFilesFor(double density) {
    return density == 1 ? dataFiles() : fontFiles(density);
}

Picture png(std::string name, int width, int height,
            std::function<void(cairo_t*, int, int)> paint) {
    std::string file = name + "480.png";
    return {std::move(name), std::move(file), width, height, std::move(paint)};
}

Picture jpg(std::string name, int width, int height,
            std::function<void(cairo_t*, int, int)> paint) {
    std::string file = name + "480.jpg";
    return {std::move(name), std::move(file), width, height, std::move(paint)};
}

Picture direct(std::string file, int width, int height,
               std::function<void(cairo_t*, int, int)> paint) {
    std::string name = file;
    return {std::move(name), std::move(file), width, height, std::move(paint)};
}

bool isDirect(const Picture& picture) {
    return picture.name == picture.file;
}

} // namespace assetgen
