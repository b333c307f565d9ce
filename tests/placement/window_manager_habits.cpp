/*
 * Keeps a table of window managers' habits, and writes a set of habits out as C++ assignments.
 * Each row of the table starts from the same conventional habits and changes the fields in which
 * it differs, so a default reaches the rows that do not set that field. The table is built at the
 * first call of RecordedHabits and shared from then on. The printing goes through the small naming
 * functions, which turn flags and enumerators into the words the code itself uses. WorkAreaOn
 * carries a set's work area over to a screen of another size.
 */
#include "window_manager_habits.h"

#include <functional>
#include <ostream>

namespace
{

using Habits = WindowManagerHabits;

// A stream writes a bool as 1 or 0 unless told otherwise; the words keep the printed assignments
// in the form of the source.
const char* Flag(bool value)
{
    return value ? "true" : "false";
}

// Gives the bare enumerator; operator<< writes the enum's name and the colons before it. The
// overloads that follow work alike, one for each enum, so a new enumerator needs a case in its own
// overload or it prints as nothing.
const char* Named(Habits::Frame frame)
{
    switch (frame)
    {
    case Habits::Frame::Reparented:
        return "Reparented";
    case Habits::Frame::XBorder:
        return "XBorder";
    case Habits::Frame::OutsideX:
        return "OutsideX";
    }
    // Reached only by a value that has no case above.
    return "";
}

const char* Named(Habits::Publishing publishing)
{
    switch (publishing)
    {
    case Habits::Publishing::BeforeMap:
        return "BeforeMap";
    case Habits::Publishing::OnceFramed:
        return "OnceFramed";
    case Habits::Publishing::AfterMap:
        return "AfterMap";
    case Habits::Publishing::Never:
        return "Never";
    }
    return "";
}

const char* Named(Habits::Maximising maximising)
{
    switch (maximising)
    {
    case Habits::Maximising::FillsTheWorkArea:
        return "FillsTheWorkArea";
    case Habits::Maximising::MovesToTheCorner:
        return "MovesToTheCorner";
    case Habits::Maximising::FillsTheScreen:
        return "FillsTheScreen";
    case Habits::Maximising::Refuses:
        return "Refuses";
    }
    return "";
}

const char* Named(Habits::Moves moves)
{
    switch (moves)
    {
    case Habits::Moves::TheFrame:
        return "TheFrame";
    case Habits::Moves::TheClientAreaWhilePlacing:
        return "TheClientAreaWhilePlacing";
    case Habits::Moves::TheClientArea:
        return "TheClientArea";
    }
    return "";
}

const char* Named(Habits::FirstPlace place)
{
    switch (place)
    {
    case Habits::FirstPlace::ToldBeforeMap:
        return "ToldBeforeMap";
    case Habits::FirstPlace::ToldAfterMap:
        return "ToldAfterMap";
    case Habits::FirstPlace::NotTold:
        return "NotTold";
    }
    return "";
}

// Also bare, but here the overload for a list puts Part:: before each name, not operator<<.
const char* Named(Habits::Part part)
{
    switch (part)
    {
    case Habits::Part::State:
        return "State";
    case Habits::Part::Frame:
        return "Frame";
    case Habits::Part::Geometry:
        return "Geometry";
    case Habits::Part::Place:
        return "Place";
    }
    return "";
}

// Writes the parts as a braced list in their order, which is the order the changes are made in:
// State and Frame give {Part::State, Part::Frame}, and an empty list gives {}.
std::string Named(const std::vector<Habits::Part>& parts)
{
    std::string named = "{";
    // The text starts as the opening brace alone, one character long, so the first part gets no
    // comma and each later one does.
    for (Habits::Part part : parts)
        named += std::string(named.size() > 1 ? ", " : "") + "Part::" + Named(part);
    return named + "}";
}

const char* Named(Habits::FullScreening fullScreening)
{
    switch (fullScreening)
    {
    case Habits::FullScreening::FillsTheScreen:
        return "FillsTheScreen";
    case Habits::FullScreening::KeepsTheSize:
        return "KeepsTheSize";
    case Habits::FullScreening::Refuses:
        return "Refuses";
    }
    return "";
}

const char* Named(Habits::ScreenChanging changing)
{
    switch (changing)
    {
    case Habits::ScreenChanging::LeavesTheWindow:
        return "LeavesTheWindow";
    case Habits::ScreenChanging::KeepsATenthOnTheScreen:
        return "KeepsATenthOnTheScreen";
    case Habits::ScreenChanging::PushesTheWindowIn:
        return "PushesTheWindowIn";
    case Habits::ScreenChanging::ScalesThePlaceFirst:
        return "ScalesThePlaceFirst";
    }
    return "";
}

// A reparenting window manager that publishes its frames before it maps
// a window, places it where the program asks, refuses a maximise request
// for a window of a fixed size and fills the screen with a full-screen one.
// Each recorded window manager is told by how it differs.
Habits Conventional()
{
    // The values are the default member initialisers of WindowManagerHabits. Changing one there
    // changes what the rows below say wherever they leave that field alone.
    return {};
}

} // namespace

