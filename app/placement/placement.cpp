#include "placement.h"

#include "app/overloaded.h"

#include <ostream>

namespace
{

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
                       out << "Shown{" << e.outer << ", " << e.workArea << ", "
                           << Flag(e.framesPublished) << "}";
                   },
                   [&](const FramePublished& e) { out << "FramePublished{" << e.borders << "}"; },
                   [&](const FrameMeasured& e) { out << "FrameMeasured{" << e.borders << "}"; },
                   [&](const Mapped&) { out << "Mapped{}"; },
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
                   [&](const Resize& a) { out << "Resize{" << a.client << "}"; },
                   [&](const Move& a) { out << "Move{" << a.frame << "}"; },
                   [&](const LeaveMaximised&) { out << "LeaveMaximised{}"; },
                   [&](const HoldSize& a) { out << "HoldSize{" << Flag(a.held) << "}"; },
               },
               action);
    return out;
}

PlacementActions Placement::Handle(const PlacementEvent& event)
{
    return std::visit([this](const auto& e) { return On(e); }, event);
}

PlacementActions Placement::On(const Shown& shown)
{
    m_outer = shown.outer;
    m_workArea = shown.workArea;
    m_framesPublished = m_framesPublished || shown.framesPublished;
    if (m_state != State::Hidden)
        return {};
    m_state = State::Waiting;
    return PlaceOnceReady();
}

PlacementActions Placement::On(const FramePublished& published)
{
    // Some say nothing of it beforehand.
    m_framesPublished = true;
    return Frame(published.borders);
}

PlacementActions Placement::On(const FrameMeasured& measured)
{
    const FrameBorders& frame = measured.borders;
    // The window tree tells only where the window manager says nothing. A
    // window being minimised or restored may be measured inside out in the
    // middle of the window manager's animation: that is no frame.
    if (m_framesPublished || frame.left < 0 || frame.right < 0 || frame.top < 0 || frame.bottom < 0)
        return {};
    return Frame(frame);
}

PlacementActions Placement::On(const Mapped&)
{
    m_mapped = true;
    return m_state == State::Waiting ? PlaceOnceReady() : PlacementActions{};
}

PlacementActions Placement::On(const Configured& configured)
{
    m_client = configured.client;
    switch (m_state)
    {
    case State::Waiting:
        return PlaceOnceReady();
    case State::Moving:
    {
        const Point at = FrameOrigin();
        // A window manager that takes a move it gets while it is still
        // placing the window for the client area's place puts the frame
        // its borders up and to the left of where it was asked.
        const Point clientsPlace{m_home->x - m_frame->left, m_home->y - m_frame->top};
        if (at != *m_home && at == clientsPlace && !m_askedAgain)
        {
            m_movedFrom = at;
            m_askedAgain = true;
            return {Move{*m_home}};
        }
        // A report from before the window manager took the move in, or of
        // the size alone.
        if (at == m_movedFrom)
            return {};
        // Home, or wherever the window manager or the user put it instead.
        m_home = at;
        m_state = State::Settled;
        return {};
    }
    case State::Settled:
        if (m_client->Extent() == OwnClientSize())
            m_home = FrameOrigin();
        return {};
    default:
        return {};
    }
}

PlacementActions Placement::On(const StateChanged& states)
{
    const bool wasFullScreen = m_state == State::FullScreen;
    const bool wasMaximised = m_state == State::Maximised;
    PlacementActions actions;
    // The toolkit must not hold a full screen to the window's own size.
    if (states.fullscreen != wasFullScreen)
        actions.push_back(HoldSize{!states.fullscreen});
    if (states.fullscreen)
    {
        m_state = State::FullScreen;
        return actions;
    }
    if (states.maximised)
    {
        if (!wasMaximised)
            actions.push_back(LeaveMaximised{});
        m_state = State::Maximised;
        return actions;
    }
    if (wasFullScreen || wasMaximised)
    {
        m_state = State::Waiting;
        const PlacementActions back = m_home ? GoHome() : PlaceOnceReady();
        actions.insert(actions.end(), back.begin(), back.end());
    }
    return actions;
}

PlacementActions Placement::PlaceOnceReady()
{
    if (!m_mapped || !m_frame || !m_client)
        return {};
    m_home = CentredIn(m_workArea, m_outer);
    return GoHome();
}

PlacementActions Placement::GoHome()
{
    PlacementActions actions;
    if (m_client->Extent() != OwnClientSize())
        actions.push_back(Resize{OwnClientSize()});
    const Point at = FrameOrigin();
    if (at == *m_home)
    {
        m_state = State::Settled;
        return actions;
    }
    m_state = State::Moving;
    m_movedFrom = at;
    m_askedAgain = false;
    actions.push_back(Move{*m_home});
    return actions;
}

PlacementActions Placement::Frame(const FrameBorders& frame)
{
    // That of a maximised or full-screen window is not the window's own.
    if (!IsInNormalState() || frame == m_frame)
        return {};
    m_frame = frame;
    if (m_state == State::Waiting)
        return PlaceOnceReady();
    // Sized for it even where the size last reported fits it already: that
    // may be from before the toolkit carried out a resize asked for a frame
    // told in between, such as the full screen's, told again as the window
    // manager gives the normal state back before its frame.
    if (m_state == State::Hidden || !m_client)
        return {};
    return {Resize{OwnClientSize()}};
}

bool Placement::IsInNormalState() const
{
    return m_state != State::Maximised && m_state != State::FullScreen;
}

Size Placement::OwnClientSize() const
{
    return ClientSizeWithin(m_outer, *m_frame);
}

Point Placement::FrameOrigin() const
{
    return FrameAround(*m_client, *m_frame).Origin();
}
