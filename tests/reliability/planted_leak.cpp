// Built only with the sanitizers: the canvas hosted as the tests host it,
// and its OpenGL context lost, as the program would lose it if the canvas
// never deleted its context. The leak check must report this through its
// suppressions.
#include "support/canvas_host.h"
#include "support/toolkit.h"

int main()
{
    const Toolkit toolkit;
    if (!toolkit.IsStarted())
        return 1;
    CanvasHost host;
    host.Render();
    static_cast<void>(new wxGLContext(&host.Canvas()));
    return 0;
}
