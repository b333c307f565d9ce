/*
 * Joins the rows of the separate window managers into one list, built on first use and then
 * shared, and matches a row to a window manager by name.
 */
#include "recordings.h"

#include <initializer_list>

const std::vector<PlacementRecording>& PlacementRecordings()
{
    static const std::vector<PlacementRecording> recordings = [] {
        std::vector<PlacementRecording> all;
        for (const std::vector<PlacementRecording>& rows :
             {OpenboxRecordings(), KWinRecordings(), CtwmRecordings(), FvwmRecordings(), BlackboxRecordings(),
              JwmRecordings(), FluxboxRecordings(), I3Recordings(), CwmRecordings(), MutterRecordings(),
              Ctwm41Recordings(), LabwcRecordings(), KWinWaylandRecordings(), AwesomeRecordings(),
              HerbstluftwmRecordings(), WestonRecordings(), SimulatedRecordings()})
            all.insert(all.end(), rows.begin(), rows.end());
        return all;
    }();
    return recordings;
}

bool RecordedUnder(const PlacementRecording& recording, const std::string& windowManager)
{
    // Searching back from position 0 can match only at the start, so "KWin" also takes a row named
    // "KWinWaylandPlaced".
    return recording.name.rfind(windowManager, 0) == 0;
}
