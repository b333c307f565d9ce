#pragma once

#include "support/ball_picture.h"
#include "support/poll.h"
#include "support/velmora_test.h"

#include "app/window_constants.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>


// The program's main window on a desktop, seen as its user sees it.
class MainWindowTest : public VelmoraTest
{
protected:
    // The outer edge of the window as the user sees it: the frame the window
    // manager says it has put around it, or else the window's ancestor just
    // below the root, which is the window itself where nothing frames it in X.
    Rect OuterFrame()
    {
        const Rect area = client->Geometry(window);
        if (const std::optional<FrameBorders> extents = client->Extents(window))
            return {area.x - extents->left, area.y - extents->top, area.width + extents->left + extents->right,
                    area.height + extents->top + extents->bottom};
        return client->FrameGeometry(window);
    }

    // The area windows are centred in: the work area, or the whole screen
    // where the window manager publishes none.
    Rect WorkArea()
    {
        const Size screen = client->ScreenSize();
        return client->WorkArea().value_or(Rect{0, 0, screen.width, screen.height});
    }

    // A rectangle of the promised outer size, centred in the work area.
    Rect Centred()
    {
        const Rect area = WorkArea();
        return {area.x + (area.width - WINDOW_SIZE.width) / 2, area.y + (area.height - WINDOW_SIZE.height) / 2,
                WINDOW_SIZE.width, WINDOW_SIZE.height};
    }

    // Whether the outer frame comes to be the rectangle; where it is if not.
    testing::AssertionResult OuterFrameComesTo(const Rect& expected)
    {
        Rect outer{};
        if (PollUntil([&] { return (outer = OuterFrame()) == expected; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "outer frame " << Described(outer) << ", not " << Described(expected);
    }

    // Whether the outer frame comes to be the rectangle and is still there
    // at every look for a second after: neither the window manager nor the
    // program moves it on a moment later.
    testing::AssertionResult OuterFrameStaysAt(const Rect& expected)
    {
        if (testing::AssertionResult came = OuterFrameComesTo(expected); !came)
            return came;
        Rect outer{};
        if (HoldsThroughout([&] { return (outer = OuterFrame()) == expected; }, std::chrono::seconds(1)))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "outer frame came to " << Described(expected) << ", then went to "
                                           << Described(outer);
    }

    static std::string Described(const Rect& area)
    {
        return std::to_string(area.width) + "x" + std::to_string(area.height) + " at " + std::to_string(area.x) +
               "," + std::to_string(area.y);
    }

    // Whether the canvas comes to show the ball round, whole and centred,
    // whatever the canvas's shape: a picture the vertex table, projected
    // into the largest square the canvas holds, accounts for.
    testing::AssertionResult ShowsTheRoundBall()
    {
        Image picture;
        if (PollUntil([&] { return IdentifyPicture(picture = Canvas(), BallVertices()).has_value(); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the " << picture.width << "x" << picture.height
                                           << " canvas shows no picture of the ball";
    }
};
