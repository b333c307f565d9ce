#include "recordings.h"

#include "support/promises.h"

#include "app/placement/placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace
{

TEST(PlacementGeometry, CentresWithAnOddPixelToTheRightAndTheBottom)
{
    EXPECT_EQ(CentredIn({0, 0, 1024, 768}, {300, 300}), (Point{362, 234}));
    EXPECT_EQ(CentredIn({0, 0, 1024, 743}, {300, 300}), (Point{362, 221}));
    EXPECT_EQ(CentredIn({60, 0, 964, 768}, {300, 300}), (Point{392, 234}));
}

TEST(PlacementGeometry, FrameAndClientAreaAreMeasuredEachFromTheOther)
{
    const FrameBorders borders{6, 6, 31, 6};
    const Rect client{368, 265, 288, 263};
    EXPECT_EQ(FrameAround(client, borders), (Rect{362, 234, 300, 300}));
    EXPECT_EQ(BordersBetween(FrameAround(client, borders), client), borders);
    EXPECT_EQ(ClientSizeWithin({300, 300}, borders), (Size{288, 263}));
}

class RecordedPlacement : public testing::TestWithParam<PlacementRecording>
{
};

// Replayed, each recording gets from the placement exactly what it answered
// when recorded: each window manager's events, in the order it sent them,
// bring the same resizes and moves, and nothing more.
TEST_P(RecordedPlacement, AnswersEveryEventAsRecorded)
{
    Placement placement;
    const std::vector<RecordedStep>& steps = GetParam().steps;
    ASSERT_FALSE(steps.empty());
    for (size_t step = 0; step < steps.size();)
    {
        const PlacementEvent* event = std::get_if<PlacementEvent>(&steps[step]);
        size_t next = step + 1;
        if (!event)
        {
            step = next;
            continue;
        }
        PlacementActions recorded;
        for (; next < steps.size() && std::holds_alternative<PlacementAction>(steps[next]); ++next)
            recorded.push_back(std::get<PlacementAction>(steps[next]));
        EXPECT_EQ(placement.Handle(*event), recorded) << "line " << step + 1 << ", " << *event;
        step = next;
    }
}

// Where the recorded events leave the outer frame: the last client area
// reported, in the last frame the window manager published or, where it
// published none, the last one measured in the window tree that is a frame
// at all (one measured in the middle of an animation may be inside out).
std::optional<Rect> LastFrame(const std::vector<RecordedStep>& steps)
{
    std::optional<Rect> client;
    std::optional<FrameBorders> published;
    std::optional<FrameBorders> measured;
    for (const RecordedStep& step : steps)
    {
        if (const auto* event = std::get_if<PlacementEvent>(&step))
        {
            if (const auto* configured = std::get_if<Configured>(event))
                client = configured->client;
            else if (const auto* frame = std::get_if<FramePublished>(event))
                published = frame->borders;
            else if (const auto* tree = std::get_if<FrameMeasured>(event))
            {
                const FrameBorders& b = tree->borders;
                if (b.left >= 0 && b.right >= 0 && b.top >= 0 && b.bottom >= 0)
                    measured = b;
            }
        }
    }
    const std::optional<FrameBorders> frame = published ? published : measured;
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
        }
        else if (const auto* event = std::get_if<PlacementEvent>(&step))
        {
            if (const auto* shown = std::get_if<Shown>(event))
                area = shown->workArea;
        }
    }
    const int side = promised::WINDOW_SIDE;
    const Point place = put.value_or(Point{area.x + (area.width - side) / 2, area.y + (area.height - side) / 2});
    return {place.x, place.y, side, side};
}

// The window ends where it belongs, as the X server had it and as the
// events the placement was told say.
TEST_P(RecordedPlacement, EndsWhereTheUserPutTheWindowOrElseCentred)
{
    const std::vector<RecordedStep>& steps = GetParam().steps;
    EXPECT_EQ(GetParam().ends, PromisedFrame(steps));
    EXPECT_EQ(LastFrame(steps), GetParam().ends) << "the events do not end where the window did";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, RecordedPlacement, testing::ValuesIn(PlacementRecordings()),
                         [](const testing::TestParamInfo<PlacementRecording>& info) { return info.param.name; });

// A frame of another size, once the window is placed, as when the user
// changes the window manager's theme: the client area makes up for it, and
// the window stays where it is.
TEST(Placement, AFrameOfAnotherSizeOncePlacedIsMadeUpForByTheClientAreaAlone)
{
    Placement placement;
    placement.Handle(Shown{{300, 300}, {0, 0, 1024, 768}, true});
    placement.Handle(FramePublished{{1, 1, 20, 1}});
    placement.Handle(Configured{{363, 254, 298, 279}});
    EXPECT_EQ(placement.Handle(Mapped{}), PlacementActions{});
    EXPECT_EQ(placement.Handle(Configured{{213, 209, 298, 279}}), PlacementActions{});
    EXPECT_EQ(placement.Handle(FramePublished{{2, 2, 24, 2}}), (PlacementActions{Resize{{296, 274}}}));
}

} // namespace
