/*
 * Keeps text density and the picture pack in step with the framebuffer, and has the screens laid
 * out again when needed.
 */
#include "hosts/common/PictureDensity.h"

#include "engine/render/ResourcePacks.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "hosts/common/Letterbox.h"

namespace hosts {

namespace {
// Takes the size as a parameter because during a resize the Director still holds the old one.
bool fitPictures(engine::Director& director, engine::Size points, engine::Size framebufferPixels) {
    director.setContentScaleFactor(Letterbox::fit(points, framebufferPixels).scale);
    return engine::TextureCache::shared().setPackScale(engine::framebufferScale(framebufferPixels));
}
} // namespace

bool fitPicturesTo(engine::Director& director, engine::Size framebufferPixels) {
    return fitPictures(director, director.winSize(), framebufferPixels);
}

void resizeWindow(engine::Director& director, engine::Size points, engine::Size framebufferPixels) {
    bool packChanged = fitPictures(director, points, framebufferPixels);
    if (points != director.winSize()) {
        director.resize(points);
    } else if (packChanged) {
        // Reached when only the pixels changed, for instance the same window size at another
        // display density.
        director.layOutAgain();
    }
}

} // namespace hosts
