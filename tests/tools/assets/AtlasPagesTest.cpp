// The atlas pages of the written pack: each packed picture is on its page exactly as drawn,
// with a border of its own edge pixels around it, and no two overlap.

#include "PackFixture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using assetgen::AtlasPage;
using assetgen::AtlasSlot;
using assetgen::kAtlasPadding;

// The stride counts bytes, so the row offset is added to the byte pointer before the cast; x then
// counts whole 32-bit pixels. Nothing here checks bounds: callers must keep x and y inside the
// surface.
std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x];
}

// x1 and y1 lie just past the box, so boxes that only share an edge do not overlap: 0 to 10 and 10
// to 20 fail the test 10 < 10.
struct Box {
    int x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box padded(const AtlasSlot& s) {
    return {s.x - kAtlasPadding, s.y - kAtlasPadding, s.x + s.picture->width + kAtlasPadding,
            s.y + s.picture->height + kAtlasPadding};
}

TEST(AtlasPages, PicturesSitOnTheirPagesAsDrawnPaddedByTheirEdges) {
    const std::vector<AtlasPage> pages = assetgen::packAtlases(assetgen::manifest());
    ASSERT_FALSE(pages.empty());
    for (const AtlasPage& page : pages) {
        SCOPED_TRACE(page.file);
        Pixels written(page.file);
        // A page of another size must stop the test here, since the pixel reads below rely on the
        // planned width and height.
        ASSERT_EQ(written.width, page.width);
        ASSERT_EQ(written.height, page.height);
        cairo_surface_t* surface = written.surface.get();
        for (const AtlasSlot& slot : page.slots) {
            SCOPED_TRACE(slot.picture->file);
            // The loops below read exactly this box from the page, so it has to lie inside before
            // any pixel is fetched.
            const Box box = padded(slot);
            ASSERT_GE(box.x0, 0);
            ASSERT_GE(box.y0, 0);
            ASSERT_LE(box.x1, page.width);
            ASSERT_LE(box.y1, page.height);
            assetgen::Surface drawn = assetgen::render(*slot.picture);
            const int w = slot.picture->width, h = slot.picture->height;
            // Counting gives one failure for a picture instead of one for each wrong pixel.
            int differing = 0;
            for (int y = -kAtlasPadding; y < h + kAtlasPadding; ++y) {
                for (int x = -kAtlasPadding; x < w + kAtlasPadding; ++x) {
                    // Clamping maps a border position to the nearest edge pixel: with w = 10, x =
                    // -1 reads column 0 and x = 10 reads column 9. Corners repeat the corner
                    // pixel.
                    const int sx = std::clamp(x, 0, w - 1), sy = std::clamp(y, 0, h - 1);
                    differing +=
                        pixel(surface, slot.x + x, slot.y + y) != pixel(drawn.get(), sx, sy);
                }
            }
            EXPECT_EQ(differing, 0);
        }
        // Starting j after i compares each pair once. Borders may touch but not share pixels,
        // which the comparison above would miss where the shared colours agree.
        for (std::size_t i = 0; i < page.slots.size(); ++i)
            for (std::size_t j = i + 1; j < page.slots.size(); ++j)
                EXPECT_FALSE(padded(page.slots[i]).overlaps(padded(page.slots[j])))
                    << page.slots[i].picture->file << " " << page.slots[j].picture->file;
    }
}

TEST(AtlasPages, TheIndexListsEveryPackedPictureAndTheirFilesAreNotWritten) {
    const std::vector<AtlasPage> pages = assetgen::packAtlases(assetgen::manifest());
    std::ifstream in(packDir() / assetgen::kAtlasIndexFile, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(written, assetgen::atlasIndexText(pages));
    // Walking the manifest instead of the pages also catches a picture that packAtlases() left
    // out, as the expected index text would lack it too.
    for (const assetgen::Picture& p : assetgen::manifest()) {
        if (p.atlas.empty()) {
            continue;
        }
        SCOPED_TRACE(p.file);
        // The tabs end both names, so a longer file or atlas name that merely begins the same does
        // not match.
        EXPECT_NE(written.find(p.file + "\t" + p.atlas + "\t"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(packDir() / p.file));
    }
}

} // namespace
