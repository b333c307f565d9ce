#pragma once

#include "vertex_table.h"

// The ball's OpenGL work, shared by the canvas, the icon maker and the
// benchmark floor, so that all three show the same picture. Both calls act on
// the current context and leave the viewport to the caller.

// Sets up a new context for the ball: the projection, the camera 2.5 units
// in front of the ball's centre with the ball at its first turn, and the
// depth test.
void SetUpBallView();

// Draws one frame of the ball turned by `turnDegrees` about the x axis: the
// projection loaded afresh, colour and depth cleared, then the whole table,
// in index order, as one primitive of the draw mode, each vertex coloured by
// the absolute values of its coordinates. Flushed, not swapped.
void DrawBall(const VertexTable& vertices, int drawMode, int turnDegrees);
