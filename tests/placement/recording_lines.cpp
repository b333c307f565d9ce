/*
 * Writes a recording as source text for a table row, its indentation showing which events and
 * actions follow from which fact, or as its name alone.
 */
#include "recordings.h"

#include "app/overloaded.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const PlacementRecording& recording)
{
    out << "        {\"" << recording.name << "\",\n         {\n";
    // An act is indented as far as a fact, since it answers no line before it.
    for (const RecordedStep& step : recording.steps)
        std::visit(Overloaded{
                       [&](const WindowFact& fact) { out << "            " << fact << ",\n"; },
                       [&](const PlacementEvent& event) { out << "                " << event << ",\n"; },
                       [&](const PlacementAction& action) { out << "                    " << action << ",\n"; },
                       [&](const UserAct& act) { out << "            " << act << ",\n"; },
                   },
                   step);
    return out << "         },\n         " << recording.ends << "},\n";
}

void PrintTo(const PlacementRecording& recording, std::ostream* out)
{
    *out << recording.name;
}
