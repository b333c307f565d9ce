#include "support/ball_picture.h"
#include "support/key_storm.h"
#include "support/picture_wait.h"
#include "support/poll.h"
#include "support/projection.h"
#include "support/promises.h"
#include "support/segments.h"
#include "support/velmora_test.h"
#include "support/vertex_fit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace
{

// The built program on a desktop of its own, typed at through XTEST the
// way a keyboard types: GTK ignores key events sent straight to a window.
class DrawModeKeysTest : public VelmoraTest
{
protected:
    void Start(bool withWindowManager, const ChildProcess::Options& options = {})
    {
        StartDesktop(withWindowManager ? WindowManagerKind::Openbox : WindowManagerKind::None);
        ASSERT_NO_FATAL_FAILURE(StartProgram({}, options));
    }

    std::optional<PictureFit> WaitForMode(promised::DrawMode drawMode, Image& picture)
    {
        return WaitForPictureOfMode(drawMode, [this] { return Canvas(); }, picture);
    }

    Image picture;
};

// Focus: right after start-up, with no click, typing reaches the canvas
// whenever the window is active.

struct Activation
{
    const char* name;
    bool withWindowManager;
    std::function<void(XClient&, Window)> activate;
};

const Activation ACTIVATIONS[] = {
    {"OpenboxFocusesTheNewWindow", true, [](XClient&, Window) {}},
    {"OpenboxActivatesItAgainAfterAnotherWindow", true,
     [](XClient& client, Window window) {
         const Window other = client.CreateWindow("other", {0, 0, 100, 100});
         ASSERT_TRUE(PollUntil([&] { return client.HasKeyboardFocus(other); }));
         client.Activate(window);
     }},
    {"NoWindowManagerFocusFollowsThePointerOntoIt", false,
     [](XClient& client, Window window) {
         const Rect area = client.Geometry(window);
         client.MovePointer(area.x + area.width / 2, area.y + area.height / 2);
     }},
    {"NoWindowManagerFocusGivenWithThePointerElsewhere", false,
     [](XClient& client, Window window) {
         client.MovePointer(0, 0);
         client.GiveFocus(window);
     }},
};

void PrintTo(const Activation& activation, std::ostream* out)
{
    *out << activation.name;
}

class TypingReachesTheCanvas : public DrawModeKeysTest, public testing::WithParamInterface<Activation>
{
};

TEST_P(TypingReachesTheCanvas, WhenTheWindowIsActive)
{
    Start(GetParam().withWindowManager);
    ASSERT_TRUE(WaitForMode(promised::DrawModeAfterPresses(0), picture));
    GetParam().activate(*client, window);
    ASSERT_TRUE(PollUntil([&] { return client->HasKeyboardFocus(window); })) << "the window did not become active";

    client->PressKey("space");
    EXPECT_TRUE(WaitForMode(promised::DrawModeAfterPresses(1), picture));
}

INSTANTIATE_TEST_SUITE_P(Activations, TypingReachesTheCanvas, testing::ValuesIn(ACTIVATIONS),
                         [](const testing::TestParamInfo<Activation>& info) { return info.param.name; });

// The pictures of the four modes, each checked against the vertex table at
// the turn that fits it best.

// Every vertex in view lies on its pixel, give or take one, in its own
// colour; the only exceptions are vertices behind a nearer one that lands
// on the very same pixel. Nothing else is lit.
void ExpectPointsOnTheirPixels(const Image& picture, int turn)
{
    constexpr int COLOUR_TOLERANCE = 2;
    std::vector<ProjectedVertex> projected;
    for (const Vertex& vertex : BallVertices())
        projected.push_back(Project(vertex, turn, picture.width, picture.height));

    auto hidden = [&](int i) {
        for (int j = 0; j < VERTEX_COUNT; ++j)
            if (projected[j].depth < projected[i].depth && ColourOf(BallVertices()[j]) != ColourOf(BallVertices()[i])
                && std::fabs(projected[j].column - projected[i].column) < 1.0
                && std::fabs(projected[j].row - projected[i].row) < 1.0)
                return true;
        return false;
    };
    int inView = 0;
    std::vector<int> missing;
    for (int i = 0; i < VERTEX_COUNT; ++i)
    {
        const ProjectedVertex& p = projected[i];
        // Right at the far plane, rounding decides whether a point is drawn.
        if (!p.inView || p.depth > 2.99 || hidden(i))
            continue;
        ++inView;
        if (!ShowsColourNear(picture, p.column, p.row, ColourOf(BallVertices()[i]), COLOUR_TOLERANCE))
            missing.push_back(i);
    }
    EXPECT_GT(inView, VERTEX_COUNT / 2);
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << inView << " vertices missing or off colour, entry "
                                 << missing.front() << " among them";
    EXPECT_EQ(ShareOfLitPixelsOn(picture, BallVertices(), SinglePoints(), turn), 1.0) << "lit pixels away from every vertex";
}

// Filled: lit wherever a quad is and nowhere else; and at each pixel the
// nearest quad shows, as the depth-tested reference render has it, not the
// last one drawn.
void ExpectNearestQuads(const Image& picture, int turn)
{
    const QuadsComparison quads = CompareWithQuads(picture, BallVertices(), turn);
    EXPECT_GE(quads.coveredAndLit, 0.995);
    EXPECT_EQ(quads.litWhereNothingIs, 0);
    EXPECT_GE(quads.likeNearestQuad, 0.97);
    EXPECT_LT(quads.likeLastDrawnQuad, 0.75) << "drawing order alone would give this picture too";
}

// The share of places along the segments, away from their ends, that are lit.
double ShareLit(const Image& picture, const std::vector<ProjectedVertex>& places)
{
    int lit = 0;
    for (const ProjectedVertex& p : places)
        lit += picture.IsLit(static_cast<int>(p.column), static_cast<int>(p.row));
    return places.empty() ? 0.0 : static_cast<double>(lit) / places.size();
}

// The places along the strip's joins that no separate line comes near: lit
// in a strip, dark in separate lines.
std::vector<ProjectedVertex> PlacesOnJoinsOnly(const Image& picture, int turn)
{
    const std::vector<bool> nearLines =
        PixelsNearSegments(BallVertices(), SeparateLineSegments(), turn, picture.width, picture.height, 2.5);
    std::vector<ProjectedVertex> places;
    for (const ProjectedVertex& p : PointsAlong(BallVertices(), StripJoins(), turn, picture.width, picture.height, 4.0))
        if (!nearLines[static_cast<size_t>(p.row) * picture.width + static_cast<size_t>(p.column)])
            places.push_back(p);
    return places;
}

// A strip of 1023 joined segments and 512 separate ones share every other
// segment: both light the separate lines, only the strip lights the joins.
void ExpectLinePicture(const Image& picture, int turn, bool joined)
{
    const std::vector<Segment> own = joined ? LineStripSegments() : SeparateLineSegments();
    EXPECT_EQ(ShareOfLitPixelsOn(picture, BallVertices(), own, turn), 1.0) << "lit pixels off the segments";
    const std::vector<ProjectedVertex> lines =
        PointsAlong(BallVertices(), SeparateLineSegments(), turn, picture.width, picture.height, 4.0);
    EXPECT_GE(ShareLit(picture, lines), 0.9) << "separate lines missing";

    const std::vector<ProjectedVertex> joins = PlacesOnJoinsOnly(picture, turn);
    ASSERT_GT(joins.size(), 100u);
    if (joined)
    {
        EXPECT_GE(ShareLit(picture, joins), 0.85) << "joins missing";
        EXPECT_LT(ShareOfLitPixelsOn(picture, BallVertices(), SeparateLineSegments(), turn), 0.98);
    }
    else
        EXPECT_EQ(ShareLit(picture, joins), 0.0) << "joins drawn";
}

void ExpectPicture(promised::DrawMode drawMode, const Image& picture, int turn)
{
    SCOPED_TRACE(testing::Message() << drawMode << " at " << turn << " degrees");
    switch (drawMode)
    {
    case promised::DrawMode::LineStrip:
        ExpectLinePicture(picture, turn, true);
        break;
    case promised::DrawMode::SeparateLines:
        ExpectLinePicture(picture, turn, false);
        break;
    case promised::DrawMode::Points:
        ExpectPointsOnTheirPixels(picture, turn);
        break;
    case promised::DrawMode::Quads:
        ExpectNearestQuads(picture, turn);
    }
}

class EachSpace : public DrawModeKeysTest, public testing::WithParamInterface<Pace>
{
};

TEST_P(EachSpace, ShowsTheNextModeAndTheFourthTheLineStripAgain)
{
    Start(true, OptionsForPace(GetParam()));
    ASSERT_TRUE(PollUntil([&] { return client->HasKeyboardFocus(window); }));
    for (int presses = 0; presses <= promised::DRAW_MODE_CYCLE_LENGTH; ++presses)
    {
        SCOPED_TRACE(testing::Message() << presses << " presses");
        if (presses > 0)
            client->PressKey("space");
        const std::optional<PictureFit> fit = WaitForMode(promised::DrawModeAfterPresses(presses), picture);
        ASSERT_TRUE(fit);
        ExpectPicture(fit->drawMode, picture, fit->turn);
    }
}

INSTANTIATE_TEST_SUITE_P(Pace, EachSpace, testing::Values(Pace::Full, Pace::FramesSlowerThanTheRedrawInterval),
                         [](const testing::TestParamInfo<Pace>& info) { return PaceName(info.param); });

TEST_F(DrawModeKeysTest, AfterAStormOfRandomKeysTheModeIsTheNumberOfSpacesModuloFour)
{
    Start(true);
    ASSERT_TRUE(PollUntil([&] { return client->HasKeyboardFocus(window); }));
    ASSERT_TRUE(WaitForMode(promised::DrawModeAfterPresses(0), picture));

    // 1200 presses with their modifiers are about 4000 key events.
    int spaces = 0;
    for (const Chord& chord : KeyStorm(20240603, 1200))
    {
        client->PressKey(chord.key, chord.modifiers);
        spaces += chord.key == "space";
    }
    EXPECT_TRUE(program->IsRunning());
    EXPECT_TRUE(client->HasKeyboardFocus(window));

    // The server has handed every key to the program (PressKey waits for
    // that), but the program may still be working through them, passing
    // through every mode on the way. So the mode counts once it holds while
    // the ball turns on by a good stretch.
    const promised::DrawMode expected = promised::DrawModeAfterPresses(spaces);
    std::optional<PictureFit> fit;
    int heldSince = -1; // the turn at which the expected mode last appeared
    const bool held = PollUntil(
        [&] {
            fit = IdentifyPicture(Canvas(), BallVertices());
            if (!fit || fit->drawMode != expected)
                heldSince = -1;
            else if (heldSince < 0)
                heldSince = fit->turn;
            else if (const int turnedOn = (fit->turn - heldSince + 360) % 360; turnedOn >= 30 && turnedOn < 180)
                return true;
            return false;
        },
        std::chrono::seconds(30));
    EXPECT_TRUE(held) << "expected the " << expected << " after " << spaces << " spaces, the canvas shows "
                      << WhatItShows(fit);
    EXPECT_TRUE(program->IsRunning());
}

} // namespace
