#pragma once

#include "x_client.h"

#include <chrono>

// The program's main window as a test sees it, whichever build of the
// program runs: the Linux one or velmora.exe under Wine.

// Waits for a window titled "Velmora" to be on screen and puts it in
// `window`; fails the test, fatally, if none comes within the timeout.
// Called through ASSERT_NO_FATAL_FAILURE.
void WaitForMainWindow(XClient& client, Window& window,
                       std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The canvas area of the main window.
Image CaptureCanvas(XClient& client, Window window);

// Whether the window's canvas shows the ball turning: a picture with lit
// pixels, then a different one, within the polling time.
bool IsAnimating(XClient& client, Window window);
