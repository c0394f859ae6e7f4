#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class Director;

// Textures of picture files, each file decoded once and the same texture handed out after.
// The cache holds one reference on each texture; sprites hold the others.
//
// A picture the resource build packed into an atlas (listed in the AtlasIndex of the resource
// directory) is a region of its page: asked for by its own file name it comes as a texture of
// its size, drawn from the page, which is decoded once for all its pictures.
class TextureCache {
public:
    static TextureCache& shared();
    // Drops the shared cache and everything in it; the next shared() starts empty (tests).
    static void resetShared();

    // The texture of a PNG or JPEG file (a resource name or a path); nothing when the file
    // cannot be read or decoded. Failures are not remembered: a file that appears later loads.
    RefPtr<Texture> addImage(const std::string& name);
    // The cached texture of a file, without loading it.
    RefPtr<Texture> textureForName(const std::string& name) const;

    // Forgets textures that only the cache holds.
    void removeUnused();
    void removeAll();
    // After the GL context is lost: every texture (cached or not) forgets its GL name and is
    // uploaded again from its pixels when next drawn.
    void reloadAll();

    std::size_t size() const { return textures_.size(); }
    // Files decoded so far, counting each successful decode (a file reloaded after removal
    // counts again).
    std::size_t decodeCount() const { return decodes_; }

private:
    TextureCache() = default;
    void registerPurgeHandler();
    // The index of the resource directory in use, read again when that directory changes.
    const AtlasIndex& atlas();
    RefPtr<Texture> decodeFile(const std::string& name, const std::string& path);
    RefPtr<Texture> regionOfPage(const std::string& path, const AtlasIndex::Entry& entry);

    AtlasIndex atlas_;
    std::string atlasPath_;

    std::map<std::string, RefPtr<Texture>> textures_;
    std::size_t decodes_ = 0;
};

} // namespace engine
