#include "sphere_app.h"

#ifdef __WXGTK__

#include <gdk/gdk.h>

wxIMPLEMENT_APP_NO_MAIN(SphereApp);

// The program takes no options. The toolkit sees the program's name alone, so
// that not even GTK's own options (--display, --g-fatal-warnings, ...) apply.
int main()
{
#if !wxUSE_GLCANVAS_EGL
    // This wxWidgets' GL canvas is GLX only: on Wayland, go through XWayland.
    gdk_set_allowed_backends("x11");
#endif
    char name[] = "velmora";
    char* arguments[] = {name, nullptr};
    int count = 1;
    return wxEntry(count, arguments);
}

#else

wxIMPLEMENT_APP(SphereApp);

#endif
