#include "decorated_placement.h"

#include <wx/display.h>

DecoratedPlacement::DecoratedPlacement(wxTopLevelWindow& window, const wxSize& outerSize)
    : m_window(window)
    , m_outerSize(outerSize)
{
    m_window.Bind(wxEVT_SHOW, &DecoratedPlacement::OnShow, this);
    m_window.Bind(wxEVT_SIZE, &DecoratedPlacement::OnSize, this);
    WatchFrameBorders(m_window, [this] { OnFrameBordersPublished(); });
    m_placedOnceMapped = WatchMappingWithoutFrames(m_window, [this] { OnMapped(); });
}

void DecoratedPlacement::OnShow(wxShowEvent& event)
{
    m_shown = m_shown || event.IsShown();
    event.Skip();
}

void DecoratedPlacement::OnSize(wxSizeEvent& event)
{
    // The window's own layout still has to fit its child to the new size.
    event.Skip();
    if (!m_shown || m_placed || m_placedOnceMapped)
        return;

    m_placed = true;
    m_window.CallAfter([this] { Place(); });
}

void DecoratedPlacement::OnFrameBordersPublished()
{
    // Before the first placement the borders are read then anyway.
    if (m_placed)
        Place();
}

void DecoratedPlacement::OnMapped()
{
    // Mapped again, after being minimised, the window stays where the user
    // may have moved it.
    if (m_placed)
        return;
    m_placed = true;
    Place();
}

void DecoratedPlacement::Place()
{
    // In the screen's pixels, where the toolkit counts those.
    const wxSize outerSize = m_window.FromDIP(m_outerSize);
    const std::optional<FrameBorders> borders = PublishedFrameBorders(m_window);
    if (!borders)
    {
        // The toolkit's own idea of the frame is all there is.
        m_window.SetSize(outerSize);
        m_window.Centre(wxBOTH);
        return;
    }
    // The same frame published again changes nothing: a window the user has
    // moved since stays where it is.
    if (borders == m_placedWithin)
        return;
    m_placedWithin = borders;

    // The toolkit may not know the frame (see frame_borders.h), so the sizes
    // and the place it works out for the outer frame cannot be trusted; the
    // client area and the frame's corner can.
    m_window.SetClientSize(outerSize.x - borders->left - borders->right, outerSize.y - borders->top - borders->bottom);
    m_window.Move(wxRect(outerSize).CentreIn(wxDisplay(&m_window).GetClientArea()).GetTopLeft());
}
