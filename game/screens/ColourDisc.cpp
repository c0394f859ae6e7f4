/*
 * Maps a disc's angle in degrees to one of five colour indices and back, and turns the angle as a
 * pointer moves.
 */
#include "game/screens/ColourDisc.h"

#include <array>

namespace colour_disc {

namespace {

struct Range {
    int from;
    int to;
};

// Tried in colour order; the first match wins.
constexpr std::array<std::array<Range, 4>, 5> sectors{{
    {{{-18, 17}, {162, 197}, {-197, -162}, {-342, -342}}},
    {{{18, 53}, {198, 233}, {-161, -126}, {-341, -306}}},
    {{{54, 89}, {234, 269}, {-125, -90}, {-305, -270}}},
    {{{90, 125}, {270, 305}, {-89, -54}, {-269, -234}}},
    {{{126, 161}, {306, 342}, {-53, -19}, {-233, -198}}},
}};

} // namespace

// An angle outside every range, such as 350, gives 0.
int themeForAngle(int angle) {
    for (std::size_t theme = 0; theme < sectors.size(); ++theme) {
        for (const Range& range : sectors[theme]) {
            if (angle >= range.from && angle <= range.to) {
                return static_cast<int>(theme);
            }
        }
    }
    return 0;
}

// Lands inside the colour's own sector: 2 gives 72, which themeForAngle() reads back as 2.
int initialAngle(int theme) {
    return theme >= 1 && theme <= 4 ? 36 * theme : 0;
}

int turned(int angle, engine::Point last, engine::Point current) {
    if (last == current) {
        return angle;
    }
    // The full turn is taken off before the step is applied.
    if (angle > limit - 1) {
        angle -= 360;
    } else if (angle < -(limit - 1)) {
        angle += 360;
    }
    // A fall in either coordinate outweighs a rise in the other: (10, 10) to (5, 20) adds step.
    if (last.x > current.x || last.y > current.y) {
        return angle + step;
    }
    if (last.x < current.x || last.y < current.y) {
        return angle - step;
    }
    return angle;
}

} // namespace colour_disc
