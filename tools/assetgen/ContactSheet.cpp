/*
 * Lays out a preview sheet of finished pictures and writes it as a PNG. The pictures whose names
 * match become cells with a scale, layoutCells gives the cells their positions and the sheet its
 * height, and only then can the surface be created and painted. Headings come first, then each
 * cell reads its image back from disk, so the packed files must exist before the sheet is made.
 * The cells point into the caller's picture list and copy nothing from it.
 */
#include "tools/assetgen/ContactSheet.h"

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/ImageFile.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr int sheetWidth = 2400;
constexpr int gap = 16;
constexpr int labelHeight = 34;
constexpr double maxCellWidth = 560;
constexpr double maxCellHeight = 320;

struct Cell {
    const Picture* picture;
    double scale;
    double x, y, w, h; // the picture's box on the sheet
};

double fitScale(const Picture& p, int zoom) {
    // The fit alone never enlarges, and zoom multiplies its result: 800 x 480 gives min(1, 0.7,
    // 0.667) = 0.667, or 1.333 at zoom 2.
    return zoom * std::min({1.0, maxCellWidth / p.width, maxCellHeight / p.height});
}

constexpr int headingHeight = 40;

// The screen a picture belongs to: its name up to the first "_" ("play", "setting", ...).
std::string area(const Picture& p) {
    // Without a "_" find returns npos, and the whole name is the area.
    return p.name.substr(0, p.name.find('_'));
}

struct Heading {
    std::string text;
    double y;
};

// Places the cells row by row, each screen's pictures under a heading of their own; returns
// the sheet height.
int layoutCells(std::vector<Cell>& cells, std::vector<Heading>& headings) {
    double x = gap, y = gap, rowHeight = 0;
    std::string current;
    // True only before the first cell, so that the first heading does not leave an empty row above
    // it.
    bool rowEmpty = true;
    for (Cell& c : cells) {
        c.w = c.picture->width * c.scale;
        c.h = c.picture->height * c.scale;
        // A narrow picture still takes 150 px, the least width its two label lines are drawn in.
        const double cellWidth = std::max(c.w, 150.0);
        const bool newArea = area(*c.picture) != current;
        // Cells 560 px wide start at 16, 592, 1168 and 1744; a fifth would end at 2880, past 2384,
        // and wraps. A new area breaks the row even if there is room.
        if (!rowEmpty && (newArea || x + cellWidth > sheetWidth - gap)) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        // Compares with the previous cell only: pictures of one area that are apart in the list
        // get a heading each time.
        if (newArea) {
            current = area(*c.picture);
            headings.push_back({current, y});
            y += headingHeight;
        }
        c.x = x;
        c.y = y;
        x += cellWidth + gap;
        rowHeight = std::max(rowHeight, c.h);
        rowEmpty = false;
    }
    return static_cast<int>(y + rowHeight + labelHeight + gap);
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip trims the last squares where the box is no multiple of 8.
    cairo_clip(cr);
    const int square = 8;
    for (int j = 0; j * square < h; ++j)
        for (int i = 0; i * square < w; ++i) {
            const double grey = (i + j) % 2 ? 0.62 : 0.80;
            cairo_set_source_rgb(cr, grey, grey, grey);
            cairo_rectangle(cr, x + i * square, y + j * square, square, square);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void drawCell(cairo_t* cr, const Cell& c, const std::filesystem::path& resourceDir) {
    checkerboard(cr, c.x, c.y, c.w, c.h);
    Surface image = readPackedPicture(resourceDir, c.picture->file);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, c.scale, c.scale);
    cairo_set_source_surface(cr, image.get(), 0, 0);
    // Nearest keeps enlarged pixels as sharp squares; reduced pictures keep cairo's smoothing
    // filter.
    if (c.scale > 1) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);

    TextStyle label;
    label.font = "DejaVu Sans";
    label.size = 12;
    label.align = Align::Left;
    label.colour = hex(0xE8E8E8);
    drawText(cr, c.picture->name, c.x, c.y + c.h + 2, std::max(c.w, 150.0), 16, label);
    std::string size = std::to_string(c.picture->width) + " x " + std::to_string(c.picture->height);
    // The cast cuts the fraction off, so a scale of 0.667 reads 66%.
    if (c.scale != 1)
        size += "  (shown at " + std::to_string(static_cast<int>(c.scale * 100)) + "%)";
    label.colour = hex(0x9AA0A8);
    drawText(cr, size, c.x, c.y + c.h + 17, std::max(c.w, 150.0), 14, label);
}

} // namespace

void writeContactSheet(const std::vector<Picture>& pictures,
                       const std::filesystem::path& resourceDir, const std::filesystem::path& out,
                       const std::string& prefix, int zoom) {
    std::vector<Cell> cells;
    // rfind from position 0 can match only at the start of the name, and an empty prefix matches
    // all names.
    for (const Picture& p : pictures)
        if (p.name.rfind(prefix, 0) == 0) cells.push_back({&p, fitScale(p, zoom), 0, 0, 0, 0});
    if (cells.empty()) throw std::runtime_error("no picture is named " + prefix + "...");
    std::vector<Heading> headings;
    const int height = layoutCells(cells, headings);
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, height));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.17, 0.18, 0.2);
    cairo_paint(cr);
    TextStyle heading;
    heading.size = 24;
    heading.align = Align::Left;
    heading.colour = palette::gold;
    for (const Heading& h : headings)
        drawText(cr, h.text, gap, h.y, sheetWidth - 2 * gap, headingHeight - 6, heading);
    for (const Cell& c : cells) drawCell(cr, c, resourceDir);
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(sheet.get(), out.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + out.string());
}

} // namespace assetgen
