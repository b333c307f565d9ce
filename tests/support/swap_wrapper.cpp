/*
 * Passes each buffer swap to AroundSwapBuffers with the next glXSwapBuffers in library search
 * order, looked up once.
 */
#include "swap_wrapper.h"

#include <dlfcn.h>

extern "C" __attribute__((visibility("default"))) void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    static const auto swapBuffers = reinterpret_cast<SwapBuffersFunction>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    AroundSwapBuffers(display, drawable, swapBuffers);
}
