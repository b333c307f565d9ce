/*
 * Lists which table entries are joined and works out where those joins fall in a picture. The list
 * functions yield index pairs, which PixelsNearSegments and PointsAlong look up in the table and
 * project. The former marks the whole area around the lines, while the latter picks sparse places
 * well inside the view.
 */
#include "segments.h"

#include <algorithm>
#include <cmath>

std::vector<Segment> LineStripSegments()
{
    std::vector<Segment> segments;
    for (int i = 0; i + 1 < VERTEX_COUNT; ++i)
        segments.push_back({i, i + 1});
    return segments;
}

std::vector<Segment> SeparateLineSegments()
{
    std::vector<Segment> segments;
    for (int i = 0; i + 1 < VERTEX_COUNT; i += 2)
        segments.push_back({i, i + 1});
    return segments;
}

// Starts at 1 where SeparateLineSegments starts at 0, so the two lists together make up the strip:
// with 1024 entries, 511 joins and 512 lines give 1023.
std::vector<Segment> StripJoins()
{
    std::vector<Segment> segments;
    for (int i = 1; i + 1 < VERTEX_COUNT; i += 2)
        segments.push_back({i, i + 1});
    return segments;
}

std::vector<Segment> SinglePoints()
{
    std::vector<Segment> segments;
    for (int i = 0; i < VERTEX_COUNT; ++i)
        segments.push_back({i, i});
    return segments;
}

// Projects the point onto the line and clamps to the ends. From (13, 4) to the segment (0, 0)-(10,
// 0), t is 130 / 100, clamped to 1, and the distance is hypot(3, 4) = 5.
double DistanceToSegment(double column, double row, const ProjectedVertex& a, const ProjectedVertex& b)
{
    const double dx = b.column - a.column;
    const double dy = b.row - a.row;
    const double length = dx * dx + dy * dy;
    // Here length is the squared length. A segment of no length, as SinglePoints makes, keeps t at
    // 0 and is measured from its one point.
    double t = length > 0 ? ((column - a.column) * dx + (row - a.row) * dy) / length : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(column - (a.column + t * dx), row - (a.row + t * dy));
}

std::vector<bool> PixelsNearSegments(const VertexTable& table, const std::vector<Segment>& segments,
                                     double turnDegrees, int width, int height, double reach)
{
    std::vector<bool> near(static_cast<size_t>(width) * height, false);
    // The extra pixel makes up for rounding the centre down; the exact distance test follows
    // below.
    const int span = static_cast<int>(std::ceil(reach)) + 1;
    for (const Segment& segment : segments)
    {
        const ProjectedVertex a = Project(table[segment.from], turnDegrees, width, height);
        const ProjectedVertex b = Project(table[segment.to], turnDegrees, width, height);
        // Walk along the segment in half-pixel steps, looking at the pixels around each step.
        const int steps = static_cast<int>(std::ceil(2.0 * std::hypot(b.column - a.column, b.row - a.row))) + 1;
        // Even a single point has one step, so the division by steps is defined.
        for (int step = 0; step <= steps; ++step)
        {
            const double t = static_cast<double>(step) / steps;
            const int centreX = static_cast<int>(std::floor(a.column + t * (b.column - a.column)));
            const int centreY = static_cast<int>(std::floor(a.row + t * (b.row - a.row)));
            for (int y = std::max(0, centreY - span); y <= std::min(height - 1, centreY + span); ++y)
                for (int x = std::max(0, centreX - span); x <= std::min(width - 1, centreX + span); ++x)
                {
                    const size_t i = static_cast<size_t>(y) * width + x;
                    if (!near[i] && DistanceToSegment(x + 0.5, y + 0.5, a, b) <= reach)
                        near[i] = true;
                }
        }
    }
    return near;
}

std::vector<ProjectedVertex> PointsAlong(const VertexTable& table, const std::vector<Segment>& segments,
                                         double turnDegrees, int width, int height, double spacing)
{
    // Short of the far plane at 3 and of the canvas's edges, so that rounding cannot clip them.
    constexpr double FAR_MARGIN = 2.95;
    constexpr double EDGE_MARGIN = 2.0;
    constexpr double END_CLEARANCE = 3.0;

    std::vector<ProjectedVertex> points;
    for (const Segment& segment : segments)
    {
        const Vertex& from = table[segment.from];
        const Vertex& to = table[segment.to];
        const ProjectedVertex a = Project(from, turnDegrees, width, height);
        const ProjectedVertex b = Project(to, turnDegrees, width, height);
        const double length = std::hypot(b.column - a.column, b.row - a.row);
        // Both ends are skipped: 50 pixels at spacing 10 give count 5 and the points 1 to 4. A
        // segment shorter than two spacings gives none.
        const int count = static_cast<int>(length / spacing);
        for (int i = 1; i < count; ++i)
        {
            const float t = static_cast<float>(i) / count;
            // Interpolated in space and projected again, which gives the depth for the far plane
            // test. Equal steps in space need not be equal on the picture.
            const Vertex between{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y),
                                 from.z + t * (to.z - from.z)};
            const ProjectedVertex p = Project(between, turnDegrees, width, height);
            const bool drawn = p.inView && p.depth < FAR_MARGIN && p.column > EDGE_MARGIN
                               && p.column < width - EDGE_MARGIN && p.row > EDGE_MARGIN && p.row < height - EDGE_MARGIN;
            const bool clearOfEnds = std::hypot(p.column - a.column, p.row - a.row) > END_CLEARANCE
                                     && std::hypot(p.column - b.column, p.row - b.row) > END_CLEARANCE;
            if (drawn && clearOfEnds)
                points.push_back(p);
        }
    }
    return points;
}
