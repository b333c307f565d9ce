#pragma once

#include "image.h"

#include "canvas/vertex_table.h"

// The colour a vertex is drawn in, (|x|, |y|, |z|) on the 0..255 scale.
Rgb ColourOf(const Vertex& vertex);

// Whether a pixel within one pixel of the given place shows the colour,
// each channel within the tolerance.
bool ShowsColourNear(const Image& image, double column, double row, const Rgb& colour, int tolerance);

// How many of the table's entries show their own colour within one pixel of
// where the projection puts them at the given turn. Every picture of the
// ball shows most of its vertices so: at the ends of its lines, as its
// points, and at the corners of its front quads.
int VerticesInTheirColour(const Image& image, const VertexTable& table, int turnDegrees);

// A running program's turn is unknown to a test: this is the whole-degree
// turn, 0 to 359, at which the most vertices show their own colour.
int BestFittingTurn(const Image& image, const VertexTable& table);
