#include "placement.h"

#include "app/overloaded.h"

#include <ostream>

namespace
{

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

std::ostream& operator<<(std::ostream& out, const FrameBorders& b)
{
    return out << "{" << b.left << ", " << b.right << ", " << b.top << ", " << b.bottom << "}";
}

const char* Flag(bool value)
{
    return value ? "true" : "false";
}

} // namespace

bool operator==(const Resize& a, const Resize& b)
{
    return a.client == b.client;
}

bool operator==(const Move& a, const Move& b)
{
    return a.frame == b.frame;
}

bool operator==(const LeaveMaximised&, const LeaveMaximised&)
{
    return true;
}

bool operator==(const HoldSize& a, const HoldSize& b)
{
    return a.held == b.held;
}

// Written as the placement tests' tables write them.
std::ostream& operator<<(std::ostream& out, const PlacementEvent& event)
{
    std::visit(Overloaded{
                   [&](const Shown& e) {
                       out << "Shown{{" << e.outer.width << ", " << e.outer.height << "}, " << e.workArea << ", "
                           << Flag(e.framesPublished) << "}";
                   },
                   [&](const FramePublished& e) { out << "FramePublished{" << e.borders << "}"; },
                   [&](const Mapped& e) { out << "Mapped{" << e.measured << "}"; },
                   [&](const Configured& e) { out << "Configured{" << e.client << "}"; },
                   [&](const StateChanged& e) {
                       out << "StateChanged{" << Flag(e.maximised) << ", " << Flag(e.fullscreen) << "}";
                   },
               },
               event);
    return out;
}

std::ostream& operator<<(std::ostream& out, const PlacementAction& action)
{
    std::visit(Overloaded{
                   [&](const Resize& a) { out << "Resize{{" << a.client.width << ", " << a.client.height << "}}"; },
                   [&](const Move& a) { out << "Move{{" << a.frame.x << ", " << a.frame.y << "}}"; },
                   [&](const LeaveMaximised&) { out << "LeaveMaximised{}"; },
                   [&](const HoldSize& a) { out << "HoldSize{" << Flag(a.held) << "}"; },
               },
               action);
    return out;
}

PlacementActions Placement::Handle(const PlacementEvent& event)
{
    const bool previousEventMovedHome = m_lastEventMovedHome;
    m_lastEventMovedHome = false;
    if (const auto* state = std::get_if<StateChanged>(&event);
        state && previousEventMovedHome && IsNormal() && (state->maximised || state->fullscreen))
    {
        // That move was the window manager's, on its way to the new state.
        m_home = m_homeBeforeLastMove;
    }
    return std::visit([this](const auto& e) { return On(e); }, event);
}

PlacementActions Placement::On(const Shown& shown)
{
    if (m_phase != Phase::Hidden)
        return {};
    m_outer = shown.outer;
    m_workArea = shown.workArea;
    m_framesPublished = shown.framesPublished;
    m_phase = Phase::Waiting;
    return PlaceOnceReady();
}

PlacementActions Placement::On(const FramePublished& published)
{
    m_borders = published.borders;
    m_bordersPublished = true;
    return m_phase == Phase::Waiting ? PlaceOnceReady() : FitFrame();
}

PlacementActions Placement::On(const Mapped& mapped)
{
    m_mapped = true;
    // The window tree tells only where the window manager says nothing.
    if (m_framesPublished || m_bordersPublished)
        return m_phase == Phase::Waiting ? PlaceOnceReady() : PlacementActions{};
    m_borders = mapped.measured;
    return m_phase == Phase::Waiting ? PlaceOnceReady() : FitFrame();
}

PlacementActions Placement::On(const Configured& configured)
{
    m_client = configured.client;
    if (!IsNormal())
        return {};
    switch (m_phase)
    {
    case Phase::Hidden:
        return {};
    case Phase::Waiting:
        return PlaceOnceReady();
    case Phase::Placing:
        // A report from before the window manager took the move in, or of
        // the size alone.
        if (FrameOrigin() == m_before)
            return {};
        if (FrameOrigin() == Centred())
            return Settle();
        // Put elsewhere, as some window managers put a window moved while
        // they are still placing it: moved once more by the difference.
        m_before = FrameOrigin();
        m_phase = Phase::Correcting;
        return {Move{Centred()}};
    case Phase::Correcting:
        if (FrameOrigin() == m_before)
            return {};
        return Settle();
    case Phase::Settled:
        if (FrameOrigin() != m_home)
        {
            m_homeBeforeLastMove = m_home;
            m_home = FrameOrigin();
            m_lastEventMovedHome = true;
        }
        return {};
    }
    return {};
}

PlacementActions Placement::On(const StateChanged& state)
{
    const bool wasNormal = IsNormal();
    const bool wasFullscreen = m_fullscreen;
    m_maximised = state.maximised;
    m_fullscreen = state.fullscreen;
    PlacementActions actions;
    // A full screen is what the user asked for, and the toolkit must not
    // hold the window to its own size meanwhile; a maximised window is not
    // what this one can be.
    if (m_fullscreen != wasFullscreen)
        actions.push_back(HoldSize{!m_fullscreen});
    if (m_maximised && !m_fullscreen)
        actions.push_back(LeaveMaximised{});
    if (!wasNormal && IsNormal())
    {
        const PlacementActions back = m_phase == Phase::Waiting ? PlaceOnceReady() : Restore();
        actions.insert(actions.end(), back.begin(), back.end());
    }
    return actions;
}

PlacementActions Placement::PlaceOnceReady()
{
    if (!m_mapped || !m_borders || !m_client || !IsNormal())
        return {};
    m_placedWithin = m_borders;
    PlacementActions actions;
    const Size client = ClientSizeWithin(m_outer, *m_borders);
    if (m_client->Extent() != client)
        actions.push_back(Resize{client});
    if (FrameOrigin() == Centred())
    {
        Settle();
        return actions;
    }
    m_before = FrameOrigin();
    m_phase = Phase::Placing;
    actions.push_back(Move{Centred()});
    return actions;
}

PlacementActions Placement::FitFrame()
{
    if (m_phase == Phase::Hidden || !IsNormal() || m_borders == m_placedWithin)
        return {};
    m_placedWithin = m_borders;
    return {Resize{ClientSizeWithin(m_outer, *m_borders)}};
}

PlacementActions Placement::Restore()
{
    if (m_phase != Phase::Settled || !m_client || !m_placedWithin)
        return {};
    PlacementActions actions;
    const Size client = ClientSizeWithin(m_outer, *m_placedWithin);
    if (m_client->Extent() != client)
        actions.push_back(Resize{client});
    if (FrameAround(*m_client, *m_placedWithin).Origin() != m_home)
        actions.push_back(Move{m_home});
    return actions;
}

PlacementActions Placement::Settle()
{
    m_home = FrameOrigin();
    m_phase = Phase::Settled;
    return {};
}

Point Placement::FrameOrigin() const
{
    return FrameAround(*m_client, m_borders.value_or(FrameBorders{0, 0, 0, 0})).Origin();
}

Point Placement::Centred() const
{
    return CentredIn(m_workArea, m_outer);
}
