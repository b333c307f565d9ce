#pragma once

#include "x_client.h"

#include <gtest/gtest.h>

// The area windows are centred in: the work area, or the whole screen where
// the window manager publishes none.
Rect CentringArea(XClient& client);

// The main window's outer frame as promised: its size, centred in that area.
Rect PromisedOuterFrame(XClient& client);

// Whether the window's outer frame comes to be the rectangle, place, width
// and height; where it is if not.
testing::AssertionResult OuterFrameComesTo(XClient& client, Window window, const Rect& expected);

// Whether it comes to be the rectangle and is still there at every look for
// a second after: neither the window manager nor the program moves it on a
// moment later.
testing::AssertionResult OuterFrameStaysAt(XClient& client, Window window, const Rect& expected);

// Whether it comes to lie wholly within the area and still lies there at
// every look for a second after.
testing::AssertionResult OuterFrameStaysWithin(XClient& client, Window window, const Rect& area);
