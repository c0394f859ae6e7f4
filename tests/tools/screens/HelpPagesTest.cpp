// The help pages, stacked and scrolled the way the help screen does it on the 800 x 480
// reference screen: every part of every page must be reachable between the scrolling view's
// two limits, and the pages must fit across the narrowest screen.

#include "tools/assetgen/Manifest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {
namespace {

const Picture& picture(const std::string& name) {
    for (const Picture& p : manifest())
        if (p.name == name) return p;
    throw std::runtime_error("no picture " + name);
}

TEST(HelpPages, EveryPageCanBeScrolledIntoView) {
    const double H = 480, W = 800;
    const double s = H / picture("help_bg_desk_normal").height;
    auto Y = [&](double v) { return v * H / 320; };
    std::vector<double> heights;
    for (int k = 1; k <= 6; ++k) {
        const Picture& page = picture("help_bg_words" + std::to_string(k) + "_normal");
        EXPECT_LE(page.width * s, W) << "page " << k;
        heights.push_back(page.height * s);
    }
    // Centres in the content node (H high), from the top down; pages 3 and 4 touch.
    std::vector<double> centre{H - heights[0] / 2 - Y(8)};
    for (int k = 1; k < 6; ++k)
        centre.push_back(centre[k - 1] - heights[k - 1] / 2 - heights[k] / 2 - (k == 3 ? 0 : Y(8)));
    double total = 0;
    for (double h : heights) total += h;
    const double T = total + Y(60);     // the content's height
    const double nodeY = T / 2 + Y(50); // the node's place in the content
    const double top = nodeY + centre[0] + heights[0] / 2;
    const double bottom = nodeY + centre[5] - heights[5] / 2;
    // Scrolling shows the content from 0 (at the lower limit) to T (at the upper one).
    EXPECT_LE(top, T) << "the first page's top cannot be scrolled into view";
    EXPECT_GE(bottom, 0) << "the last page's bottom cannot be scrolled into view";
}

} // namespace
} // namespace assetgen
