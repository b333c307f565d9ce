#pragma once

#include "projection.h"

#include <vector>

// A line between two entries of the vertex table.
struct Segment
{
    int from;
    int to;
};

// The line strip joins every entry to the next: 1023 segments.
std::vector<Segment> LineStripSegments();
// Separate lines join entries 0-1, 2-3, and so on: 512 segments.
std::vector<Segment> SeparateLineSegments();
// The strip's segments that separate lines lack: 1-2, 3-4, and so on.
std::vector<Segment> StripJoins();
// Every entry on its own, as a segment of no length: what points draw.
std::vector<Segment> SinglePoints();

double DistanceToSegment(double column, double row, const ProjectedVertex& a, const ProjectedVertex& b);

// Which pixels of a picture have their centre within `reach` pixels of one
// of the segments, projected at the given turn; row by row, top row first.
std::vector<bool> PixelsNearSegments(const VertexTable& table, const std::vector<Segment>& segments,
                                     double turnDegrees, int width, int height, double reach);

// Places on the picture along the segments, about `spacing` pixels apart,
// that are drawn: in view and short of the far plane. Their ends are left
// out, since lines from other vertices meet there.
std::vector<ProjectedVertex> PointsAlong(const VertexTable& table, const std::vector<Segment>& segments,
                                         double turnDegrees, int width, int height, double spacing);
