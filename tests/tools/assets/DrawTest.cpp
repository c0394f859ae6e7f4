// The drawing helpers where a mistake would not show as an error: shadows that land in the
// wrong place or are cut off, and fonts that are quietly replaced.

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/ImageFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Canvas {
    assetgen::Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 60)};
    cairo_t* cr = cairo_create(surface.get());
    ~Canvas() { cairo_destroy(cr); }

    int alpha(int x, int y) {
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24;
    }
};

// The same 20 x 20 device-pixel square, reached through different user spaces.
struct ShadowCase {
    const char* what;
    double scale;  // user units to device pixels
    double origin; // user position of the square's corner
};

class DropShadow : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(DropShadow, FallsBelowTheShapeInDeviceSpace) {
    const ShadowCase c = GetParam();
    Canvas canvas;
    cairo_scale(canvas.cr, c.scale, c.scale);
    const double side = 20 / c.scale;
    assetgen::dropShadow(
        canvas.cr, [&](cairo_t* cr) { cairo_rectangle(cr, c.origin, c.origin, side, side); }, 0,
        8 / c.scale, 4 / c.scale, 1.0);
    // The square covers device pixels 20..40; the shadow is moved 8 px down.
    EXPECT_GT(canvas.alpha(30, 44), 200); // under the square, inside the offset
    EXPECT_GT(canvas.alpha(30, 48), 20);  // the blurred lower edge
    EXPECT_EQ(canvas.alpha(30, 58), 0);   // well clear of it
    EXPECT_EQ(canvas.alpha(30, 20), 0);   // above the shadow: its top is 28 less the blur
    EXPECT_EQ(canvas.alpha(5, 5), 0);
}

INSTANTIATE_TEST_SUITE_P(UserSpaces, DropShadow,
                         ::testing::Values(ShadowCase{"identity", 1, 20},
                                           ShadowCase{"doubled", 2, 10},
                                           ShadowCase{"halved", 0.5, 40}),
                         [](const auto& info) { return std::string(info.param.what); });

// A shadow whose shape leaves the picture is still drawn where it comes back in.
TEST(Shadows, ShapesPartlyOutsideThePictureKeepTheirShadow) {
    Canvas canvas;
    assetgen::dropShadow(
        canvas.cr, [](cairo_t* cr) { cairo_rectangle(cr, -30, 10, 50, 20); }, 0, 10, 2, 1.0);
    EXPECT_GT(canvas.alpha(10, 35), 200);
    EXPECT_EQ(canvas.alpha(40, 35), 0);
}

TEST(Shadows, InnerShadowDarkensTheTopEdgeMoreThanTheMiddle) {
    Canvas canvas;
    auto square = [](cairo_t* cr) { cairo_rectangle(cr, 10, 10, 40, 40); };
    assetgen::innerShadow(canvas.cr, square, 6, 1.0);
    EXPECT_GT(canvas.alpha(30, 11), canvas.alpha(30, 30) + 60);
    EXPECT_EQ(canvas.alpha(5, 5), 0); // nothing outside the shape
}

TEST(Text, AFontThatIsNotInstalledIsAnError) {
    Canvas canvas;
    assetgen::TextStyle style;
    style.font = "Tableau Missing Sans Bold";
    EXPECT_THROW(assetgen::drawText(canvas.cr, "7", 0, 0, 60, 60, style), std::runtime_error);
    style.font = "DejaVu Sans Bold";
    EXPECT_NO_THROW(assetgen::drawText(canvas.cr, "7", 0, 0, 60, 60, style));
}

} // namespace
