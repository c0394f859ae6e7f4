#include "hosts/gamedump/PictureNames.h"

#include "game/resources/Pictures.h"

#include "engine/files/FileUtils.h"
#include "engine/render/ResourcePacks.h"

#include <filesystem>

namespace {

// Textures keep their files as absolute, normal paths; the mapping gives them as found. A
// picture of a denser pack is named as its 1x file, whose name it shares.
std::string sameForm(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::path file = fs::absolute(path, ignored).lexically_normal();
    fs::path resources =
        fs::absolute(engine::FileUtils::resourceDirectory(), ignored).lexically_normal();
    fs::path relative = file.lexically_relative(resources);
    if (relative.empty() || *relative.begin() == "..") {
        return file.string();
    }
    for (const engine::ResourcePack& pack : engine::kResourcePacks) {
        if (*pack.folder != '\0' && *relative.begin() == pack.folder) {
            return (resources / relative.lexically_relative(pack.folder)).string();
        }
    }
    return file.string();
}

} // namespace

std::optional<std::string> PictureNames::nameOf(const std::string& file) {
    if (!byFile_) {
        byFile_.emplace();
        auto mapping = engine::FileUtils::readDictionary(
            engine::FileUtils::fullPathForName("ImageFileMapping.plist"));
        for (const auto& entry : mapping) {
            std::string path = pictureFile(entry.first);
            if (!path.empty()) {
                byFile_->emplace(sameForm(path), entry.first);
            }
        }
    }
    auto found = byFile_->find(sameForm(file));
    return found == byFile_->end() ? std::nullopt : std::optional<std::string>(found->second);
}
