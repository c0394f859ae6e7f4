#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/ResourcePacks.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <map>
#include <utility>
#include <string>

namespace engine {

// Textures of picture files, each file decoded once and the same texture handed out after.
// The cache holds one reference on each texture; sprites hold the others.
//
// A picture the resource build packed into an atlas (listed in the AtlasIndex of the resource
// directory) is a region of its page: asked for by its own file name it comes as a texture of
// its size, drawn from the page, which is decoded once for all its pictures.
//
// Resource packs (see ResourcePacks.h): a resource name, or a path into the resource directory,
// loads the picture of the pack in use (its own file or its atlas region, each pack has its own
// AtlasIndex), whose density the texture takes; when that pack lacks the file, the 1x one is
// used and the log says so. A path into a pack's folder loads that very file.
class TextureCache {
public:
    static TextureCache& shared();
    // Drops the shared cache and everything in it; the next shared() starts empty, with the
    // 1x pack (tests).
    static void resetShared();

    // The framebuffer's pixels per point of the art (framebufferScale(), height / 480) picks
    // the pack: the least dense one not magnified, the densest above all. Hosts call it at
    // start, before the first picture is loaded, and whenever the framebuffer's size changes.
    // True when the pack changed: then every cached texture and bitmap font is dropped (the
    // Director's purge), so pictures asked for from now on come from the new pack. Sprites
    // keep the textures they hold, which stay right in size (their density goes with them)
    // but not in sharpness until the running screen is built again: a caller that gets true
    // rebuilds it (or lays it out anew) when it wants every picture of the new pack.
    bool setPackScale(float framebufferScale);
    const ResourcePack& pack() const { return *pack_; }

    // Where the file of a resource name is in the pack in use, and its density; the 1x file
    // when the pack lacks it; names outside the resource directory as they are, density 1.
    struct PackFile {
        std::string path;
        float density;
    };
    PackFile packFileFor(const std::string& name);

    // The texture of a PNG or JPEG file (a resource name or a path); nothing when the file
    // cannot be read or decoded. Failures are not remembered: a file that appears later loads.
    RefPtr<Texture> addImage(const std::string& name);
    // The cached texture of a file, without loading it.
    RefPtr<Texture> textureForName(const std::string& name);

    // Forgets textures that only the cache holds.
    void removeUnused();
    void removeAll();
    // After the GL context is lost: every texture (cached or not) forgets its GL name and is
    // uploaded again from its pixels when next drawn.
    void reloadAll();

    std::size_t size() const { return textures_.size(); }
    // The bytes of decoded pixels the cached textures hold (pages once, regions nothing): what
    // the pictures in use take in memory, and as much again on the GPU once drawn.
    std::size_t decodedBytes() const;
    // Files decoded so far, counting each successful decode (a file reloaded after removal
    // counts again).
    std::size_t decodeCount() const { return decodes_; }

private:
    TextureCache() = default;
    void registerPurgeHandler();
    // A file and the pack it belongs to (none outside the resource directory).
    struct Source {
        std::string path;
        const ResourcePack* pack;
        bool fellBack; // the pack in use lacks it: this is the 1x file
    };
    Source locate(const std::string& key);
    RefPtr<Texture> load(const Source& source, const std::string& name);
    // The index of one pack of the resource directory in use, read again when that changes.
    const AtlasIndex& atlas(const ResourcePack& pack);
    RefPtr<Texture> decodeFile(const Source& source, const std::string& name);
    RefPtr<Texture> regionOfPage(const Source& source, const AtlasIndex::Entry& entry);

    const ResourcePack* pack_ = &kResourcePacks.front();
    // By pack folder; keyed by the path of each index, so a new resource directory reads anew.
    std::map<std::string, std::pair<std::string, AtlasIndex>> atlases_;

    // By the path of the file decoded (or the region's own file).
    std::map<std::string, RefPtr<Texture>> textures_;
    std::size_t decodes_ = 0;
};

} // namespace engine
