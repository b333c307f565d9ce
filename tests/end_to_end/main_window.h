#pragma once

#include "support/ball_picture.h"
#include "support/outer_frame.h"
#include "support/poll.h"
#include "support/velmora_test.h"

#include <ostream>

// The program's main window on a desktop, seen as its user sees it.
class MainWindowTest : public VelmoraTest
{
protected:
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
