// The pack's three bitmap fonts. "cuyuan" is a rounded bold face: the small one labels the
// play screen's counters and the menu's statistics, the large one the win screen's result.
// "shuizhu" shows the menu's win rate and deal number in a plainer, heavier face. Sizes are the
// pixel heights of the em on the 800 x 480 art, where these labels are drawn at scale 1; the
// denser packs render them that many times larger.

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/fonts/BitmapFont.h"

#include <map>

namespace assetgen {

namespace {

std::vector<FontRecipe> recipes() {
    return {
        {"fontcuyuan24-h", "Comfortaa", "Bold", 24, 0.9, {1.5, 1, 0.8, 0.85}, 256},
        {"fontcuyuan48-h", "Comfortaa", "Bold", 48, 1.8, {2.5, 2, 0.8, 0.82}, 512},
        {"fontshuizhu28-h", "DejaVu Sans", "Bold", 28, 0, {2.0, 2, 0.75, 0.85}, 256},
    };
}

// Built once per density: each pack's fonts are rendered at its own sizes.
const std::vector<BitmapFont>& fonts(double density) {
    static std::map<double, std::vector<BitmapFont>> byDensity;
    auto found = byDensity.find(density);
    if (found == byDensity.end()) {
        std::vector<BitmapFont> built;
        for (const FontRecipe& recipe : recipes())
            built.push_back(buildBitmapFont(recipe, density));
        found = byDensity.emplace(density, std::move(built)).first;
    }
    return found->second;
}

} // namespace

std::vector<DataFile> fontFiles(double density) {
    std::vector<DataFile> files;
    for (const BitmapFont& font : fonts(density))
        files.push_back({font.recipe.stem + ".fnt", [&font] { return fntText(font); }});
    return files;
}

std::vector<Picture> fontPictures(double density) {
    std::vector<Picture> pages;
    for (const BitmapFont& font : fonts(density)) pages.push_back(pagePicture(font));
    return pages;
}

} // namespace assetgen
