#include "support/x_server.h"

#include <wx/app.h>
#include <wx/init.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// The canvas tests host real windows in this process, on an X server of
// their own with Mesa's OpenGL.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    XServer server;
    setenv("DISPLAY", server.Display().c_str(), 1);

    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv))
        return 1;
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
