#include "event_source.h"

namespace
{

constexpr FrameBorders NO_FRAME{0, 0, 0, 0};

} // namespace

PlacementEvents EventSource::Take(const WindowFact& fact)
{
    return std::visit([this](const auto& f) { return On(f); }, fact);
}

PlacementEvents EventSource::On(const ProgramShows& shows)
{
    m_scale = shows.scale;
    m_framesPublished = m_framesPublished || shows.framesPublished;
    m_framesUntold = shows.framesUntold;
    PlacementEvents events;
    if (!m_shown)
        events.push_back(Shown{InPixels(shows.outer), InPixels(shows.workArea), InPixels(shows.monitor), shows.scale});
    m_shown = true;
    // Where no ConfigureNotify has come yet, as for a window made at its
    // size, the client area is as the window was made.
    if (!m_size)
    {
        m_size = shows.client.Extent();
        if (m_inRoot)
            m_place = shows.client.Origin();
        const PlacementEvents client = TellClientArea();
        events.insert(events.end(), client.begin(), client.end());
    }
    // Such a window is taken for one without a frame, as where the frame is
    // drawn outside X.
    if (m_framesUntold)
    {
        const PlacementEvents frame = TellFrame(NO_FRAME);
        events.insert(events.end(), frame.begin(), frame.end());
    }
    return events;
}

PlacementEvents EventSource::On(const WindowConfigured& configured)
{
    PlacementEvents events;
    // A window in the root has its X border for all its frame in X (cwm), and
    // the event says when it changes: the frame is told before the window's
    // place in it.
    if (m_inRoot && configured.border != m_border && m_mapped && !m_framesPublished && !m_framesUntold)
    {
        const int b = configured.border;
        m_measured = FrameBorders{b, b, b, b};
        events = TellFrame(*m_measured);
    }
    m_border = configured.border;
    m_size = configured.inParent.Extent();
    // In a frame, the event gives the place in the frame. The window
    // manager tells the place on the screen itself.
    if (m_inRoot)
        m_place = Point{configured.inParent.x + m_border, configured.inParent.y + m_border};
    const PlacementEvents client = TellClientArea();
    events.insert(events.end(), client.begin(), client.end());
    return events;
}

PlacementEvents EventSource::On(const WindowPlaced& placed)
{
    // The size that comes with it is not always the window's (spectrwm,
    // fluxbox): only the X server's own events tell the size.
    m_place = Point{placed.corner.x + m_border, placed.corner.y + m_border};
    return TellClientArea();
}

PlacementEvents EventSource::On(const WindowReparented& reparented)
{
    m_inRoot = reparented.toRoot;
    return {};
}

PlacementEvents EventSource::On(const WindowMapped&)
{
    m_mapped = true;
    return {Mapped{}};
}

PlacementEvents EventSource::On(const WindowUnmapped&)
{
    return {};
}

PlacementEvents EventSource::On(const StatesChanged& states)
{
    // A window of a fixed size maximised one way is maximised: fluxbox
    // maximises it one way and then both, and gives it back in steps too.
    const StateChanged changed{states.maximisedVertically || states.maximisedHorizontally, states.fullScreen};
    if (changed.maximised == m_states.maximised && changed.fullscreen == m_states.fullscreen)
        return {};
    const bool wasFullScreen = m_states.fullscreen;
    m_states = changed;
    PlacementEvents events{changed};
    // A window manager may give back the normal state's frame a moment
    // before it takes a state away, so the frame last known is told again
    // once the window is back in the normal state. A full screen's frame,
    // none, is not: openbox may publish the normal state's only later.
    const bool normal = !changed.maximised && !changed.fullscreen;
    m_backFromFullScreen = normal && wasFullScreen;
    if (normal && m_published && !(wasFullScreen && *m_published == NO_FRAME))
    {
        const PlacementEvents frame = TellFrame(*m_published);
        events.insert(events.end(), frame.begin(), frame.end());
    }
    return events;
}

PlacementEvents EventSource::On(const FrameExtentsChanged& extents)
{
    if (m_framesUntold || !extents.borders)
        return {};
    // Some publish frames without saying so beforehand (ctwm 4.1).
    m_framesPublished = true;
    m_published = *extents.borders;
    return TellFrame(*m_published);
}

PlacementEvents EventSource::On(const WmStateChanged&)
{
    return {};
}

PlacementEvents EventSource::On(const FrameMeasured& measured)
{
    // The window tree tells the frame only once the window manager has
    // framed the window, which it does before it maps it.
    if (!m_mapped || !measured.borders)
        return {};
    // In the middle of the window manager's animation of a window being
    // minimised or restored, the frame may be measured inside out.
    const FrameBorders& b = *measured.borders;
    if (b.left < 0 || b.right < 0 || b.top < 0 || b.bottom < 0)
        return {};
    m_measured = b;
    // A window manager may move and size the frame a moment before the
    // window inside it (fluxbox). A frame measured in between is neither the
    // old one nor the new, and the window's place in it is not its own.
    // Where the window manager publishes its frames, the window's place is
    // taken only from a frame that agrees with the one published, or from no
    // frame in X at all (a Wayland compositor's, drawn outside X).
    const bool between = m_framesPublished && b != NO_FRAME && m_published != b;
    m_measuredPlace = between ? std::nullopt : std::optional<Point>(measured.client);
    return {};
}

PlacementEvents EventSource::On(const CaughtUp&)
{
    // The window tree is measured as it is when the program reads an event,
    // which may be well after the event was sent: the frame it has is told
    // once the program has caught up with the present.
    PlacementEvents events;
    if (m_measured && !m_framesPublished && !m_framesUntold)
        events = TellFrame(*m_measured);
    // So is the client area's place in a frame, which only the window
    // manager's word tells otherwise: it may say it only a moment after it
    // moved the frame (i3), or not at all.
    if (m_measuredPlace && !m_inRoot)
    {
        m_place = m_measuredPlace;
        const PlacementEvents client = TellClientArea();
        events.insert(events.end(), client.begin(), client.end());
    }
    events.push_back(ProgramCaughtUp{});
    return events;
}

PlacementEvents EventSource::On(const ScreenChanged& changed)
{
    return {WorkAreaChanged{InPixels(changed.workArea), InPixels(changed.monitor), false}};
}

PlacementEvents EventSource::On(const WorkAreaPublished& published)
{
    return {WorkAreaChanged{InPixels(published.workArea), InPixels(published.monitor), true}};
}

PlacementEvents EventSource::TellFrame(const FrameBorders& borders)
{
    // A maximised or full-screen window's frame is the state's, not the
    // window's own: the frame told last stays the normal state's. Back from
    // a full screen, the window may have no frame a moment longer: the
    // window manager gives it back after the state (i3).
    if (borders != NO_FRAME)
        m_backFromFullScreen = false;
    if (m_states.maximised || m_states.fullscreen || m_toldFrame == borders || m_backFromFullScreen)
        return {};
    m_toldFrame = borders;
    return {Framed{borders}};
}

PlacementEvents EventSource::TellClientArea()
{
    if (!m_place || !m_size)
        return {};
    const Rect client{m_place->x, m_place->y, m_size->width, m_size->height};
    // A place and size told again say nothing new.
    if (client == m_toldClient)
        return {};
    m_toldClient = client;
    return {Configured{client}};
}

Size EventSource::InPixels(Size s) const
{
    return {s.width * m_scale, s.height * m_scale};
}

Rect EventSource::InPixels(const Rect& r) const
{
    const int s = m_scale;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}
