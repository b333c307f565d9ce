#pragma once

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

bool operator==(const Point& a, const Point& b);
bool operator!=(const Point& a, const Point& b);
bool operator==(const Size& a, const Size& b);
bool operator!=(const Size& a, const Size& b);
bool operator==(const Rect& a, const Rect& b);
bool operator!=(const Rect& a, const Rect& b);
bool operator==(const FrameBorders& a, const FrameBorders& b);
bool operator!=(const FrameBorders& a, const FrameBorders& b);

// Where a rectangle of this size goes to be centred in the area; an odd
// pixel left over goes to the right and the bottom.
Point CentredIn(const Rect& area, Size size);

// The client area that a frame with these borders leaves inside an outer size.
Size ClientSizeWithin(Size outer, const FrameBorders& borders);

// The outer edge of the frame around a client area.
Rect FrameAround(const Rect& client, const FrameBorders& borders);

// The borders of a frame measured around a client area, both in screen coordinates.
FrameBorders BordersBetween(const Rect& frame, const Rect& client);
