#include "sphere_app.h"

#ifdef __WXGTK__

wxIMPLEMENT_APP_NO_MAIN(SphereApp);

// The program takes no options. The toolkit sees the program's name alone, so
// that not even GTK's own options (--display, --g-fatal-warnings, ...) apply.
int main()
{
    char name[] = "velmora";
    char* arguments[] = {name, nullptr};
    int count = 1;
    return wxEntry(count, arguments);
}

#else

wxIMPLEMENT_APP(SphereApp);

#endif