Rect WorkAreaOn(const WindowManagerHabits& habits, Size screen)
{
    const Rect& area = habits.workArea;
    // The margins right of and below the work area are kept in pixels, not scaled. With an area of
    // {0, 0, 1024, 743} on a screen of 1024 by 768, right is 0 and bottom is 25, so a screen of
    // 800 by 600 gets {0, 0, 800, 575}. The screen in the habits must still be the one their work
    // area belongs to: a caller that replaces both has to work out the new area before it sets the
    // new screen.
    const int right = habits.screen.width - area.x - area.width;
    const int bottom = habits.screen.height - area.y - area.height;
    return {area.x, area.y, screen.width - area.x - right, screen.height - area.y - bottom};
}

std::ostream& operator<<(std::ostream& out, const WindowManagerHabits& h)
{
    // Each field is a statement on a line of its own, so that a printed set of habits can be
    // pasted into a test. A field added to the habits has to be added here too, or the printed set
    // no longer tells the whole of them.
    out << "habits.screen = " << h.screen << ";\n"
        << "habits.workArea = " << h.workArea << ";\n"
        << "habits.publishesTheWorkArea = " << Flag(h.publishesTheWorkArea) << ";\n"
        << "habits.scale = " << h.scale << ";\n"
        << "habits.frame = Frame::" << Named(h.frame) << ";\n"
        << "habits.borders = " << h.borders << ";\n"
        << "habits.drawsShadows = " << Flag(h.drawsShadows) << ";\n"
        << "habits.publishes = Publishing::" << Named(h.publishes) << ";\n"
        << "habits.saysItPublishes = " << Flag(h.saysItPublishes) << ";\n"
        << "habits.publishesNoFrameFirst = " << Flag(h.publishesNoFrameFirst) << ";\n";
    // An optional field is written only when it holds a value, as reading an empty optional is
    // undefined. Its type is named before the value, which the plain fields do without.
    if (h.answersFrameRequests)
        out << "habits.answersFrameRequests = FrameBorders" << *h.answersFrameRequests << ";\n";
    out << "habits.placesNewWindowsInTheCorner = " << Flag(h.placesNewWindowsInTheCorner) << ";\n"
        << "habits.moves = Moves::" << Named(h.moves) << ";\n"
        << "habits.takesTheProgramsMoves = " << Flag(h.takesTheProgramsMoves) << ";\n"
        << "habits.tellsPlaces = " << Flag(h.tellsPlaces) << ";\n"
        << "habits.tellsPlacesTwice = " << Flag(h.tellsPlacesTwice) << ";\n"
        << "habits.tellsPlacesWhileDragged = " << Flag(h.tellsPlacesWhileDragged) << ";\n"
        << "habits.tellsPlacesInFullScreen = " << Flag(h.tellsPlacesInFullScreen) << ";\n"
        << "habits.savesAPagersMoveByTheClientArea = " << Flag(h.savesAPagersMoveByTheClientArea) << ";\n"
        << "habits.mapsBeforeFraming = " << Flag(h.mapsBeforeFraming) << ";\n"
        << "habits.firstPlace = FirstPlace::" << Named(h.firstPlace) << ";\n"
        << "habits.maximises = Maximising::" << Named(h.maximises) << ";\n"
        << "habits.maximisesInSteps = " << Flag(h.maximisesInSteps) << ";\n"
        << "habits.sizesTheMaximisedWindowLate = " << Flag(h.sizesTheMaximisedWindowLate) << ";\n"
        << "habits.keepsMaximised = " << Flag(h.keepsMaximised) << ";\n"
        << "habits.leavesTheMaximisedPlace = " << Flag(h.leavesTheMaximisedPlace) << ";\n"
        << "habits.fullScreens = FullScreening::" << Named(h.fullScreens) << ";\n"
        << "habits.keepsTheFrameInFullScreen = " << Flag(h.keepsTheFrameInFullScreen) << ";\n"
        << "habits.publishedInFullScreen = " << h.publishedInFullScreen << ";\n"
        << "habits.sizesTheFrameFirst = " << Flag(h.sizesTheFrameFirst) << ";\n"
        << "habits.entering = " << Named(h.entering) << ";\n"
        << "habits.leaving = " << Named(h.leaving) << ";\n"
        << "habits.onScreenChange = ScreenChanging::" << Named(h.onScreenChange) << ";\n";
    if (h.tile)
        out << "habits.tile = Rect" << *h.tile << ";\n";
    return out;
}

