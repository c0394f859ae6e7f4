// assetgen: writes the resource pack's pictures, data files and "ImageFileMapping.plist".
//   assetgen OUTDIR [STAMP]                      write everything into OUTDIR, then touch STAMP
//   assetgen --contact-sheet RESDIR OUT [PREFIX [ZOOM]]
//                                               one PNG of the written pictures

#include "game/resources/ImageNames.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/ImageMapping.h"
#include "tools/assetgen/Manifest.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace assetgen;

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Two pictures or files with one name would silently overwrite each other.
void checkUnique() {
    std::set<std::string> names, files;
    for (const Picture& p : manifest()) {
        if (!names.insert(p.name).second) throw std::runtime_error("picture named twice: " + p.name);
        if (!files.insert(p.file).second) throw std::runtime_error("file written twice: " + p.file);
    }
    for (const DataFile& d : dataFiles())
        if (!files.insert(d.file).second) throw std::runtime_error("file written twice: " + d.file);
}

void writeAll(const fs::path& dir) {
    checkUnique();
    fs::create_directories(dir);
    for (const Picture& p : manifest()) writePicture(p, dir);
    for (const DataFile& d : dataFiles()) writeText(dir / d.file, d.contents());
    writeText(dir / imageNames::mappingFile, mappingPlist(manifest()));
}

int run(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--contact-sheet" && argc >= 4 && argc <= 6) {
        const int zoom = argc == 6 ? std::clamp(std::atoi(argv[5]), 1, 8) : 1;
        writeContactSheet(manifest(), argv[2], argv[3], argc >= 5 ? argv[4] : "", zoom);
        return 0;
    }
    if (argc == 2 || argc == 3) {
        writeAll(first);
        if (argc == 3) writeText(argv[2], "");
        return 0;
    }
    std::cerr << "usage: assetgen OUTDIR [STAMP] | assetgen --contact-sheet RESDIR OUT [PREFIX [ZOOM]]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 1;
    try {
        status = run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
    }
    releaseTextCaches();
    return status;
}
