#pragma once

#include <GL/glx.h>

// Puts a library's own code around each buffer swap of a program that draws
// with GLX. The library, preloaded into the program, links this in. This
// defines glXSwapBuffers, which the program then calls instead of OpenGL's.
// It calls AroundSwapBuffers, handing it OpenGL's own to call at the right
// moment.
using SwapBuffersFunction = void (*)(Display*, GLXDrawable);

void AroundSwapBuffers(Display* display, GLXDrawable drawable, SwapBuffersFunction swapBuffers);
