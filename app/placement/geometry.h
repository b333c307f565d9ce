#pragma once

#include <iosfwd>

// The plain geometry of a top-level window on a desktop, in the toolkit's
// units: screen coordinates, y downwards.

struct Point
{
    int x;
    int y;
};

struct Size
{
    int width;
    int height;
};

struct Rect
{
    int x;
    int y;
    int width;
    int height;

    Point Origin() const { return {x, y}; }
    Size Extent() const { return {width, height}; }
};

// How far the window manager's frame reaches beyond a window's client area
// on each side.
struct FrameBorders
{
    int left;
    int right;
    int top;
    int bottom;
};

inline bool operator==(const Point& a, const Point& b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(const Point& a, const Point& b)
{
    return !(a == b);
}
inline bool operator==(const Size& a, const Size& b)
{
    return a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Size& a, const Size& b)
{
    return !(a == b);
}
inline bool operator==(const Rect& a, const Rect& b)
{
    return a.Origin() == b.Origin() && a.Extent() == b.Extent();
}
inline bool operator!=(const Rect& a, const Rect& b)
{
    return !(a == b);
}
inline bool operator==(const FrameBorders& a, const FrameBorders& b)
{
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}
inline bool operator!=(const FrameBorders& a, const FrameBorders& b)
{
    return !(a == b);
}

// Where a rectangle of this size goes to be centred in the area; an odd
// pixel left over goes to the right and the bottom.
Point CentredIn(const Rect& area, Size size);

// Where a rectangle goes to be wholly in the area, moved the least distance:
// where it is, if it is already; at the area's corner, if it is larger.
Point WhollyIn(const Rect& area, const Rect& r);

// The client area that a frame with these borders leaves inside an outer size.
Size ClientSizeWithin(Size outer, const FrameBorders& borders);

// The outer edge of the frame around a client area.
Rect FrameAround(const Rect& client, const FrameBorders& borders);

// The borders of a frame measured around a client area, both in screen coordinates.
FrameBorders BordersBetween(const Rect& frame, const Rect& client);

// Written as the placement's tables write them: {x, y}, {width, height},
// {x, y, width, height}, {left, right, top, bottom}.
std::ostream& operator<<(std::ostream& out, const Point& p);
std::ostream& operator<<(std::ostream& out, const Size& s);
std::ostream& operator<<(std::ostream& out, const Rect& r);
std::ostream& operator<<(std::ostream& out, const FrameBorders& b);
