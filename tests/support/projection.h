#pragma once

#include "canvas/vertex_table.h"

// Where a vertex of the ball lands on a canvas of the given size, with the
// ball turned by the given angle about x. This works it out from the view's
// geometry alone: the ball 2.5 units in front of the eye, a square frustum
// from -0.5 to 0.5 at distance 1, the far plane at 3. The view fills the
// largest square the canvas holds, centred.
struct ProjectedVertex
{
    double column; // pixels from the left edge
    double row;    // pixels from the top edge
    double depth;  // distance in front of the eye
    bool inView;
};

ProjectedVertex Project(const Vertex& vertex, double turnDegrees, int width, int height);
