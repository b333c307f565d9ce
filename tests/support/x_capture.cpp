/*
 * Copies a rectangle of a window or of the screen from the X server into an Image, one Rgb a
 * pixel, row by row from the top.
 */
#include "x_capture.h"

#include "x_connection.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::optional<Image> CaptureArea(XConnection& connection, unsigned long drawable, const Rect& area)
{
    XImage* captured = XGetImage(connection.Get(), drawable, area.x, area.y, static_cast<unsigned>(area.width),
                                 static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!captured)
        return std::nullopt;
    Image image;
    image.width = area.width;
    image.height = area.height;
    image.pixels.reserve(static_cast<size_t>(area.width) * area.height);
    for (int row = 0; row < area.height; ++row)
        for (int column = 0; column < area.width; ++column)
        {
            // Red is taken from bits 16 to 23, green from 8 to 15, blue from 0 to 7: 0x336699
            // becomes 51, 102, 153.
            const unsigned long pixel = XGetPixel(captured, column, row);
            image.pixels.push_back(Rgb{static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                                       static_cast<int>(pixel & 0xff)});
        }
    XDestroyImage(captured);
    return image;
}
