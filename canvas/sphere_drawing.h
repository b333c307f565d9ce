#pragma once

#include "vertex_table.h"

// Sends the whole table, in index order, as one primitive of the given draw
// mode; each vertex is coloured by the absolute values of its coordinates.
void DrawVertices(const VertexTable& vertices, int drawMode);
