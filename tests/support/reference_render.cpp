/*
 * Draws the table's quads into an image in software. Each group of four vertices is projected,
 * split into two triangles and tested pixel by pixel with edge functions. Vertices carry the
 * inverse of their depth and their colour divided by depth, because those quantities vary linearly
 * across the screen; the colour itself is recovered at each pixel.
 */
#include "reference_render.h"

#include "projection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

struct ScreenVertex
{
    double x, y;       // pixel coordinates, y from the top
    double inverseDepth;
    double r, g, b;    // colour divided by depth, for perspective-correct blending
};

ScreenVertex ToScreen(const Vertex& v, double turnDegrees, int width, int height)
{
    const ProjectedVertex p = Project(v, turnDegrees, width, height);
    const double w = 1.0 / p.depth;
    return {p.column, p.row, w, std::fabs(v.x) * w, std::fabs(v.y) * w, std::fabs(v.z) * w};
}

// Twice the signed area of the triangle a, b, (x, y); the sign tells the side of the line. For a
// (0, 0), b (4, 0) and the point (0, 3) it is 4 * 3 = 12.
double Edge(const ScreenVertex& a, const ScreenVertex& b, double x, double y)
{
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

} // namespace

ReferencePicture RenderQuads(const VertexTable& vertices, double turnDegrees, int width, int height,
                             bool depthTest)
{
    ReferencePicture picture;
    picture.image.width = width;
    picture.image.height = height;
    picture.image.pixels.assign(static_cast<size_t>(width) * height, Rgb{0, 0, 0});
    picture.quad.assign(static_cast<size_t>(width) * height, -1);
    // Holds inverse depths, so 0 stands for infinitely far and larger means nearer.
    std::vector<double> nearest(static_cast<size_t>(width) * height, 0.0);

    for (int q = 0; q < VERTEX_COUNT / 4; ++q)
    {
        ScreenVertex corner[4];
        for (int c = 0; c < 4; ++c)
            corner[c] = ToScreen(vertices[4 * q + c], turnDegrees, width, height);

        // Mesa splits a quad into the triangles 0-1-3 and 1-2-3.
        const ScreenVertex* triangles[2][3] = {{&corner[0], &corner[1], &corner[3]},
                                               {&corner[1], &corner[2], &corner[3]}};
        for (const auto& t : triangles)
        {
            const ScreenVertex &a = *t[0], &b = *t[1], &c = *t[2];
            const double area = Edge(a, b, c.x, c.y);
            // A triangle seen edge-on covers nothing, and its area would be a divisor near zero
            // below.
            if (std::fabs(area) < 1e-12)
                continue;
            const int left = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            const int right = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            const int top = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            const int bottom = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                {
                    const double px = x + 0.5, py = y + 0.5;
                    // Dividing by the signed area makes the weights positive inside for either
                    // winding; they add up to 1.
                    const double wa = Edge(b, c, px, py) / area;
                    const double wb = Edge(c, a, px, py) / area;
                    const double wc = Edge(a, b, px, py) / area;
                    if (wa < 0 || wb < 0 || wc < 0)
                        continue;
                    const double inverseDepth = wa * a.inverseDepth + wb * b.inverseDepth + wc * c.inverseDepth;
                    // Beyond the far plane at 3, or behind what is already there.
                    if (inverseDepth < 1.0 / 3.0)
                        continue;
                    const size_t i = static_cast<size_t>(y) * width + x;
                    // On equal depth the earlier quad stays; without the test the later one wins.
                    if (depthTest && inverseDepth <= nearest[i])
                        continue;
                    nearest[i] = inverseDepth;
                    auto channel = [&](double va, double vb, double vc) {
                        // Halfway between depth 1 with value 1 and depth 3 with value 0, the
                        // inverse depth is 2/3 and the result 0.5 / (2/3) = 0.75, not 0.5.
                        const double value = (wa * va + wb * vb + wc * vc) / inverseDepth;
                        return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
                    };
                    picture.image.pixels[i] = Rgb{channel(a.r, b.r, c.r), channel(a.g, b.g, c.g),
                                                  channel(a.b, b.b, c.b)};
                    picture.quad[i] = q;
                }
        }
    }
    return picture;
}
