// Preloaded into the program, this holds each glXSwapBuffers back for 30 ms,
// three times the program's redraw interval, as a display too slow for the
// program would: every frame then takes longer than a tick.
#include "swap_wrapper.h"

#include <chrono>
#include <thread>

void AroundSwapBuffers(Display* display, GLXDrawable drawable, SwapBuffersFunction swapBuffers)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    swapBuffers(display, drawable);
}
