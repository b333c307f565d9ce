#include "ball_picture.h"

#include "reference_render.h"
#include "vertex_fit.h"

#include <cstdlib>
#include <sstream>

namespace
{

// Lines and points are one pixel wide and never antialiased, so every lit
// pixel of a line picture has its centre this close to a drawn segment.
constexpr double LINE_REACH = 1.5;

// Below this many vertices in their colour the picture is no ball at all:
// line pictures show about 800 and points about 700; filled quads, which
// hide the back half of the ball, show 350 to 500.
constexpr int FEWEST_FITTING_VERTICES = 200;

// Shares that allow for a stray pixel while telling one picture from another.
constexpr double ALL = 0.999;
constexpr double MOST = 0.97;

bool CloseColours(const Rgb& a, const Rgb& b)
{
    constexpr int TOLERANCE = 20;
    return std::abs(a.r - b.r) <= TOLERANCE && std::abs(a.g - b.g) <= TOLERANCE && std::abs(a.b - b.b) <= TOLERANCE;
}

} // namespace

const VertexTable& BallVertices()
{
    static const VertexTable table = [] {
        VertexTable filled;
        FillVertexTable(filled);
        return filled;
    }();
    return table;
}

double ShareOfLitPixelsOn(const Image& image, const VertexTable& table, const std::vector<Segment>& segments,
                          int turnDegrees)
{
    const std::vector<bool> near = PixelsNearSegments(table, segments, turnDegrees, image.width, image.height,
                                                      LINE_REACH);
    int lit = 0;
    int litOnSegments = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.IsLit(x, y))
            {
                ++lit;
                litOnSegments += near[static_cast<size_t>(y) * image.width + x];
            }
    return lit == 0 ? 0.0 : static_cast<double>(litOnSegments) / lit;
}

QuadsComparison CompareWithQuads(const Image& image, const VertexTable& table, int turnDegrees)
{
    const ReferencePicture nearest = RenderQuads(table, turnDegrees, image.width, image.height, true);
    const ReferencePicture lastDrawn = RenderQuads(table, turnDegrees, image.width, image.height, false);

    int covered = 0, coveredAndLit = 0, litWhereNothingIs = 0;
    int compared = 0, likeNearest = 0, likeLastDrawn = 0;
    for (int y = 1; y + 1 < image.height; ++y)
        for (int x = 1; x + 1 < image.width; ++x)
        {
            const int quad = nearest.QuadAt(x, y);
            bool wellInside = quad >= 0;
            bool nearAQuad = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    wellInside = wellInside && nearest.QuadAt(x + dx, y + dy) == quad;
                    nearAQuad = nearAQuad || nearest.QuadAt(x + dx, y + dy) >= 0;
                }
            if (quad >= 0)
            {
                ++covered;
                coveredAndLit += image.IsLit(x, y);
            }
            litWhereNothingIs += !nearAQuad && image.IsLit(x, y);
            // At a quad's edge either neighbour is a fair pixel.
            if (wellInside)
            {
                ++compared;
                likeNearest += CloseColours(image.At(x, y), nearest.image.At(x, y));
                likeLastDrawn += CloseColours(image.At(x, y), lastDrawn.image.At(x, y));
            }
        }
    auto share = [](int part, int whole) { return whole == 0 ? 0.0 : static_cast<double>(part) / whole; };
    return {share(coveredAndLit, covered), litWhereNothingIs, share(likeNearest, compared),
            share(likeLastDrawn, compared)};
}

std::optional<PictureFit> IdentifyPicture(const Image& image, const VertexTable& table)
{
    const int turn = BestFittingTurn(image, table);
    if (VerticesInTheirColour(image, table, turn) < FEWEST_FITTING_VERTICES)
        return std::nullopt;

    // Points lie on the segments of both line modes, and separate lines on
    // those of the strip: the narrower picture is tried first.
    if (ShareOfLitPixelsOn(image, table, SinglePoints(), turn) >= ALL)
        return PictureFit{promised::DrawMode::Points, turn};
    if (ShareOfLitPixelsOn(image, table, SeparateLineSegments(), turn) >= ALL)
        return PictureFit{promised::DrawMode::SeparateLines, turn};
    if (ShareOfLitPixelsOn(image, table, LineStripSegments(), turn) >= ALL)
        return PictureFit{promised::DrawMode::LineStrip, turn};
    const QuadsComparison quads = CompareWithQuads(image, table, turn);
    if (quads.coveredAndLit >= MOST && quads.likeNearestQuad >= MOST)
        return PictureFit{promised::DrawMode::Quads, turn};
    return std::nullopt;
}

std::string WhatItShows(const std::optional<PictureFit>& fit)
{
    if (!fit)
        return "no picture of the ball";
    std::ostringstream text;
    text << "the " << fit->drawMode;
    return text.str();
}
