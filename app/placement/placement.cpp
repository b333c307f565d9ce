#include "placement.h"

#include "app/overloaded.h"

#include <algorithm>
#include <cstdlib>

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

bool operator==(const KeepToolkitFromFrames&, const KeepToolkitFromFrames&)
{
    return true;
}

// Written as the placement tests' tables write them.
std::ostream& operator<<(std::ostream& out, const PlacementEvent& event)
{
    std::visit(Overloaded{
                   [&](const Shown& e) {
                       out << "Shown{" << e.outer << ", " << e.workArea << ", " << e.monitor << ", " << e.scale << "}";
                   },
                   [&](const Framed& e) { out << "Framed{" << e.borders << "}"; },
                   [&](const Mapped&) { out << "Mapped{}"; },
                   [&](const Configured& e) { out << "Configured{" << e.client << "}"; },
                   [&](const StateChanged& e) {
                       out << "StateChanged{" << Flag(e.maximised) << ", " << Flag(e.fullscreen) << "}";
                   },
                   [&](const ProgramCaughtUp&) { out << "ProgramCaughtUp{}"; },
                   [&](const WorkAreaChanged& e) {
                       out << "WorkAreaChanged{" << e.workArea << ", " << e.monitor << ", " << Flag(e.published) << "}";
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
                   [&](const KeepToolkitFromFrames&) { out << "KeepToolkitFromFrames{}"; },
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
    m_scale = shown.scale;
    m_workArea = shown.workArea;
    m_monitor = shown.monitor;
    if (m_state != State::Hidden)
        return {};
    m_state = State::Waiting;
    return {};
}

PlacementActions Placement::On(const Framed& framed)
{
    // That of a maximised or full-screen window is not the window's own.
    if (!IsInNormalState())
        return {};
    if (framed.borders == m_frame)
        return {};
    if (m_state == State::Settled || m_state == State::Moving)
    {
        if (!m_frameBefore)
            m_frameBefore = m_frame;
        m_sizedForFrame = false;
    }
    m_frame = framed.borders;
    // A client area moved by the new frame's borders, while the frame
    // stayed, was not moved by the user.
    if (m_candidate
        && IsHome(FrameAround({m_candidate->client.x, m_candidate->client.y, 0, 0}, *m_frame).Origin()))
        m_candidate.reset();
    return {};
}

PlacementActions Placement::On(const Mapped&)
{
    m_mapped = true;
    ConfirmCandidate();
    ConfirmFrame();
    return {};
}

PlacementActions Placement::On(const Configured& configured)
{
    const bool toldAgain = m_client == configured.client;
    m_client = configured.client;
    switch (m_state)
    {
    case State::Moving:
        if (m_client->Extent() == OwnClientSize())
            ConfirmFrame();
        // Home. Anything else may be from before the window manager took
        // the move in, or on its way there (fluxbox gives a window back in
        // steps): the program waits until it has caught up.
        if (IsHome(FrameOrigin()))
            Settle();
        return {};
    case State::Settled:
    {
        // Only the window manager changes the size, and a report told again
        // changes nothing.
        if (toldAgain || m_client->Extent() != OwnClientSize())
            return {};
        ConfirmFrame();
        const Point at = FrameOrigin();
        // The window manager's own move after the screen changed: the window
        // goes back where it belongs on the new screen.
        if (m_screenChanging && !IsHome(at))
            return GoHome();
        // In a new frame not yet taken in, the client area moves with the
        // frame's borders (a new theme), while the frame stays where it was.
        const Point frameAt = FrameAround(*m_client, *m_frame).Origin();
        if (!m_sizedForFrame && (m_candidate ? frameAt == m_candidate->frame : IsHome(frameAt)))
            return {};
        // Back home: whatever moved it away, it is where it belongs.
        if (IsHome(at))
        {
            m_candidate.reset();
            return {};
        }
        // A move that came with a new frame is not confirmed by the next
        // one: the frame may be a state's, and a window manager may move the
        // window more than once on the way into it.
        if (!m_candidate || !m_candidate->cameWithANewFrame)
            ConfirmCandidate();
        m_candidate = Candidate{at, m_client->Origin(), !m_sizedForFrame, !m_sizedForFrame, m_awaitingWorkArea};
        return {};
    }
    default:
        return {};
    }
}

PlacementActions Placement::On(const StateChanged& states)
{
    const bool wasFullScreen = m_state == State::FullScreen;
    const bool wasMaximised = m_state == State::Maximised;
    const bool wasNormal = !wasFullScreen && !wasMaximised;
    const bool normal = !states.fullscreen && !states.maximised;
    PlacementActions actions;
    if (wasNormal && !normal && m_candidate)
    {
        // Moved into the state's corner on the way into it: the frame's, in
        // the frame the window had or one told since, or the client area's
        // where the state takes the frame away.
        const Point corner = states.fullscreen ? m_monitor.Origin() : m_workArea.Origin();
        const Point client = m_candidate->client;
        const auto cornered = [&](const FrameBorders& frame) {
            return Point{client.x - frame.left, client.y - frame.top} == corner;
        };
        if (cornered(*m_frame) || (m_frameBefore && cornered(*m_frameBefore)) || client == corner
            || m_candidate->cameWithANewFrame)
            m_candidate.reset();
    }
    // A frame told since the last event but a state was the state's.
    if (!normal && m_frameBefore)
    {
        m_frame = m_frameBefore;
        m_frameBefore.reset();
        m_sizedForFrame = true;
    }
    if (wasNormal && !normal)
    {
        ConfirmCandidate();
        if (m_home && m_client)
            m_placesBefore.push_back(FrameOrigin());
    }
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
    // Back in the normal state, the window goes home once the program has
    // caught up. The window manager mostly gives it back its place and size
    // itself by then. A move asked sooner may reach i3 after it has done so,
    // and i3 would take it for the client area's place.
    if (!wasNormal)
    {
        m_state = State::Waiting;
        m_resizedBack = false;
    }
    return actions;
}

PlacementActions Placement::On(const ProgramCaughtUp&)
{
    PlacementActions actions;
    // A new frame that came with a move of the frame may be a state's, on
    // its way: fluxbox publishes a full screen's frame before the state. The
    // window is sized for it only once the next event has told.
    const bool mayBeAStatesFrame = m_candidate && m_candidate->cameWithANewFrame;
    if (!m_sizedForFrame && !mayBeAStatesFrame)
    {
        m_sizedForFrame = true;
        JudgeCandidateInTheNewFrame();
        // Even where the size last reported fits the new frame: that size
        // may be from before a resize the toolkit has yet to carry out.
        actions.push_back(ResizeToOwnSize());
    }
    // Placed once the program has read all the window manager sent with the
    // map: where it first put the window, and the frame. Back from a state,
    // home once it has read all the window manager sent with the state's end.
    const PlacementActions moved =
        m_state == State::Waiting ? (m_home ? BackFromAState() : PlaceOnceReady())
        : m_state == State::Moving ? MovedOrNot()
                                   : PlacementActions{};
    const bool resized = !actions.empty();
    for (const PlacementAction& action : moved)
        if (!resized || !std::holds_alternative<Resize>(action))
            actions.push_back(action);
    m_screenChanging = false;
    return actions;
}

void Placement::ConfirmFrame()
{
    if (!m_sizedForFrame)
        return;
    m_frameBefore.reset();
    JudgeCandidateInTheNewFrame();
}

void Placement::JudgeCandidateInTheNewFrame()
{
    if (!m_candidate || !m_candidate->inNewFrame)
        return;
    m_candidate->frame = FrameAround({m_candidate->client.x, m_candidate->client.y, 0, 0}, *m_frame).Origin();
    m_candidate->inNewFrame = false;
}

PlacementActions Placement::MovedOrNot()
{
    const Point at = FrameOrigin();
    // A window manager may take the move for the client area's place, and
    // put the frame its borders up and to the left of where it was asked.
    const FrameBorders& frame = WindowsFrame();
    const Point reached = Reached(*m_home);
    const Point clientsPlace{reached.x - frame.left, reached.y - frame.top};
    if (!IsHome(at) && at == clientsPlace && !m_movesPlaceTheClientArea)
    {
        // Taken so twice: the window manager always takes it so.
        m_movesPlaceTheClientArea = m_askedAgain;
        m_askedAgain = true;
        m_movedFrom = at;
        m_clientMovedFrom = m_client->Origin();
        return {MoveHome()};
    }
    // Where it was when asked, in the frame it had or with the client area
    // where it was; where an earlier move asked it to go; or where it was
    // before a state the window manager gives it back to: the window manager
    // is yet to take the last move in.
    // A window manager that takes moves for the client area's place (i3)
    // puts the frame up and to the left of an earlier move's place.
    const bool wasThere = std::any_of(m_placesBefore.begin(), m_placesBefore.end(), [&](Point place) {
        return at == place || at == Point{place.x - frame.left, place.y - frame.top};
    });
    if (at == m_movedFrom || m_client->Origin() == m_clientMovedFrom || wasThere
        || m_client->Extent() != OwnClientSize())
        return {};
    // The window manager's own move after the screen changed.
    if (m_screenChanging)
        return GoHome();
    // Where the window manager or the user put it instead: a candidate home,
    // as any move in the normal state is. It may be the corner of a state
    // on its way (fvwm3 maximising).
    Settle();
    if (!IsHome(at))
        m_candidate = Candidate{at, m_client->Origin(), !m_sizedForFrame, !m_sizedForFrame, m_awaitingWorkArea};
    return {};
}

PlacementActions Placement::On(const WorkAreaChanged& changed)
{
    const bool changes = changed.monitor != m_monitor || changed.workArea != m_workArea;
    m_workArea = changed.workArea;
    m_monitor = changed.monitor;
    if (!m_home)
        return {};
    // A move between a change of the screen and the window manager's work
    // area is the window manager's own: mutter moves the window first and
    // publishes the work area after. A move before is the user's. So is a
    // move after, where the window manager publishes no work area (awesome,
    // i3) and the screen changes again.
    const bool movedByTheWindowManager = changed.published && m_candidate && m_candidate->afterScreenChange;
    if (movedByTheWindowManager)
        m_candidate.reset();
    ConfirmCandidate();
    m_awaitingWorkArea = !changed.published;
    // The work area may have been read new already with the screen's change,
    // and GDK tells of one change of the screen more than once.
    if (!changes && !movedByTheWindowManager)
        return {};
    m_screenChanging = true;
    m_home = m_usersPlace ? WhollyIn(m_workArea, {m_usersPlace->x, m_usersPlace->y, m_outer.width, m_outer.height})
                          : CentredIn(m_workArea, m_outer);
    return m_state == State::Settled || m_state == State::Moving ? GoHome() : PlacementActions{};
}

PlacementActions Placement::PlaceOnceReady()
{
    if (!m_mapped || !m_frame || !m_client)
        return {};
    m_home = CentredIn(m_workArea, m_outer);
    PlacementActions actions;
    if (!m_placed)
        actions.push_back(KeepToolkitFromFrames{});
    m_placed = true;
    const PlacementActions home = GoHome();
    actions.insert(actions.end(), home.begin(), home.end());
    return actions;
}

PlacementActions Placement::BackFromAState()
{
    // The window manager is yet to give the window back its size, and may be
    // yet to give it back its place: a move asked now may reach i3 after
    // that, which it would take for the client area's place. So the window
    // is sized first, once, and moved once it has its size.
    if (m_client->Extent() != OwnClientSize())
    {
        if (m_resizedBack)
            return {};
        m_resizedBack = true;
        return {ResizeToOwnSize()};
    }
    return GoHome();
}

PlacementActions Placement::GoHome()
{
    PlacementActions actions;
    m_candidate.reset();
    if (m_client->Extent() != OwnClientSize())
        actions.push_back(ResizeToOwnSize());
    const Point at = FrameOrigin();
    // Home already, unless a move asked earlier is yet to take it away.
    if (IsHome(at) && m_state != State::Moving)
    {
        Settle();
        return actions;
    }
    if (m_state == State::Moving)
        m_placesBefore.push_back(m_askedFor);
    m_state = State::Moving;
    m_askedAgain = false;
    m_movedFrom = at;
    m_clientMovedFrom = m_client->Origin();
    m_askedFor = Landing();
    actions.push_back(MoveHome());
    return actions;
}

Point Placement::AskedPlace() const
{
    if (!m_movesPlaceTheClientArea)
        return *m_home;
    return {m_home->x + WindowsFrame().left, m_home->y + WindowsFrame().top};
}

Point Placement::Reached(Point place) const
{
    return {place.x / m_scale * m_scale, place.y / m_scale * m_scale};
}

Point Placement::Landing() const
{
    const Point reached = Reached(AskedPlace());
    if (!m_movesPlaceTheClientArea)
        return reached;
    return {reached.x - WindowsFrame().left, reached.y - WindowsFrame().top};
}

bool Placement::IsHome(Point at) const
{
    return at == *m_home || at == Landing();
}

Resize Placement::ResizeToOwnSize() const
{
    const Size own = OwnClientSize();
    return {{own.width / m_scale, own.height / m_scale}};
}

Move Placement::MoveHome() const
{
    const Point asked = AskedPlace();
    return {{asked.x / m_scale, asked.y / m_scale}};
}

void Placement::Settle()
{
    m_state = State::Settled;
    m_placesBefore.clear();
}

void Placement::ConfirmCandidate()
{
    if (m_candidate)
    {
        m_home = m_candidate->frame;
        m_usersPlace = m_home;
    }
    m_candidate.reset();
}

bool Placement::IsInNormalState() const
{
    return m_state != State::Maximised && m_state != State::FullScreen;
}

const FrameBorders& Placement::WindowsFrame() const
{
    return m_frameBefore && !m_sizedForFrame ? *m_frameBefore : *m_frame;
}

Size Placement::OwnClientSize() const
{
    // As the toolkit can give it: a whole number of its own pixels.
    const Size size = ClientSizeWithin(m_outer, WindowsFrame());
    return {size.width / m_scale * m_scale, size.height / m_scale * m_scale};
}

Point Placement::FrameOrigin() const
{
    return FrameAround(*m_client, WindowsFrame()).Origin();
}
