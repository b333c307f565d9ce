// Preloaded into the program, this holds each glXSwapBuffers back for 30 ms,
// three times the program's redraw interval, as a display too slow for the
// program would: every frame then takes longer than a tick.
#include <GL/glx.h>
#include <dlfcn.h>

#include <chrono>
#include <thread>

extern "C" __attribute__((visibility("default"))) void glXSwapBuffers(Display* display, GLXDrawable drawable)
{
    using SwapBuffersFunction = void (*)(Display*, GLXDrawable);
    static const auto swapBuffers = reinterpret_cast<SwapBuffersFunction>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    swapBuffers(display, drawable);
}
