/*
 * Float points, sizes and rectangles handled as plain values. A rectangle stores its origin and
 * size and derives the far edges by addition, so the tests and the union work on edges. Nothing
 * normalises a negative width or height, which would put the far edge before the near one.
 * Equality is exact, so a rounding difference makes two values unequal.
 */
#pragma once

#include <algorithm>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Point a, Point b) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size a, Size b) = default;
};

// A rectangle by its lower-left corner (y grows upwards) and its size.
struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin{x, y}, size{w, h} {}
    Rect(Point o, Size s) : origin(o), size(s) {}

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }

    // Edges count as inside, so a touch on a border still hits.
    bool contains(Point p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    bool intersects(const Rect& o) const {
        // Looks for a gap on either axis; the comparisons are strict, so spans 0 to 2 and 2 to 5
        // still meet.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // The smallest rectangle holding both.
    Rect unionWith(const Rect& o) const {
        // A zero-sized rectangle still counts as a place: joining one at 0 with a span of 5 to 8
        // gives 0 to 8.
        float x0 = std::min(minX(), o.minX());
        float y0 = std::min(minY(), o.minY());
        float x1 = std::max(maxX(), o.maxX());
        float y1 = std::max(maxY(), o.maxY());
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

} // namespace engine
