#include "window_manager_habits.h"

#include <functional>
#include <ostream>

namespace
{

using Habits = WindowManagerHabits;

const char* Flag(bool value)
{
    return value ? "true" : "false";
}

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
    return "";
}

const char* Named(Habits::Publishing publishing)
{
    switch (publishing)
    {
    case Habits::Publishing::BeforeMap:
        return "BeforeMap";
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

// A reparenting window manager that publishes its frames before it maps
// a window, places it where the program asks, refuses a maximise request
// for a window of a fixed size and fills the screen with a full-screen one;
// each recorded window manager is told by how it differs.
Habits Conventional()
{
    return {};
}

} // namespace

std::ostream& operator<<(std::ostream& out, const WindowManagerHabits& h)
{
    out << "habits.screen = " << h.screen << ";\n"
        << "habits.workArea = " << h.workArea << ";\n"
        << "habits.scale = " << h.scale << ";\n"
        << "habits.frame = Frame::" << Named(h.frame) << ";\n"
        << "habits.borders = " << h.borders << ";\n"
        << "habits.publishes = Publishing::" << Named(h.publishes) << ";\n"
        << "habits.saysItPublishes = " << Flag(h.saysItPublishes) << ";\n"
        << "habits.placesNewWindowsInTheCorner = " << Flag(h.placesNewWindowsInTheCorner) << ";\n"
        << "habits.takesFirstMoveForTheClients = " << Flag(h.takesFirstMoveForTheClients) << ";\n"
        << "habits.maximises = Maximising::" << Named(h.maximises) << ";\n"
        << "habits.movesBeforeSayingMaximised = " << Flag(h.movesBeforeSayingMaximised) << ";\n"
        << "habits.sizesTheMaximisedWindowLate = " << Flag(h.sizesTheMaximisedWindowLate) << ";\n"
        << "habits.fullScreens = FullScreening::" << Named(h.fullScreens) << ";\n"
        << "habits.clearsStatesLate = " << Flag(h.clearsStatesLate) << ";\n"
        << "habits.republishesTheFrameLate = " << Flag(h.republishesTheFrameLate) << ";\n";
    if (h.tile)
        out << "habits.tile = Rect" << *h.tile << ";\n";
    return out << "habits.repeatsReports = " << Flag(h.repeatsReports) << ";\n"
               << "habits.reportsLate = " << Flag(h.reportsLate) << ";\n";
}

const std::vector<NamedHabits>& RecordedHabits()
{
    static const std::vector<NamedHabits> recorded = [] {
        std::vector<NamedHabits> all;
        const auto add = [&](const std::string& name, const std::function<void(Habits&)>& differs) {
            Habits habits = Conventional();
            differs(habits);
            all.push_back({name, habits});
        };
        add("Openbox", [](Habits& h) {
            h.placesNewWindowsInTheCorner = true;
            h.fullScreens = Habits::FullScreening::KeepsTheSize;
            h.republishesTheFrameLate = true;
        });
        add("KWin", [](Habits& h) {
            h.borders = {0, 0, 41, 0};
            h.publishes = Habits::Publishing::AfterMap;
            h.placesNewWindowsInTheCorner = true;
        });
        add("Ctwm", [](Habits& h) {
            h.borders = {6, 6, 31, 6};
            h.publishes = Habits::Publishing::Never;
            h.saysItPublishes = false;
            h.placesNewWindowsInTheCorner = true;
            h.maximises = Habits::Maximising::MovesToTheCorner;
        });
        add("Fvwm", [](Habits& h) {
            h.workArea = {0, 0, 904, 768};
            h.borders = {5, 5, 23, 5};
            h.placesNewWindowsInTheCorner = true;
            h.takesFirstMoveForTheClients = true;
            h.maximises = Habits::Maximising::MovesToTheCorner;
            h.fullScreens = Habits::FullScreening::Refuses;
            h.clearsStatesLate = true;
        });
        add("Blackbox", [](Habits& h) {
            h.workArea = {0, 0, 1024, 743};
            h.borders = {1, 1, 23, 1};
            h.publishes = Habits::Publishing::Never;
            h.saysItPublishes = false;
        });
        add("Jwm", [](Habits& h) {
            h.workArea = {0, 0, 1024, 743};
            h.borders = {4, 4, 27, 4};
        });
        add("Ctwm41", [](Habits& h) {
            h.borders = {6, 6, 31, 6};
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
            h.placesNewWindowsInTheCorner = true;
        });
        return all;
    }();
    return recorded;
}