const std::vector<NamedHabits>& RecordedHabits()
{
    // The lambda runs once, at the first call, and the vector then lives to the end of the program
    // unchanged. Callers may therefore keep pointers into it, as the replay test does with the
    // habits it finds.
    static const std::vector<NamedHabits> recorded = [] {
        using Part = Habits::Part;
        std::vector<NamedHabits> all;
        // Each row gets a fresh copy of the conventional habits, so nothing set in one row leaks
        // into the next. The rows' order does not matter to the replay test, which takes the
        // longest name that fits: a recording under KWinWayland also fits KWin, but gets the
        // longer one.
        const auto add = [&](const std::string& name, const std::function<void(Habits&)>& differs) {
            Habits habits = Conventional();
            differs(habits);
            all.push_back({name, habits});
        };
        add("Openbox", [](Habits& h) {
            h.answersFrameRequests = FrameBorders{1, 1, 20, 5};
            h.placesNewWindowsInTheCorner = true;
            h.firstPlace = Habits::FirstPlace::ToldBeforeMap;
            h.tellsPlacesWhileDragged = false;
            h.savesAPagersMoveByTheClientArea = true;
            h.onScreenChange = Habits::ScreenChanging::KeepsATenthOnTheScreen;
            h.fullScreens = Habits::FullScreening::KeepsTheSize;
            // The order decides what the program can read first. Here the state changes before the
            // frame and the geometry, so a new size or place comes to a program that may already
            // know the reason for it.
            h.entering = {Part::State, Part::Frame, Part::Geometry, Part::Place};
            h.leaving = {Part::State, Part::Frame, Part::Geometry, Part::Place};
        });
        add("KWin", [](Habits& h) {
            h.borders = {0, 0, 41, 0};
            h.onScreenChange = Habits::ScreenChanging::PushesTheWindowIn;
            h.publishes = Habits::Publishing::AfterMap;
            h.tellsPlacesTwice = true;
            h.entering = {Part::State, Part::Frame, Part::Geometry, Part::Place};
            h.leaving = {Part::State, Part::Frame, Part::Geometry, Part::Place};
        });
        add("Ctwm", [](Habits& h) {
            h.borders = {6, 6, 31, 6};
            // Whether frames are published and whether the window manager says that it publishes
            // them are separate fields, and setting one leaves the other as it was. A row for a
            // window manager that does neither has to set both.
            h.publishes = Habits::Publishing::Never;
            h.saysItPublishes = false;
            h.placesNewWindowsInTheCorner = true;
            h.firstPlace = Habits::FirstPlace::ToldBeforeMap;
            h.tellsPlacesWhileDragged = false;
            h.tellsPlacesInFullScreen = false;
            h.keepsTheFrameInFullScreen = true;
            h.maximises = Habits::Maximising::MovesToTheCorner;
            // The opposite order to Openbox's: the window is moved and told its place first, so
            // the program may read the new place while it still believes the window to be in its
            // normal state.
            h.entering = {Part::Geometry, Part::Place, Part::State, Part::Frame};
            h.leaving = {Part::Geometry, Part::Place, Part::State, Part::Frame};
        });
        add("Fvwm", [](Habits& h) {
            // The screen is left at its default here, and WorkAreaOn takes the margins from the
            // two together. A change of the default screen would change the margin on the right as
            // well.
            h.workArea = {0, 0, 904, 768};
            h.borders = {5, 5, 23, 5};
            h.publishes = Habits::Publishing::OnceFramed;
            h.firstPlace = Habits::FirstPlace::ToldBeforeMap;
            h.moves = Habits::Moves::TheClientAreaWhilePlacing;
            h.mapsBeforeFraming = true;
            h.maximises = Habits::Maximising::MovesToTheCorner;
            h.fullScreens = Habits::FullScreening::Refuses;
            h.entering = {Part::Geometry, Part::Place, Part::State, Part::Frame};
            // Not the mirror of entering, nor the same: on the way in the state comes before the
            // frame, on the way out the frame comes before the state.
            h.leaving = {Part::Geometry, Part::Place, Part::Frame, Part::State};
        });
        add("Blackbox", [](Habits& h) {
            h.workArea = {0, 0, 1024, 743};
            h.borders = {1, 1, 23, 1};
            h.publishes = Habits::Publishing::Never;
            h.saysItPublishes = false;
            h.firstPlace = Habits::FirstPlace::ToldBeforeMap;
            h.tellsPlacesWhileDragged = false;
            h.tellsPlacesInFullScreen = false;
            // The state comes last, after the frame, the geometry and the told place, so the
            // program may see all the effects of the change before its cause.
            h.entering = {Part::Frame, Part::Geometry, Part::Place, Part::State};
            h.leaving = {Part::Frame, Part::Geometry, Part::Place, Part::State};
        });
        add("Jwm", [](Habits& h) {
            h.workArea = {0, 0, 1024, 743};
            h.borders = {4, 4, 27, 4};
            // Copied from the borders just set, so this line has to stay below that one; above it,
            // the answer would be the default borders.
            h.answersFrameRequests = h.borders;
            // The geometry changes first but the place is told last, when the state and the frame
            // have changed too.
            h.entering = {Part::Geometry, Part::State, Part::Frame, Part::Place};
            h.leaving = {Part::Geometry, Part::State, Part::Frame, Part::Place};
        });
        add("Fluxbox", [](Habits& h) {
            h.workArea = {0, 0, 1024, 749};
            h.publishes = Habits::Publishing::AfterMap;
            h.maximises = Habits::Maximising::FillsTheWorkArea;
            h.maximisesInSteps = true;
            h.sizesTheFrameFirst = true;
            h.entering = {Part::Frame, Part::Geometry, Part::Place, Part::State};
            h.leaving = {Part::Frame, Part::Geometry, Part::Place, Part::State};
        });
        add("I3", [](Habits& h) {
            h.borders = {2, 2, 18, 2};
            h.publishes = Habits::Publishing::Never;
            h.saysItPublishes = false;
            // Unlike Fvwm's habit, this one is not limited to the time while the window is being
            // placed.
            h.moves = Habits::Moves::TheClientArea;
            h.entering = {Part::State, Part::Frame, Part::Geometry, Part::Place};
            h.leaving = {Part::State, Part::Frame, Part::Geometry, Part::Place};
        });
        add("Cwm", [](Habits& h) {
            h.frame = Habits::Frame::XBorder;
            // An X border has a single width for the whole window, so the four sides have to be
            // equal for this kind of frame.
            h.borders = {1, 1, 1, 1};
            h.publishes = Habits::Publishing::Never;
            h.saysItPublishes = false;
            h.firstPlace = Habits::FirstPlace::ToldBeforeMap;
            h.maximises = Habits::Maximising::FillsTheWorkArea;
            h.entering = {Part::Frame, Part::Geometry, Part::Place, Part::State};
            h.leaving = {Part::Frame, Part::Geometry, Part::Place, Part::State};
        });
        add("Mutter", [](Habits& h) {
            // The screen and the work area are set as a pair. With the screen alone changed,
            // WorkAreaOn would take the difference between the two for margins; here they are
            // equal and the margins are 0.
            h.screen = {1920, 1080};
            h.workArea = {0, 0, 1920, 1080};
            h.borders = {0, 0, 37, 0};
            h.answersFrameRequests = h.borders;
            h.firstPlace = Habits::FirstPlace::ToldBeforeMap;
            h.onScreenChange = Habits::ScreenChanging::ScalesThePlaceFirst;
        });
        add("Ctwm41", [](Habits& h) {
            h.borders = {6, 6, 31, 6};
            // Only the claim is changed: the frames are still published as the conventional habits
            // have it, although the window manager does not say so. This is where the row parts
            // from Ctwm's, which publishes none.
            h.saysItPublishes = false;
            h.placesNewWindowsInTheCorner = true;
            h.maximises = Habits::Maximising::MovesToTheCorner;
        });
        add("Labwc", [](Habits& h) {
            h.screen = {1280, 720};
            h.workArea = {0, 0, 1280, 720};
            h.frame = Habits::Frame::OutsideX;
            h.publishes = Habits::Publishing::Never;
            h.saysItPublishes = false;
            h.maximises = Habits::Maximising::FillsTheWorkArea;
            h.sizesTheMaximisedWindowLate = true;
        });
        add("KWinWayland", [](Habits& h) {
            h.borders = {1, 1, 36, 1};
            h.publishes = Habits::Publishing::AfterMap;
        });
        add("Awesome", [](Habits& h) {
            // The area starts 21 pixels down. As it is not published, and WorkAreaFound falls back
            // on the whole screen when it is given none, the program can take more room to be free
            // than the window manager leaves to windows.
            h.workArea = {0, 21, 1024, 747};
            h.publishesTheWorkArea = false;
            h.borders = {1, 1, 22, 1};
            h.publishes = Habits::Publishing::AfterMap;
            // The replay test drops a frame that is followed by another before the program has
            // caught up, so its comparison does not hang on whether the program was quick enough
            // to read this first one.
            h.publishesNoFrameFirst = true;
            h.maximises = Habits::Maximising::MovesToTheCorner;
            h.keepsMaximised = true;
            h.fullScreens = Habits::FullScreening::KeepsTheSize;
            h.publishedInFullScreen = {0, 0, 21, 0};
            h.entering = {Part::Frame, Part::State, Part::Geometry, Part::Place};
            h.leaving = {Part::Frame, Part::State, Part::Geometry, Part::Place};
        });
        add("Herbstluftwm", [](Habits& h) {
            h.borders = {0, 0, 0, 0};
            h.publishes = Habits::Publishing::OnceFramed;
            // On a screen of 1024 by 768 this leaves 7 pixels on each side: 7 + 1010 is 1017, and
            // 7 + 754 is 761. The tile is a fixed rectangle that WorkAreaOn does not touch, so it
            // does not follow the screen when the work area is fitted to another size.
            h.tile = Rect{7, 7, 1010, 754};
            h.entering = {Part::Geometry, Part::Frame, Part::Place, Part::State};
            h.leaving = {Part::Geometry, Part::Frame, Part::Place, Part::State};
        });
        add("Weston", [](Habits& h) {
            h.screen = {1024, 640};
            h.workArea = {0, 0, 1024, 640};
            h.borders = {6, 6, 27, 6};
            // The borders above then take in the shadow, so the frame's corner in the window tree
            // and the corner the user sees are different points.
            h.drawsShadows = true;
            h.publishes = Habits::Publishing::Never;
            h.saysItPublishes = false;
            h.placesNewWindowsInTheCorner = true;
            h.takesTheProgramsMoves = false;
            h.tellsPlaces = false;
            h.maximises = Habits::Maximising::FillsTheWorkArea;
            h.leavesTheMaximisedPlace = true;
        });
        return all;
    }();
    return recorded;
}
