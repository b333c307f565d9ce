#pragma once

#include "support/x_client.h"

// Whether the window's canvas shows the ball turning: a picture with lit
// pixels, then a different one, within the polling time.
bool IsAnimating(XClient& client, Window window);
