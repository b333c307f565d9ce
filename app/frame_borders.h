#pragma once

#include <wx/toplevel.h>

#include <functional>
#include <optional>

// How far the window manager's frame reaches beyond a top-level window's
// client area on each side, in the toolkit's units.
struct FrameBorders
{
    int left;
    int right;
    int top;
    int bottom;

    bool operator==(const FrameBorders& other) const
    {
        return left == other.left && right == other.right && top == other.top && bottom == other.bottom;
    }
    bool operator!=(const FrameBorders& other) const { return !(*this == other); }
};

#ifdef __WXGTK__

// The frame the window manager says it has put around the window
// (_NET_FRAME_EXTENTS); nothing while it has said nothing. wxGTK takes the
// frame in only from window managers that also offer to publish it before
// the window is mapped (_NET_REQUEST_FRAME_EXTENTS): KWin does not, and
// publishes it only once the window is mapped, after wxGTK has settled
// for a frame of nothing at all.
std::optional<FrameBorders> PublishedFrameBorders(wxTopLevelWindow& window);

// Calls `published`, from the window's event loop, each time the window
// manager publishes the window's frame from now on, for as long as the
// window lives.
void WatchFrameBorders(wxTopLevelWindow& window, std::function<void()> published);

#else

// Elsewhere the toolkit measures its frames itself.
inline std::optional<FrameBorders> PublishedFrameBorders(wxTopLevelWindow&)
{
    return std::nullopt;
}
inline void WatchFrameBorders(wxTopLevelWindow&, std::function<void()>)
{
}

#endif
