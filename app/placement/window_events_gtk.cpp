/*
 * Passes each window fact through m_source and reports the resulting placement events in the order
 * it gives them.
 */
#include "window_events.h"

WindowEvents::WindowEvents(wxTopLevelWindow& window, const wxSize& outerSize, Report report)
    : m_report(std::move(report))
    , m_facts(window, outerSize, [this](const WindowFact& fact) {
        // m_source is declared before m_facts, so it is built first and destroyed last, and this
        // callback can use it throughout.
        for (const PlacementEvent& event : m_source.Take(fact))
            m_report(event);
    })
{
}

WindowEvents::~WindowEvents() = default;
