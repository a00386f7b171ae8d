#pragma once

#include <algorithm>

namespace trumlix {

/// A pixel, counted from 0 at the top left.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }
};

/// A rectangle of pixels that includes all four of its edges.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect&) const = default;

    static constexpr Rect At(Point corner, int width, int height) {
        return {corner.x, corner.y, corner.x + width - 1, corner.y + height - 1};
    }

    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomRight() const { return {right, bottom}; }
    constexpr int Width() const { return right - left + 1; }
    constexpr int Height() const { return bottom - top + 1; }

    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }

    /// The same rectangle when its corners were given in either order.
    constexpr Rect Sorted() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }

    constexpr Rect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
};

/// A text cell, counted from 1 at the top left.
struct Cell {
    int row = 1;
    int column = 1;

    bool operator==(const Cell&) const = default;
};

}  // namespace trumlix
