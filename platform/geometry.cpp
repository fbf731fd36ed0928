/*
 * Does the arithmetic of maps on points taken as columns with a third coordinate of 1. The same
 * nine numbers serve moves, turns and perspective, so a mapped point is divided by its third
 * coordinate, and a box is mapped by its corners.
 */
#include "platform/geometry.h"

#include <numbers>

namespace mg {

Matrix Matrix::rotation(float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    // rotation(90) takes (1, 0) to (0, 1), which is clockwise as y grows downwards.
    const float c = std::cos(angle), s = std::sin(angle);
    return {{c, -s, 0, s, c, 0, 0, 0, 1}};
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix product;
    for (int row = 0; row < 9; row += 3) {
        for (int column = 0; column < 3; ++column) {
            product.m[row + column] =
                a.m[row] * b.m[column] + a.m[row + 1] * b.m[3 + column] + a.m[row + 2] * b.m[6 + column];
        }
    }
    return product;
}

Point Matrix::operator()(Point p) const {
    const float w = m[6] * p.x + m[7] * p.y + m[8];
    return {(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
}

Rect Matrix::operator()(const Rect& r) const {
    // A turn can make any corner the outermost, so all four are mapped: {0, 0, 4, 2} turned by 90
    // degrees gives {-2, 0, 2, 4}.
    const Point a = (*this)(Point{r.x, r.y}), b = (*this)(Point{r.right(), r.y});
    const Point c = (*this)(Point{r.x, r.bottom()}), d = (*this)(Point{r.right(), r.bottom()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right - left, bottom - top};
}

Matrix Matrix::inverse() const {
    const auto [a, b, c, d, e, f, g, h, i] = m;
    Matrix result{{e * i - f * h, c * h - b * i, b * f - c * e, f * g - d * i, a * i - c * g, c * d - a * f,
                   d * h - e * g, b * g - a * h, a * e - b * d}};
    // The first row times the first column of the cofactors just found. It must not be 0, as it is
    // for scaling(0, 1), which has no inverse.
    const float determinant = a * result.m[0] + b * result.m[3] + c * result.m[6];
    for (float& value : result.m) value /= determinant;
    return result;
}

bool Matrix::upright() const {
    // The perspective terms get the tighter limit because they are multiplied by coordinates in
    // the hundreds. A half turn passes both limits, and the signs of m[0] and m[4] rule it out.
    return std::abs(m[1]) + std::abs(m[3]) < 1e-4F && std::abs(m[6]) + std::abs(m[7]) < 1e-7F && m[0] >= 0 &&
           m[4] >= 0;
}

}  // namespace mg
