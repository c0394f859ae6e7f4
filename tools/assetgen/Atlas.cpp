/*
 * Lays pictures out on atlas pages, paints the pages as PNG files and finds a picture again in a
 * written pack. packAtlases only computes positions; writeAtlasPage and atlasIndexText both take
 * its result, so the pixels and the index agree as long as they get the same pages, and the
 * painting needs the density used for packing. readPackedPicture goes the other way, from the
 * index text to a rectangle cut out of a page. Slots hold the picture without its padding
 * throughout.
 */
#include "tools/assetgen/Atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

// 600 gives 1024, while 1024 stays as it is; anything up to 1 gives 1.
int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// Integer division drops the remainder: 597 gives 600, and 600 stays 600.
int roundUpTo4(int n) {
    return (n + 3) / 4 * 4;
}

// Shelves, tallest pictures first (ties in manifest order): each row as high as its first.
void pack(AtlasPage& page, std::vector<const Picture*> pictures, double density) {
    std::stable_sort(pictures.begin(), pictures.end(),
                     [density](const Picture* a, const Picture* b) {
                         return pixelSize(*a, density).height > pixelSize(*b, density).height;
                     });
    int x = 0, y = 0, rowHeight = 0;
    for (const Picture* p : pictures) {
        const PixelSize size = pixelSize(*p, density);
        const int w = size.width + 2 * kAtlasPadding;
        const int h = size.height + 2 * kAtlasPadding;
        // Tested before the wrap, since a new shelf would not help such a picture. The width
        // includes the padding on both sides, so a page 1024 wide takes pictures of up to 1020
        // pixels.
        if (w > page.width) throw std::runtime_error(p->file + " is wider than an atlas page");
        // A shelf may be filled exactly. On a page 1024 wide, pictures 500 wide take 504 each: two
        // stand at 0 and 504, and the third would end at 1512, so it opens the next shelf.
        if (x + w > page.width) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        // The slot starts inside the padding, so the first picture of a page lies at (2, 2).
        page.slots.push_back({p, x + kAtlasPadding, y + kAtlasPadding, size.width, size.height});
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    page.height = density == 1 ? powerOfTwoAtLeast(y + rowHeight) : roundUpTo4(y + rowHeight);
}

struct IndexEntry {
    std::string page;
    int x, y, w, h;
};

// Without an index file the map is empty. Lines with fewer than six fields are skipped, a field
// that is no number makes std::stoi throw, and the last line wins if a file is listed twice.
std::map<std::string, IndexEntry> readIndex(const std::filesystem::path& dir) {
    std::map<std::string, IndexEntry> entries;
    std::ifstream in(dir / kAtlasIndexFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string file;
        IndexEntry e;
        std::string x, y, w, h;
        if (std::getline(fields, file, '\t') && std::getline(fields, e.page, '\t') &&
            std::getline(fields, x, '\t') && std::getline(fields, y, '\t') &&
            std::getline(fields, w, '\t') && std::getline(fields, h, '\t')) {
            e.x = std::stoi(x), e.y = std::stoi(y), e.w = std::stoi(w), e.h = std::stoi(h);
            entries[file] = e;
        }
    }
    return entries;
}

} // namespace

std::vector<AtlasPage> packAtlases(const std::vector<Picture>& pictures, double density) {
    // The map would give the pages in alphabetical order; this list keeps the order in which they
    // are first named.
    std::vector<std::string> order;
    std::map<std::string, std::vector<const Picture*>> byPage;
    for (const Picture& p : pictures) {
        if (p.atlas.empty()) continue;
        if (!byPage.contains(p.atlas)) order.push_back(p.atlas);
        // Slots end up holding these pointers into the caller's vector, which therefore has to
        // outlive the returned pages and must not be resized meanwhile.
        byPage[p.atlas].push_back(&p);
    }
    std::vector<AtlasPage> pages;
    for (const std::string& file : order) {
        AtlasPage page;
        page.file = file;
        page.width = static_cast<int>(std::lround(kAtlasPageWidth * density));
        pack(page, byPage[file], density);
        pages.push_back(std::move(page));
    }
    return pages;
}

void writeAtlasPage(const AtlasPage& page, const std::filesystem::path& dir, double density) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.width, page.height));
    cairo_t* cr = cairo_create(s.get());
    // SOURCE replaces the page's pixels, alpha included, instead of blending, so translucent edges
    // arrive unchanged.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const AtlasSlot& slot : page.slots) {
        Surface picture = render(*slot.picture, density);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture.get());
        // The padding repeats the picture's outermost pixels.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        // Slots lie at whole pixels, so nearest sampling copies the picture exactly.
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_matrix_t at;
        // A pattern matrix maps from page to picture, hence the minus signs. For a slot at (2, 2),
        // page pixel (2, 2) reads picture pixel (0, 0), and page pixel (0, 0) falls outside, where
        // the extend mode supplies the corner pixel.
        cairo_matrix_init_translate(&at, -slot.x, -slot.y);
        cairo_pattern_set_matrix(pattern, &at);
        cairo_set_source(cr, pattern);
        cairo_rectangle(cr, slot.x - kAtlasPadding, slot.y - kAtlasPadding,
                        slot.width + 2 * kAtlasPadding, slot.height + 2 * kAtlasPadding);
        cairo_fill(cr);
        cairo_pattern_destroy(pattern);
    }
    // A cairo context keeps its first error, so one check covers all the slots, but it has to come
    // before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot paint " + page.file);
    cairo_surface_flush(s.get());
    const std::filesystem::path path = dir / page.file;
    if (cairo_surface_write_to_png(s.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
}

std::string atlasIndexText(const std::vector<AtlasPage>& pages) {
    std::ostringstream out;
    for (const AtlasPage& page : pages)
        for (const AtlasSlot& slot : page.slots)
            out << slot.picture->file << '\t' << page.file << '\t' << slot.x << '\t' << slot.y
                << '\t' << slot.width << '\t' << slot.height << '\n';
    return out.str();
}

Surface readPackedPicture(const std::filesystem::path& dir, const std::string& file) {
    const std::map<std::string, IndexEntry> index = readIndex(dir);
    auto found = index.find(file);
    if (found == index.end()) return readPicture(dir / file);
    const IndexEntry& e = found->second;
    Surface page = readPicture(dir / e.page);
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.w, e.h));
    cairo_t* cr = cairo_create(s.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Shifts the page so that the entry's corner falls on the origin; the size of the new surface
    // cuts off the padding and the neighbours.
    cairo_set_source_surface(cr, page.get(), -e.x, -e.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    return s;
}

} // namespace assetgen
