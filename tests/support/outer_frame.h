#pragma once

#include "x_client.h"

#include <gtest/gtest.h>

// The outer edge of a window as its user sees it: the frame the window
// manager says it has put around it, or else the window's ancestor just
// below the root, which is the window itself where nothing frames it in X.
Rect OuterFrame(XClient& client, Window window);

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
