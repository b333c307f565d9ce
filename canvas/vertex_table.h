#pragma once

#include <array>

// One corner of the ball, in model units on the unit sphere.
struct Vertex
{
    float x;
    float y;
    float z;
};

// 16 outer steps x 16 inner steps x 4 corners.
constexpr int VERTEX_COUNT = 1024;

using VertexTable = std::array<Vertex, VERTEX_COUNT>;

// Writes the ball's corners: entry 64*i + 4*k + c is corner c of the quad of
// outer step i and inner step k.
void FillVertexTable(VertexTable& table);
