/*
 * Writes a window fact as text that reads like the C++ expression building it: the type's name,
 * then its fields in braces, in the order the struct declares them. One visitor picks the form for
 * each kind of fact, and two local helpers write flags and optional frames.
 */
#include "window_facts.h"

#include "app/overloaded.h"

#include <ostream>

namespace
{

// Gives words whatever the stream's boolalpha setting, which by default would write 1 or 0.
const char* Flag(bool value)
{
    return value ? "true" : "false";
}

// As C++ writes an optional frame: the borders, or nothing.
std::ostream& operator<<(std::ostream& out, const std::optional<FrameBorders>& borders)
{
    // With no frame nothing is written, so a deleted frame property reads FrameExtentsChanged{}.
    if (borders)
        out << "FrameBorders" << *borders;
    return out;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const WindowFact& fact)
{
    // The visitor needs a lambda for each alternative of WindowFact: a kind added to the variant
    // without one here does not compile.
    std::visit(Overloaded{
                   [&](const ProgramShows& f) {
                       out << "ProgramShows{" << f.outer << ", " << f.workArea << ", " << f.monitor << ", " << f.scale
                           << ", " << Flag(f.framesPublished) << ", " << Flag(f.framesUntold) << ", " << f.client
                           << "}";
                   },
                   [&](const WindowConfigured& f) {
                       out << "WindowConfigured{" << f.inParent << ", " << f.border << "}";
                   },
                   [&](const WindowPlaced& f) { out << "WindowPlaced{" << f.corner << "}"; },
                   [&](const WindowReparented& f) { out << "WindowReparented{" << Flag(f.toRoot) << "}"; },
                   [&](const WindowMapped&) { out << "WindowMapped{}"; },
                   [&](const WindowUnmapped&) { out << "WindowUnmapped{}"; },
                   [&](const StatesChanged& f) {
                       // A window maximised both ways, neither full screen nor hidden, gives
                       // StatesChanged{true, true, false, false}.
                       out << "StatesChanged{" << Flag(f.maximisedVertically) << ", " << Flag(f.maximisedHorizontally)
                           << ", " << Flag(f.fullScreen) << ", " << Flag(f.hidden) << "}";
                   },
                   [&](const FrameExtentsChanged& f) { out << "FrameExtentsChanged{" << f.borders << "}"; },
                   [&](const WmStateChanged& f) { out << "WmStateChanged{" << Flag(f.iconic) << "}"; },
                   [&](const FrameMeasured& f) {
                       out << "FrameMeasured{";
                       // The client's place means something only with a frame. Once the window has
                       // gone both are left out, giving FrameMeasured{} without a stray comma.
                       if (f.borders)
                           out << f.borders << ", " << f.client;
                       out << "}";
                   },
                   [&](const CaughtUp&) { out << "CaughtUp{}"; },
                   [&](const ScreenChanged& f) { out << "ScreenChanged{" << f.workArea << ", " << f.monitor << "}"; },
                   [&](const WorkAreaPublished& f) {
                       out << "WorkAreaPublished{" << f.workArea << ", " << f.monitor << "}";
                   },
               },
               fact);
    return out;
}
