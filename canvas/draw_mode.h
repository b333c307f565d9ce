#pragma once

// How the ball's vertices are drawn; the space bar steps through the modes
// in the order of DRAW_MODES and wraps back to the first.
enum DrawMode
{
    DRAW_LINE_STRIP,
    DRAW_LINES,
    DRAW_POINTS,
    DRAW_QUADS,
};

struct NamedDrawMode
{
    DrawMode mode;
    // For people: in messages and the benchmarks' reports.
    const char* name;
};

constexpr NamedDrawMode DRAW_MODES[] = {
    {DRAW_LINE_STRIP, "line strip"},
    {DRAW_LINES, "separate lines"},
    {DRAW_POINTS, "points"},
    {DRAW_QUADS, "quads"},
};

constexpr int DRAW_MODE_COUNT = static_cast<int>(sizeof DRAW_MODES / sizeof DRAW_MODES[0]);

// Each entry of DRAW_MODES sits at its mode's value: DrawModeName looks a
// mode up by its value, and the space bar, stepping from value to value,
// goes through the table in order.
constexpr bool EachDrawModeAtItsOwnIndex()
{
    for (int i = 0; i < DRAW_MODE_COUNT; ++i)
        if (DRAW_MODES[i].mode != i)
            return false;
    return true;
}
static_assert(EachDrawModeAtItsOwnIndex(), "DRAW_MODES lists the modes in the order of the enumeration");

constexpr int NextDrawMode(int mode)
{
    return (mode + 1) % DRAW_MODE_COUNT;
}

constexpr const char* DrawModeName(int mode)
{
    return DRAW_MODES[mode].name;
}
