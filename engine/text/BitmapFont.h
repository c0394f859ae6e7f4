#pragma once

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFontData.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// A bitmap font ready to draw: its parsed .fnt file and its page textures (from the texture
// cache). A page whose picture cannot be read has no texture; its characters draw nothing.
// The .fnt file and its pages come from the resource pack in use; its numbers are in that
// pack's pixels, `density` of them to a point.
class BitmapFont : public RefCounted {
public:
    BitmapFont(BitmapFontData data, std::vector<RefPtr<Texture>> pages, float density = 1);

    // The font of a .fnt file (resource name or path) in the pack in use, read once and kept
    // until purge(); nothing when the file is missing or malformed.
    static RefPtr<BitmapFont> load(const std::string& fntName);
    // Drops every kept font (the Director's purge of cached data).
    static void purge();

    const BitmapFontData& data() const { return data_; }
    Texture* page(int index) const;
    float density() const { return density_; }

private:
    BitmapFontData data_;
    std::vector<RefPtr<Texture>> pages_;
    float density_;
};

} // namespace engine
