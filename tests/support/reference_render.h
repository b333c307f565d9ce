#pragma once

#include "image.h"

#include "canvas/vertex_table.h"

#include <cstddef>
#include <vector>

// The ball as filled quads, rasterised here in plain C++ from the projection
// alone, with or without a depth test. Each pixel also records which quad it
// shows (-1 for none), so that a comparison can keep away from quad edges.
struct ReferencePicture
{
    Image image;
    std::vector<int> quad;

    int QuadAt(int x, int y) const { return quad[static_cast<size_t>(y) * image.width + x]; }
};

ReferencePicture RenderQuads(const VertexTable& vertices, double turnDegrees, int width, int height,
                             bool depthTest);
