/*
 * Stateless arithmetic that places rectangles in an area and converts between outer frame, client
 * area and borders; sizes are taken as given, negative results included.
 */
#include "geometry.h"

#include <algorithm>
#include <ostream>

Point CentredIn(const Rect& area, Size size)
{
    // A size larger than the area starts before it: width 103 in 100 at 0 gives -1.
    return {area.x + (area.width - size.width) / 2, area.y + (area.height - size.height) / 2};
}

Point WhollyIn(const Rect& area, const Rect& r)
{
    const auto within = [](int start, int length, int areaStart, int areaLength) {
        // The area's start is applied last, so it wins for an oversized length: 120 in 0 to 100
        // gives at most -20, then 0.
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {within(r.x, r.width, area.x, area.width), within(r.y, r.height, area.y, area.height)};
}

Size ClientSizeWithin(Size outer, const FrameBorders& borders)
{
    return {outer.width - borders.left - borders.right, outer.height - borders.top - borders.bottom};
}

Rect FrameAround(const Rect& client, const FrameBorders& borders)
{
    return {client.x - borders.left, client.y - borders.top, client.width + borders.left + borders.right,
            client.height + borders.top + borders.bottom};
}

FrameBorders BordersBetween(const Rect& frame, const Rect& client)
{
    // Undoes FrameAround; a side comes out negative where the client area reaches past the frame.
    return {client.x - frame.x, frame.x + frame.width - client.x - client.width, client.y - frame.y,
            frame.y + frame.height - client.y - client.height};
}

std::ostream& operator<<(std::ostream& out, const Point& p)
{
    return out << "{" << p.x << ", " << p.y << "}";
}

std::ostream& operator<<(std::ostream& out, const Size& s)
{
    return out << "{" << s.width << ", " << s.height << "}";
}

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

std::ostream& operator<<(std::ostream& out, const FrameBorders& b)
{
    return out << "{" << b.left << ", " << b.right << ", " << b.top << ", " << b.bottom << "}";
}
