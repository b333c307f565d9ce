#pragma once

// The ball's turn about the x axis, in whole degrees. The view starts tilted
// by one degree and every rendered frame adds one more. The count is kept
// modulo 360 and the model-view matrix is rebuilt from it each frame, so the
// picture stays exact however long the program runs.
constexpr int INITIAL_TURN_DEGREES = 1;

constexpr int NextTurnDegrees(int degrees)
{
    return (degrees + 1) % 360;
}
