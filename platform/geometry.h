// Points, rectangles and projective maps, in stage units.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace mg {

struct Point {
    float x = 0, y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float k) { return {a.x * k, a.y * k}; }
    float length() const { return std::hypot(x, y); }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }

    Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
    Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        const float left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
    /// Widened about its centre until neither side is shorter than `side`.
    Rect atLeast(float side) const {
        const float width = std::max(w, side), height = std::max(h, side);
        return {x - (width - w) / 2, y - (height - h) / 2, width, height};
    }
};

inline constexpr Rect stageRect{0, 0, 800, 480};
/// How far past each edge of the stage a picture cut to it may reach, its edges rounded out to whole pixels.
inline constexpr float stageOverhang = 1;

/// A 3 x 3 map, row by row. The last row is what lets a door swing in perspective.
struct Matrix {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    static Matrix translation(Point by) { return {{1, 0, by.x, 0, 1, by.y, 0, 0, 1}}; }
    static Matrix scaling(float x, float y) { return {{x, 0, 0, 0, y, 0, 0, 0, 1}}; }
    static Matrix rotation(float degrees);

    friend bool operator==(const Matrix&, const Matrix&) = default;
    /// `a * b` applies `b` first.
    friend Matrix operator*(const Matrix& a, const Matrix& b);
    Point operator()(Point p) const;
    /// The box round the mapped rectangle.
    Rect operator()(const Rect& r) const;
    Matrix inverse() const;
    /// True when it only moves and stretches, so that rectangles stay upright and unmirrored.
    bool upright() const;
};

}  // namespace mg
