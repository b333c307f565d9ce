#pragma once

#include "x_client.h"

// Checks a window as the window manager reads it: it asks for its own size
// as both its least and its greatest, and may be closed and minimised but
// neither resized nor maximised.
void ExpectFixedSizeWithoutResizeOrMaximise(XClient& client, Window window);
