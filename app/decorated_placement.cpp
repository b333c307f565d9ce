#include "decorated_placement.h"

DecoratedPlacement::DecoratedPlacement(wxTopLevelWindow& window, const wxSize& outerSize)
    : m_window(window)
    , m_outerSize(outerSize)
{
    m_window.Bind(wxEVT_SHOW, &DecoratedPlacement::OnShow, this);
    m_window.Bind(wxEVT_SIZE, &DecoratedPlacement::OnSize, this);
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
    if (!m_shown || m_placed)
        return;

    m_placed = true;
    m_window.CallAfter([this] {
        m_window.SetSize(m_outerSize);
        m_window.Centre(wxBOTH);
    });
}
