#include "desktop.h"

#include "poll.h"

#include <stdexcept>

Desktop::Desktop(WindowManagerKind kind, const ScreenSetup& screen)
    : m_kind(kind)
{
    if (IsWaylandCompositor(kind))
    {
        m_compositor = std::make_unique<WaylandCompositor>(kind);
        return;
    }
    m_server = std::make_unique<XServer>(screen.serverArguments, screen.size);
    // Shown before the window manager starts, as a session starts its
    // panel, the panel is among the windows it takes over as it starts; one
    // shown while it starts may slip by it.
    if (screen.panel)
    {
        m_panel = std::make_unique<XClient>(m_server->Display());
        m_panel->CreatePanel(*screen.panel, PANEL_THICKNESS);
    }
    if (kind != WindowManagerKind::None)
        m_windowManager = std::make_unique<WindowManager>(m_server->Display(), kind);
    if (screen.panel
        && !PollUntil([&] {
               const std::optional<Rect> area = m_panel->WorkArea();
               return area && area->width * area->height < screen.size.width * screen.size.height;
           }))
        throw std::runtime_error(Name(kind) + " did not take the panel's strip from the work area");
}

const std::string& Desktop::Display() const
{
    return m_compositor ? m_compositor->XDisplay() : m_server->Display();
}

void Desktop::AddTo(ChildProcess::Options& options) const
{
    if (m_compositor)
        m_compositor->AddTo(options);
    else
        options.environment["DISPLAY"] = m_server->Display();
}
