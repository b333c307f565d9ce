#include "recordings.h"

#include "support/promises.h"

#include "app/placement/event_source.h"
#include "app/placement/placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>

namespace
{

TEST(PlacementGeometry, CentresWithAnOddPixelToTheRightAndBelow)
{
    EXPECT_EQ(CentredIn({0, 0, 1024, 768}, {300, 300}), (Point{362, 234}));
    EXPECT_EQ(CentredIn({0, 0, 1024, 743}, {300, 300}), (Point{362, 221}));
    EXPECT_EQ(CentredIn({60, 25, 963, 742}, {300, 300}), (Point{391, 246}));
}

TEST(PlacementGeometry, FrameAndClientAreaAreMeasuredEachFromTheOther)
{
    const FrameBorders borders{3, 7, 29, 5};
    const Rect client{365, 263, 290, 266};
    EXPECT_EQ(FrameAround(client, borders), (Rect{362, 234, 300, 300}));
    EXPECT_EQ(BordersBetween(FrameAround(client, borders), client), borders);
    EXPECT_EQ(ClientSizeWithin({300, 300}, borders), (Size{290, 266}));
}

// The same as the table writes them.
template <typename Step>
std::string Written(const Step& step)
{
    std::ostringstream text;
    text << step;
    return text.str();
}

class RecordedPlacement : public testing::TestWithParam<PlacementRecording>
{
};

// Replayed, each recording gets exactly what the program made of it when it
// was recorded: each fact the same events from the event source, and each
// event the same actions from the placement, and nothing more.
TEST_P(RecordedPlacement, TellsAndAnswersEveryFactAsRecorded)
{
    EventSource source;
    Placement placement;
    const std::vector<RecordedStep>& steps = GetParam().steps;
    ASSERT_FALSE(steps.empty());
    std::vector<std::string> told;
    std::vector<std::string> recorded;
    for (size_t line = 0; line < steps.size(); ++line)
    {
        const std::string where = "line " + std::to_string(line + 1) + ": ";
        if (const auto* fact = std::get_if<WindowFact>(&steps[line]))
        {
            told.push_back(where + Written(*fact));
            recorded.push_back(where + Written(*fact));
            for (const PlacementEvent& event : source.Take(*fact))
            {
                told.push_back("    " + Written(event));
                for (const PlacementAction& action : placement.Handle(event))
                    told.push_back("        " + Written(action));
            }
        }
        else if (const auto* event = std::get_if<PlacementEvent>(&steps[line]))
            recorded.push_back("    " + Written(*event));
        else if (const auto* action = std::get_if<PlacementAction>(&steps[line]))
            recorded.push_back("        " + Written(*action));
    }
    EXPECT_EQ(told, recorded);
}

// Where the recorded events leave the outer frame: the last client area
// told, in the last frame told.
std::optional<Rect> LastFrame(const std::vector<RecordedStep>& steps)
{
    std::optional<Rect> client;
    std::optional<FrameBorders> frame;
    for (const RecordedStep& step : steps)
        if (const auto* event = std::get_if<PlacementEvent>(&step))
        {
            if (const auto* configured = std::get_if<Configured>(event))
                client = configured->client;
            else if (const auto* framed = std::get_if<Framed>(event))
                frame = framed->borders;
        }
    if (!client || !frame)
        return std::nullopt;
    return FrameAround(*client, *frame);
}

// Where the window belongs at the end, at its promised size: where the user
// last put it, or else centred in the work area the program was shown with.
Rect PromisedFrame(const std::vector<RecordedStep>& steps)
{
    std::optional<Point> put;
    Rect area{};
    for (const RecordedStep& step : steps)
    {
        if (const auto* act = std::get_if<UserAct>(&step))
        {
            if (const auto* dragged = std::get_if<UserDrags>(act))
                put = dragged->frame;
            else if (const auto* moved = std::get_if<UserMoves>(act))
                put = moved->frame;
            else if (const auto* pager = std::get_if<UserMovesThroughTheWindowManager>(act))
                put = pager->frame;
        }
        else if (const auto* fact = std::get_if<WindowFact>(&step))
        {
            if (const auto* shows = std::get_if<ProgramShows>(fact))
                area = shows->workArea;
        }
    }
    const int side = promised::WINDOW_SIDE;
    const Point place = put.value_or(
        Point{promised::CentredAt(area.x, area.width, side), promised::CentredAt(area.y, area.height, side)});
    return {place.x, place.y, side, side};
}

// The tile a tiling window manager of the table keeps the window in, on the
// tests' screen of 1024 x 768: herbstluftwm's leaves a gap of 7 pixels all
// round.
std::optional<Rect> TileOf(const PlacementRecording& recording)
{
    if (RecordedUnder(recording, "Herbstluftwm"))
        return Rect{7, 7, 1010, 754};
    return std::nullopt;
}

bool LiesWithin(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width
           && inner.y + inner.height <= outer.y + outer.height;
}

// The window ends where it belongs, as the X server had it and as the
// events the placement was told say. Where the window manager has the last
// word, it ends where the window manager decides. A tiling window manager
// keeps the window in its tile. weston puts the window where it likes, and
// its frame cannot be told from its shadow: the window itself has the
// promised size there, inside weston's frame and shadow.
TEST_P(RecordedPlacement, EndsWhereTheUserPutTheWindowOrElseCentred)
{
    const PlacementRecording& recording = GetParam();
    const std::optional<Rect> told = LastFrame(recording.steps);
    if (RecordedUnder(recording, "Weston"))
    {
        // The events tell weston's frame as none: the window itself.
        ASSERT_TRUE(told) << "the events tell no window";
        EXPECT_EQ(told->Extent(), (Size{promised::WINDOW_SIDE, promised::WINDOW_SIDE}));
        EXPECT_TRUE(LiesWithin(*told, recording.ends))
            << "the events end at " << *told << ", outside weston's frame " << recording.ends;
        return;
    }
    EXPECT_EQ(recording.ends, TileOf(recording).value_or(PromisedFrame(recording.steps)));
    EXPECT_EQ(told, recording.ends) << "the events do not end where the window did";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, RecordedPlacement, testing::ValuesIn(PlacementRecordings()),
                         [](const testing::TestParamInfo<PlacementRecording>& info) { return info.param.name; });

// A frame of another size, once the window is placed, as when the user
// changes the window manager's theme: the client area makes up for it, once
// the program has caught up, and the window stays where it is.
TEST(Placement, AFrameOfAnotherSizeOncePlacedIsMadeUpForByTheClientAreaAlone)
{
    Placement placement;
    placement.Handle(Shown{{300, 300}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, 1});
    placement.Handle(Framed{{1, 1, 20, 1}});
    placement.Handle(Configured{{363, 254, 298, 279}});
    EXPECT_EQ(placement.Handle(Mapped{}), PlacementActions{});
    EXPECT_EQ(placement.Handle(ProgramCaughtUp{}), PlacementActions{KeepToolkitFromFrames{}});
    EXPECT_EQ(placement.Handle(Configured{{213, 209, 298, 279}}), PlacementActions{});
    EXPECT_EQ(placement.Handle(Framed{{2, 2, 24, 2}}), PlacementActions{});
    EXPECT_EQ(placement.Handle(Configured{{214, 213, 298, 279}}), PlacementActions{});
    EXPECT_EQ(placement.Handle(ProgramCaughtUp{}), (PlacementActions{Resize{{296, 274}}}));
    // Through a full screen and back, the window stays where the user put
    // it: its client area moved with the new frame, not the frame itself.
    EXPECT_EQ(placement.Handle(StateChanged{false, true}), PlacementActions{});
    for (const PlacementAction& action : placement.Handle(StateChanged{false, false}))
    {
        if (const auto* move = std::get_if<Move>(&action))
        {
            EXPECT_EQ(move->frame, (Point{212, 189}));
        }
    }
}

} // namespace
