#include "hosts/common/PictureDensity.h"

#include "engine/render/ResourcePacks.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "hosts/common/Letterbox.h"

namespace hosts {

bool fitPicturesTo(engine::Director& director, engine::Size framebufferPixels) {
    director.setContentScaleFactor(Letterbox::fit(director.winSize(), framebufferPixels).scale);
    return engine::TextureCache::shared().setPackScale(engine::framebufferScale(framebufferPixels));
}

} // namespace hosts
