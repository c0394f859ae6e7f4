// The settings screen's colour disc read the way the screen reads it: the disc is centred on
// the window's top-left corner and turned clockwise by the angle, the pointer is placed by the
// screen's layout, and the segment under the pointer's tip must be the colour that the angle
// table gives for that angle.

#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/TableColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {
namespace {

const Picture& picture(const std::string& name) {
    for (const Picture& p : manifest())
        if (p.name == name) return p;
    throw std::runtime_error("no picture " + name);
}

struct Rgba {
    double r, g, b, a;
};

Rgba pixel(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* p =
        cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4;
    const double a = p[3] / 255.0;
    if (a == 0) return {0, 0, 0, 0};
    return {p[2] / 255.0 / a, p[1] / 255.0 / a, p[0] / 255.0 / a, a};
}

// The colour that the game gives an angle: first matching range, green to red.
int themeOfAngle(int angle) {
    const int ranges[5][4][2] = {
        {{-18, 17}, {162, 197}, {-197, -162}, {-342, -342}},
        {{18, 53}, {198, 233}, {-161, -126}, {-341, -306}},
        {{54, 89}, {234, 269}, {-125, -90}, {-305, -270}},
        {{90, 125}, {270, 305}, {-89, -54}, {-269, -234}},
        {{126, 161}, {306, 342}, {-53, -19}, {-233, -198}},
    };
    for (int theme = 0; theme < 5; ++theme)
        for (const auto& r : ranges[theme])
            if (angle >= r[0] && angle <= r[1]) return theme;
    return -1;
}

// Hue and saturation as one vector, so that light and shade on the felt (which move a
// colour's brightness, not its hue) do not change which table colour it is nearest.
struct Chroma {
    double x, y;
};

Chroma chroma(double r, double g, double b) {
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi <= 0 || hi == lo) return {0, 0};
    const double d = hi - lo;
    double hue = hi == r   ? std::fmod((g - b) / d + 6, 6)
                 : hi == g ? (b - r) / d + 2
                           : (r - g) / d + 4;
    hue *= M_PI / 3;
    const double saturation = d / hi;
    return {saturation * std::cos(hue), saturation * std::sin(hue)};
}

int nearestTheme(const Rgba& c) {
    const Chroma p = chroma(c.r, c.g, c.b);
    int best = -1;
    double bestDistance = 1e9;
    for (int t = 0; t < 5; ++t) {
        const Colour f = tableColours[t].felt;
        const Chroma q = chroma(f.r, f.g, f.b);
        const double d = std::hypot(p.x - q.x, p.y - q.y);
        if (d < bestDistance) bestDistance = d, best = t;
    }
    return best;
}

TEST(ColourDisc, SegmentUnderThePointerIsTheColourOfTheAngle) {
    const Picture& discPicture = picture("setting_turntable_down_normal");
    const Surface disc = render(discPicture);
    const Surface pointer = render(picture("setting_decoration_arrow_normal"));

    // The tip: the opaque pixel nearest the pointer picture's top-left corner, which is the
    // end that faces the disc's centre.
    int tipX = 0, tipY = 0, nearest = 1 << 30;
    for (int y = 0; y < cairo_image_surface_get_height(pointer.get()); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(pointer.get()); ++x)
            if (pixel(pointer.get(), x, y).a > 0.8 && x + y < nearest)
                nearest = x + y, tipX = x, tipY = y;

    // On a window 480 px high every scale is 1: the pointer's left edge lies 35 x 1.5 px inside
    // the disc's rim, its top 70 x 1.5 px below the window's top.
    const double radius = discPicture.width / 2.0;
    const double tx = radius - 35 * 1.5 + tipX, ty = 70 * 1.5 + tipY;
    ASSERT_LT(std::hypot(tx, ty), radius) << "the tip must lie over the disc";
    const double pointerAngle = std::atan2(ty, tx);
    const double sampleRadius = std::hypot(tx, ty) * 0.35;

    for (int angle = -342; angle <= 342; angle += 3) {
        if (((angle % 36) + 36) % 36 == 18) continue; // on a spoke between two segments
        // Turned clockwise by `angle`, the disc shows under the pointer what lay `angle`
        // degrees anticlockwise of it.
        const double a = pointerAngle - angle * M_PI / 180;
        const int x = static_cast<int>(std::lround(radius + sampleRadius * std::cos(a)));
        const int y = static_cast<int>(std::lround(radius + sampleRadius * std::sin(a)));
        const Rgba c = pixel(disc.get(), x, y);
        EXPECT_EQ(nearestTheme(c), themeOfAngle(angle))
            << "angle " << angle << " " << x << "," << y << " " << c.r << " " << c.g << " " << c.b;
    }
}

} // namespace
} // namespace assetgen
