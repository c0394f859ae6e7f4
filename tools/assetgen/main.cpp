// assetgen: writes the resource packs' pictures (some packed onto atlas pages, listed in
// "AtlasIndex.txt"), data files and "ImageFileMapping.plist": the 1x pack in OUTDIR, each
// denser pack (engine/render/ResourcePacks.h) in its folder of OUTDIR, under the same names.
//   assetgen OUTDIR [STAMP]                      write every pack, then touch STAMP
//   assetgen --pack DENSITY OUTDIR               write the pack of that density alone
//   assetgen --contact-sheet RESDIR OUT [PREFIX [ZOOM]]
//                                               one PNG of the written pictures

#include "engine/render/ResourcePacks.h"
#include "game/resources/ImageNames.h"
#include "tools/assetgen/Atlas.h"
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
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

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
        if (!names.insert(p.name).second)
            throw std::runtime_error("picture named twice: " + p.name);
        if (!files.insert(p.file).second) throw std::runtime_error("file written twice: " + p.file);
    }
    for (const DataFile& d : dataFiles())
        if (!files.insert(d.file).second) throw std::runtime_error("file written twice: " + d.file);
    for (const AtlasPage& page : packAtlases(manifest()))
        if (!files.insert(page.file).second)
            throw std::runtime_error("file written twice: " + page.file);
}

// One pack into dir (its folder for a dense one). The image-name mapping, like every data file
// but the fonts', exists once, beside the 1x pictures.
void writePack(const fs::path& dir, const engine::ResourcePack& pack) {
    const double density = pack.density;
    const fs::path packDir = dir / pack.folder;
    const std::vector<Picture> pictures = manifestFor(density);
    fs::create_directories(packDir);
    // A packed picture's own file, left by an earlier build, would ship unused.
    for (const Picture& p : pictures)
        if (p.atlas.empty())
            writePicture(p, packDir, density);
        else
            fs::remove(packDir / p.file);
    const std::vector<AtlasPage> pages = packAtlases(pictures, density);
    for (const AtlasPage& page : pages) writeAtlasPage(page, packDir, density);
    writeText(packDir / kAtlasIndexFile, atlasIndexText(pages));
    for (const DataFile& d : dataFilesFor(density)) writeText(packDir / d.file, d.contents());
    if (density == 1) writeText(packDir / imageNames::mappingFile, mappingPlist(pictures));
}

// 0 when the pack was written; says why not on standard error.
int writePackReporting(const fs::path& dir, const engine::ResourcePack& pack) {
    try {
        writePack(dir, pack);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "assetgen: the " << pack.density << "x pack: " << e.what() << "\n";
        return 1;
    }
}

// Each dense pack in a process of its own, forked before anything is drawn (so no library
// state is shared and the packs draw side by side), the 1x pack here.
int writeAll(const fs::path& dir) {
    checkUnique();
    std::vector<pid_t> children;
    for (const engine::ResourcePack& pack : engine::kResourcePacks) {
        if (pack.density == 1) continue;
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process for a pack");
        if (child == 0) {
            const int status = writePackReporting(dir, pack);
            releaseTextCaches();
            std::_Exit(status);
        }
        children.push_back(child);
    }
    int status = writePackReporting(dir, engine::kResourcePacks.front());
    for (const pid_t child : children) {
        int childStatus = 0;
        if (waitpid(child, &childStatus, 0) != child || !WIFEXITED(childStatus) ||
            WEXITSTATUS(childStatus) != 0)
            status = 1;
    }
    return status;
}

const engine::ResourcePack* packOfDensity(const std::string& text) {
    char* end = nullptr;
    const double density = std::strtod(text.c_str(), &end);
    for (const engine::ResourcePack& pack : engine::kResourcePacks)
        if (end != text.c_str() && *end == '\0' && pack.density == static_cast<float>(density))
            return &pack;
    return nullptr;
}

int run(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--contact-sheet" && argc >= 4 && argc <= 6) {
        const int zoom = argc == 6 ? std::clamp(std::atoi(argv[5]), 1, 8) : 1;
        writeContactSheet(manifest(), argv[2], argv[3], argc >= 5 ? argv[4] : "", zoom);
        return 0;
    }
    if (first == "--pack" && argc == 4 && packOfDensity(argv[2])) {
        checkUnique();
        return writePackReporting(argv[3], *packOfDensity(argv[2]));
    }
    if ((argc == 2 || argc == 3) && !first.starts_with("--")) {
        const int status = writeAll(first);
        if (status == 0 && argc == 3) writeText(argv[2], "");
        return status;
    }
    std::cerr << "usage: assetgen OUTDIR [STAMP] | assetgen --pack DENSITY OUTDIR\n"
                 "       assetgen --contact-sheet RESDIR OUT [PREFIX [ZOOM]]\n";
    return 2;
}

} // namespace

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
