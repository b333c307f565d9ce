#pragma once

#include "placement.h"
#include "window_facts.h"

#include <optional>

// Tells the placement what happens to the window, from the X server's facts
// as they come, in the same order, in the screen's pixels: what GDK gives in
// the toolkit's units is turned into them. It decides which frame counts:
// the one the window manager publishes, or else the one in the window tree,
// or none where frames cannot be told from their shadows.
class EventSource
{
public:
    PlacementEvents Take(const WindowFact& fact);

private:
    PlacementEvents On(const ProgramShows& shows);
    PlacementEvents On(const WindowConfigured& configured);
    PlacementEvents On(const WindowPlaced& placed);
    PlacementEvents On(const WindowReparented& reparented);
    PlacementEvents On(const WindowMapped& mapped);
    PlacementEvents On(const WindowUnmapped& unmapped);
    PlacementEvents On(const StatesChanged& states);
    PlacementEvents On(const FrameExtentsChanged& extents);
    PlacementEvents On(const WmStateChanged& wmState);
    PlacementEvents On(const FrameMeasured& measured);
    PlacementEvents On(const CaughtUp& caughtUp);
    PlacementEvents On(const ScreenChanged& changed);
    PlacementEvents On(const WorkAreaPublished& published);

    // The client area as last known; nothing until its size is known.
    PlacementEvents TellClientArea();
    // The frame, where it is not the one told last.
    PlacementEvents TellFrame(const FrameBorders& borders);
    Size InPixels(Size size) const;
    Rect InPixels(const Rect& r) const;

    bool m_shown = false;
    bool m_mapped = false;
    int m_scale = 1;
    bool m_framesPublished = false;
    bool m_framesUntold = false;
    // The window's X border, and whether its parent is the root.
    int m_border = 0;
    bool m_inRoot = true;
    // The client area's place and size.
    std::optional<Point> m_place;
    std::optional<Size> m_size;
    // The client area last told.
    std::optional<Rect> m_toldClient;
    StateChanged m_states{false, false};
    // Back in the normal state from a full screen, until a frame is told.
    bool m_backFromFullScreen = false;
    // The frames last published, last measured in the window tree and last
    // told.
    std::optional<FrameBorders> m_published;
    std::optional<FrameBorders> m_measured;
    std::optional<FrameBorders> m_toldFrame;
    // The client area's place as last measured.
    std::optional<Point> m_measuredPlace;
};
