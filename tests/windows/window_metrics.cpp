// Prints, as Windows reckons them, the outer rectangle, the client area's
// size and the DPI of the top-level window with the given title:
//   window_metrics TITLE     prints "X Y WIDTH HEIGHT CLIENT_WIDTH CLIENT_HEIGHT DPI"
// Ends with status 1 when there is no such window. It is aware of each
// monitor's DPI itself. So Windows shows it the window's real pixels rather
// than scaling them for it.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: window_metrics TITLE\n");
        return 2;
    }
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);

    const HWND window = FindWindowA(nullptr, argv[1]);
    RECT outer{};
    RECT client{};
    if (!window || !GetWindowRect(window, &outer) || !GetClientRect(window, &client))
        return 1;
    std::printf("%ld %ld %ld %ld %ld %ld %u\n", outer.left, outer.top, outer.right - outer.left,
                outer.bottom - outer.top, client.right, client.bottom, GetDpiForWindow(window));
    return 0;
}
