/*
 * Turns a picture's file path back into its name in ImageFileMapping.plist, using a table built at
 * the first lookup and kept in the object. Both sides go through sameForm, because paths are
 * compared as plain text.
 */
#include "hosts/commands/PictureNames.h"

#include "game/resources/Pictures.h"

#include "engine/files/FileUtils.h"

#include <filesystem>

namespace {

// Textures keep their files as absolute, normal paths; the mapping gives them as found.
std::string sameForm(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal().string();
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
                // When two names lead to the same file, emplace keeps the one met first.
                byFile_->emplace(sameForm(path), entry.first);
            }
        }
    }
    // A file outside the mapping gives nothing.
    auto found = byFile_->find(sameForm(file));
    return found == byFile_->end() ? std::nullopt : std::optional<std::string>(found->second);
}
