#include "tools/assetgen/Manifest.h"

#include <utility>

namespace assetgen {

namespace {

template <typename T> void append(std::vector<T>& all, std::vector<T> area) {
    for (auto& item : area) all.push_back(std::move(item));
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
    return all;
}

std::vector<DataFile> gatherDataFiles() {
    std::vector<DataFile> all;
    append(all, fontFiles());
    return all;
}

}  // namespace

const std::vector<Picture>& manifest() {
    static const std::vector<Picture> all = gatherPictures();
    return all;
}

const std::vector<DataFile>& dataFiles() {
    static const std::vector<DataFile> all = gatherDataFiles();
    return all;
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

bool isDirect(const Picture& picture) { return picture.name == picture.file; }

}  // namespace assetgen
