#pragma once

#include <GL/glx.h>

// A library preloaded into a program that draws with GLX links this in to
// put its own code around each buffer swap: it defines glXSwapBuffers, which
// the program then calls instead of OpenGL's, and that calls
// AroundSwapBuffers with OpenGL's own to call at the right moment.
using SwapBuffersFunction = void (*)(Display*, GLXDrawable);

void AroundSwapBuffers(Display* display, GLXDrawable drawable, SwapBuffersFunction swapBuffers);
