#include "placement_recordings.h"

#include "app/placement/placement.h"

#include <gtest/gtest.h>

#include <ostream>

// How GoogleTest shows a recording.
void PrintTo(const PlacementRecording& recording, std::ostream* out)
{
    *out << recording.name;
}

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

// Replayed, each recording gets from the placement exactly what it answered
// when recorded: each window manager's events, in the order it sent them,
// bring the same resizes and moves, and nothing more.
class RecordedPlacement : public testing::TestWithParam<PlacementRecording>
{
};

TEST_P(RecordedPlacement, AnswersEveryEventAsRecorded)
{
    Placement placement;
    const std::vector<RecordedStep>& steps = GetParam().steps;
    ASSERT_FALSE(steps.empty());
    for (size_t step = 0; step < steps.size();)
    {
        const PlacementEvent& event = std::get<PlacementEvent>(steps[step]);
        PlacementActions recorded;
        size_t next = step + 1;
        for (; next < steps.size() && std::holds_alternative<PlacementAction>(steps[next]); ++next)
            recorded.push_back(std::get<PlacementAction>(steps[next]));
        EXPECT_EQ(placement.Handle(event), recorded) << "line " << step + 1 << ", " << event;
        step = next;
    }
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
    EXPECT_EQ(placement.Handle(Mapped{{1, 1, 20, 1}}), PlacementActions{});
    EXPECT_EQ(placement.Handle(Configured{{213, 209, 298, 279}}), PlacementActions{});
    EXPECT_EQ(placement.Handle(FramePublished{{2, 2, 24, 2}}), (PlacementActions{Resize{{296, 274}}}));
}

// ctwm moves a window it maximises into the screen's corner before it says
// so; where the program takes the move in before ctwm has said it, the move
// is still the window manager's, not the user's, and the window comes back
// where it was.
TEST(Placement, AMoveJustBeforeTheWindowIsMaximisedIsTheWindowManagers)
{
    Placement placement;
    placement.Handle(Shown{{300, 300}, {0, 0, 1024, 768}, false});
    placement.Handle(Configured{{368, 265, 288, 263}});
    EXPECT_EQ(placement.Handle(Mapped{{6, 6, 31, 6}}), PlacementActions{});
    EXPECT_EQ(placement.Handle(Configured{{6, 31, 288, 263}}), PlacementActions{});
    EXPECT_EQ(placement.Handle(StateChanged{true, false}), (PlacementActions{LeaveMaximised{}}));
    EXPECT_EQ(placement.Handle(StateChanged{false, false}), (PlacementActions{Move{{362, 234}}}));
}

} // namespace
