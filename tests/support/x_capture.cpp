#include "x_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::optional<Image> CaptureArea(Display* display, Window window, int x, int y, int width, int height)
{
    XImage* captured = XGetImage(display, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                 AllPlanes, ZPixmap);
    if (!captured)
        return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
        {
            const unsigned long pixel = XGetPixel(captured, column, row);
            image.pixels.push_back(Rgb{static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                                       static_cast<int>(pixel & 0xff)});
        }
    XDestroyImage(captured);
    return image;
}
