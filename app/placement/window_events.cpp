#include "window_events.h"

#include <wx/display.h>

Shown WindowEvents::ShownNow(bool framesPublished) const
{
    // In the screen's pixels, where the toolkit counts those.
    const wxSize outer = m_window.FromDIP(m_outerSize);
    const wxRect area = wxDisplay(&m_window).GetClientArea();
    return {{outer.x, outer.y}, {area.x, area.y, area.width, area.height}, framesPublished};
}
