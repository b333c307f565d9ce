// Makes each glXSwapBuffers take 25 ms, two and a half times the program's
// redraw interval, as a slow GPU or a remote display does. So every frame
// outlasts a tick. It is preloaded into the program, or linked into a test
// that hosts the program's window.
#include "display_model.h"
#include "swap_wrapper.h"

#include <thread>

void AroundSwapBuffers(Display* display, GLXDrawable drawable, SwapBuffersFunction swapBuffers)
{
    static DisplayModel slowDisplay = *DisplayModel::Parse("takes:25");
    const DisplayModel::Clock::time_point called = DisplayModel::Clock::now();
    swapBuffers(display, drawable);
    std::this_thread::sleep_until(slowDisplay.SwapReturnsAt(called, DisplayModel::Clock::now()));
}
