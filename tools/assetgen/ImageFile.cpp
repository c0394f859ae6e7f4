/*
 * Renders pictures into cairo surfaces, stores them as image files and loads such files again.
 * Writing goes through render(), which sizes and scales the surface for a density, and then to the
 * JPEG or PNG encoder; reading picks its decoder by the same file suffix. Cairo has no JPEG
 * support of its own, so that path converts between cairo's 32-bit pixels and the packed RGB bytes
 * stb works with. Failures surface as std::runtime_error.
 */
#include "tools/assetgen/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

constexpr int jpegQuality = 92;

// Cairo objects keep their first error instead of reporting it from each call, so one check after
// a run of drawing is enough.
void check(cairo_status_t status, const std::string& what) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(what + ": " + cairo_status_to_string(status));
}

// The surface's pixels as RGB, composited over black (which the premultiplied values are).
std::vector<unsigned char> rgbPixels(cairo_surface_t* s) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the stride in bytes, which may exceed w * 4. Each pixel is a
        // native-endian word, so the shifts work on any byte order: 0xFF1E7A3A gives 1E, 7A, 3A.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            unsigned char* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            out[0] = (row[x] >> 16) & 0xFF;
            out[1] = (row[x] >> 8) & 0xFF;
            out[2] = row[x] & 0xFF;
        }
    }
    return rgb;
}

// The encoder calls this repeatedly with pieces of the file; `context` is the vector that collects
// them.
void appendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const auto* begin = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

void writeJpeg(cairo_surface_t* s, const std::filesystem::path& path) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::vector<unsigned char> rgb = rgbPixels(s);
    std::vector<unsigned char> bytes;
    // Encoding into memory first means a failed encode leaves an existing file untouched.
    if (!stbi_write_jpg_to_func(appendBytes, &bytes, w, h, 3, rgb.data(), jpegQuality))
        throw std::runtime_error("cannot encode " + path.string());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

Surface readJpeg(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    // The final 3 makes stb deliver RGB whatever the file holds; `channels` receives the file's
    // own count and is not used.
    unsigned char* rgb = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!rgb) throw std::runtime_error("cannot read " + path.string());
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    cairo_surface_flush(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            row[x] = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    // Tells cairo that the pixels were changed behind its back.
    cairo_surface_mark_dirty(s.get());
    stbi_image_free(rgb);
    return s;
}

} // namespace

bool isJpegFile(const std::string& file) {
    // The test is case-sensitive, and a bare ".jpg" with no stem does not count.
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".jpg") == 0;
}

PixelSize pixelSize(const Picture& picture, double density) {
    if (picture.madeFor != 0) return {picture.width, picture.height};
    // Halves round away from zero: 31 x 40 at density 1.5 becomes 47 x 60.
    return {static_cast<int>(std::lround(picture.width * density)),
            static_cast<int>(std::lround(picture.height * density))};
}

Surface render(const Picture& picture, double density) {
    if (picture.madeFor != 0 && picture.madeFor != density)
        throw std::runtime_error(picture.name + " is not made for density " +
                                 std::to_string(density));
    const PixelSize size = pixelSize(picture, density);
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    check(cairo_surface_status(s.get()), picture.name);
    cairo_t* cr = cairo_create(s.get());
    if (isJpegFile(picture.file)) {
        // JPEG has no transparency: start from an opaque black page.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    // `paint` receives the unscaled size and the scale does the rest; a picture made for one
    // density already counts in pixels and must not be scaled again.
    if (picture.madeFor == 0) cairo_scale(cr, density, density);
    picture.paint(cr, picture.width, picture.height);
    // The status has to be read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    check(status, picture.name);
    cairo_surface_flush(s.get());
    return s;
}

void writePicture(const Picture& picture, const std::filesystem::path& dir, double density) {
    Surface s = render(picture, density);
    // `dir` must already exist, as neither writer creates it.
    const std::filesystem::path path = dir / picture.file;
    if (isJpegFile(picture.file))
        writeJpeg(s.get(), path);
    else
        check(cairo_surface_write_to_png(s.get(), path.c_str()), path.string());
}

Surface readPicture(const std::filesystem::path& path) {
    if (isJpegFile(path.filename().string())) return readJpeg(path);
    // On failure cairo returns a surface in an error state, not null, so the status must be
    // checked.
    Surface s(cairo_image_surface_create_from_png(path.c_str()));
    check(cairo_surface_status(s.get()), path.string());
    return s;
}

} // namespace assetgen
