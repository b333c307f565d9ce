/*
 * The wxWidgets application object, which puts up the main frame at start-up.
 */
#pragma once

#include <wx/app.h>

class SphereApp : public wxApp
{
public:
    ~SphereApp() override = default;

    bool OnInit() override;
};
