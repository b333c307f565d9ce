#include "support/canvas_host.h"
#include "support/promises.h"

#include "canvas/draw_mode.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace
{

// The canvas's draw mode, told by the program's name for it.
promised::DrawMode DrawModeOf(SphereCanvas& canvas)
{
    const std::map<int, promised::DrawMode> byName = {
        {DRAW_LINE_STRIP, promised::DrawMode::LineStrip},
        {DRAW_LINES, promised::DrawMode::SeparateLines},
        {DRAW_POINTS, promised::DrawMode::Points},
        {DRAW_QUADS, promised::DrawMode::Quads},
    };
    return byName.at(canvas.GetDrawMode());
}

// Each space, whatever the modifiers, steps through the promised cycle of
// draw modes.
TEST(DrawModeKeys, OnlyTheSpaceBarAdvancesTheModeOneStepAndCountsAsHandled)
{
    struct Case
    {
        const char* name;
        int keyCode;
        int modifiers;
        bool handled;
    };
    const Case cases[] = {
        {"space", WXK_SPACE, 0, true},
        {"a", 'a', 0, false},
        {"Shift+space", WXK_SPACE, wxMOD_SHIFT, true},
        {"Shift+Z", 'Z', wxMOD_SHIFT, false},
        {"0", '0', 0, false},
        {"9", '9', 0, false},
        {"Ctrl+space", WXK_SPACE, wxMOD_CONTROL, true},
        {"Return", WXK_RETURN, 0, false},
        {"Escape", WXK_ESCAPE, 0, false},
        {"Tab", WXK_TAB, 0, false},
        {"Left", WXK_LEFT, 0, false},
        {"Right", WXK_RIGHT, 0, false},
        {"Up", WXK_UP, 0, false},
        {"Down", WXK_DOWN, 0, false},
        {"Backspace", WXK_BACK, 0, false},
        {"Alt+space is still space", WXK_SPACE, wxMOD_ALT, true},
        {"a repeated space", WXK_SPACE, 0, true},
    };
    CanvasHost host;
    EXPECT_EQ(DrawModeOf(host.Canvas()), promised::DrawModeAfterPresses(0));
    int spaces = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host.SendChar(c.keyCode, c.modifiers), c.handled);
        spaces += c.handled;
        EXPECT_EQ(DrawModeOf(host.Canvas()), promised::DrawModeAfterPresses(spaces));
    }
}

// Switching modes between frames changes neither how far the ball has
// turned nor the picture of a given mode.
TEST(DrawModeKeys, ChangingTheModeLeavesTheTurnAndTheTableAlone)
{
    CanvasHost steady;
    steady.Render(40);
    std::array<float, 16> steadyMatrix;
    glGetFloatv(GL_MODELVIEW_MATRIX, steadyMatrix.data());
    const Image steadyPicture = steady.CaptureScreen();

    CanvasHost switching;
    for (int frame = 0; frame < 40; ++frame)
    {
        switching.SendChar(WXK_SPACE);
        switching.Render();
    }
    // Forty presses are ten full cycles: back at the line strip.
    ASSERT_EQ(DrawModeOf(switching.Canvas()), promised::DrawModeAfterPresses(40));
    std::array<float, 16> switchingMatrix;
    glGetFloatv(GL_MODELVIEW_MATRIX, switchingMatrix.data());
    EXPECT_EQ(switchingMatrix, steadyMatrix);
    EXPECT_TRUE(switching.CaptureScreen().pixels == steadyPicture.pixels);
}

} // namespace
