/*
 * Holds one window's geometry and properties, and a queue of the events their changes cause. A
 * change first updates the members and then queues an event, which ReadEvent later turns into
 * facts. The place, the border and the drag flag are copied into the event when it is sent; the
 * states, frame extents, areas and measured borders are read when it is handled, so a program that
 * lags meets later values with an older event. ReadEvent takes the front of the queue unchecked,
 * so HasEvents is to be asked first.
 */
#include "simulated_x_server.h"

#include <algorithm>

namespace
{

Rect InToolkitUnits(const Rect& r, int scale)
{
    // Integer division drops the remainder: at a scale of 2, {0, 21, 1024, 747} becomes {0, 10,
    // 512, 373}.
    return {r.x / scale, r.y / scale, r.width / scale, r.height / scale};
}

} // namespace

Rect WorkAreaFound(const std::optional<Rect>& published, Size screen)
{
    const Rect monitor{0, 0, screen.width, screen.height};
    // With nothing published the area is the whole monitor. A published one is cut at the
    // monitor's edges: {0, 21, 1024, 747} on a screen of 800 by 600 gives right 800 and bottom
    // 600, so {0, 21, 800, 579}.
    const Rect area = published.value_or(monitor);
    const int left = std::max(area.x, monitor.x);
    const int top = std::max(area.y, monitor.y);
    const int right = std::min(area.x + area.width, monitor.width);
    const int bottom = std::min(area.y + area.height, monitor.height);
    return {left, top, right - left, bottom - top};
}

SimulatedXServer::SimulatedXServer(const Rect& client, Size screen, const std::optional<Rect>& workArea, int scale)
    : m_client(client)
    , m_screen(screen)
    , m_workArea(workArea)
    , m_scale(scale)
    , m_lastInParent(client)
{
}

void SimulatedXServer::ResizeScreen(Size screen)
{
    // The published area stays as it was; WorkArea cuts it to the new screen until another is
    // published.
    m_screen = screen;
    // GDK tells of the screen's new size, and of its monitors'.
    Send(Kind::Screen);
    Send(Kind::Screen);
}

void SimulatedXServer::PublishWorkArea(const Rect& area)
{
    m_workArea = area;
    Send(Kind::WorkArea);
}

Rect SimulatedXServer::WorkArea() const
{
    return WorkAreaFound(m_workArea, m_screen);
}

Rect SimulatedXServer::WorkAreaRead() const
{
    return InToolkitUnits(WorkArea(), m_scale);
}

Rect SimulatedXServer::MonitorRead() const
{
    return InToolkitUnits({0, 0, m_screen.width, m_screen.height}, m_scale);
}

void SimulatedXServer::Reparent(const FrameBorders& frame)
{
    m_frame = frame;
    // Noted without a ConfigureNotify, so that the next comparison starts from the place in the
    // frame and not from the one in the root.
    m_lastInParent = InParent();
    Send(Kind::Reparent);
}

void SimulatedXServer::SetFrame(const FrameBorders& frame)
{
    if (!m_frame)
        return;
    m_frame = frame;
    m_frameWindowAhead.reset();
    ConfigureIfChanged();
}

void SimulatedXServer::SetBorder(int width)
{
    m_border = width;
    ConfigureIfChanged();
}

void SimulatedXServer::Place(const Rect& client)
{
    m_client = client;
    m_frameWindowAhead.reset();
    ConfigureIfChanged();
}

void SimulatedXServer::PlaceFrameWindow(const Rect& frameWindow, Point windowInIt)
{
    if (!m_frame)
        return;
    // Only the client area's corner moves, not its size, and nothing is queued. TopWindow gives
    // the frame window as put here until Place or SetFrame clears it.
    m_client.x = frameWindow.x + windowInIt.x;
    m_client.y = frameWindow.y + windowInIt.y;
    m_frameWindowAhead = frameWindow;
}

void SimulatedXServer::TellPlace()
{
    Send(Kind::Place);
}

void SimulatedXServer::SetStates(const StatesChanged& states)
{
    m_states = states;
    Send(Kind::States);
}

void SimulatedXServer::SetFrameExtents(const std::optional<FrameBorders>& extents)
{
    m_extents = extents;
    Send(Kind::FrameExtents);
}

void SimulatedXServer::SetIconic(bool iconic)
{
    m_iconic = iconic;
    Send(Kind::WmState);
}

void SimulatedXServer::Map()
{
    m_mapped = true;
    Send(Kind::Map);
}

void SimulatedXServer::Unmap()
{
    m_mapped = false;
    Send(Kind::Unmap);
}

Rect SimulatedXServer::TopWindow() const
{
    if (m_frameWindowAhead)
        return *m_frameWindowAhead;
    if (m_frame)
        return FrameAround(m_client, *m_frame);
    const int b = m_border;
    return {m_client.x - b, m_client.y - b, m_client.width + 2 * b, m_client.height + 2 * b};
}

std::vector<WindowFact> SimulatedXServer::ReadEvent(bool& whileDragging)
{
    const Event event = m_events.front();
    m_events.pop_front();
    whileDragging = event.whileDragging;
    // The program's event filter measures the window tree after each of these.
    const FrameMeasured measured{BordersBetween(TopWindow(), m_client), m_client.Origin()};
    switch (event.kind)
    {
    case Kind::Configure:
        return {WindowConfigured{event.inParent, event.border}, measured};
    case Kind::Place:
        return {WindowPlaced{event.corner}, measured};
    case Kind::Reparent:
        return {WindowReparented{false}, measured};
    case Kind::Map:
        return {WindowMapped{}, measured};
    case Kind::Unmap:
        return {WindowUnmapped{}};
    case Kind::States:
        return {m_states};
    case Kind::FrameExtents:
        return {FrameExtentsChanged{m_extents}};
    case Kind::WmState:
        return {WmStateChanged{m_iconic}};
    case Kind::Screen:
        return {ScreenChanged{WorkAreaRead(), MonitorRead()}};
    case Kind::WorkArea:
        return {WorkAreaPublished{WorkAreaRead(), MonitorRead()}};
    }
    return {};
}

Rect SimulatedXServer::InParent() const
{
    const int b = m_border;
    // In a frame the place is counted from the frame's corner, so moving both together changes
    // nothing here and queues no Configure; TellPlace is what tells the window of such a move.
    if (m_frame)
        return {m_frame->left - b, m_frame->top - b, m_client.width, m_client.height};
    return {m_client.x - b, m_client.y - b, m_client.width, m_client.height};
}

void SimulatedXServer::ConfigureIfChanged()
{
    const Rect inParent = InParent();
    if (inParent == m_lastInParent && m_border == m_lastBorder)
        return;
    m_lastInParent = inParent;
    m_lastBorder = m_border;
    Send(Kind::Configure);
}

void SimulatedXServer::Send(Kind kind)
{
    const Point corner{m_client.x - m_border, m_client.y - m_border};
    m_events.push_back({kind, InParent(), m_border, corner, m_dragging});
}
