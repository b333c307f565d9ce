/*
 * Finds the whole-degree turn at which a picture best matches the vertex table. For each turn from
 * 0 to 359 the vertices are projected, and those whose expected colour shows up near their place
 * are counted. The turn with the highest count wins.
 */
#include "vertex_fit.h"

#include "projection.h"

#include <cmath>
#include <cstdlib>

namespace
{

// Lines and quads blend the colours of their ends, so a pixel next to a
// vertex is a few steps off its colour.
constexpr int FIT_TOLERANCE = 12;

// The sign is dropped: -0.5 and 0.5 both give 128.
int Channel(float coordinate)
{
    return static_cast<int>(std::lround(std::fabs(coordinate) * 255.0));
}

} // namespace

Rgb ColourOf(const Vertex& vertex)
{
    return Rgb{Channel(vertex.x), Channel(vertex.y), Channel(vertex.z)};
}

bool ShowsColourNear(const Image& image, double column, double row, const Rgb& colour, int tolerance)
{
    const int centreX = static_cast<int>(std::floor(column));
    const int centreY = static_cast<int>(std::floor(row));
    // Searches three by three pixels, leaving out those beyond the picture.
    for (int y = centreY - 1; y <= centreY + 1; ++y)
        for (int x = centreX - 1; x <= centreX + 1; ++x)
        {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                continue;
            const Rgb& pixel = image.At(x, y);
            if (std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance
                && std::abs(pixel.b - colour.b) <= tolerance)
                return true;
        }
    return false;
}

int VerticesInTheirColour(const Image& image, const VertexTable& table, int turnDegrees)
{
    int count = 0;
    for (const Vertex& vertex : table)
    {
        const ProjectedVertex p = Project(vertex, turnDegrees, image.width, image.height);
        // A vertex out of view adds 0 without a look at the image.
        count += p.inView && ShowsColourNear(image, p.column, p.row, ColourOf(vertex), FIT_TOLERANCE);
    }
    return count;
}

int BestFittingTurn(const Image& image, const VertexTable& table)
{
    int best = 0;
    int bestCount = -1;
    for (int turn = 0; turn < 360; ++turn)
    {
        const int count = VerticesInTheirColour(image, table, turn);
        // Only a higher count replaces the best, so the smallest turn stays on a tie, and 0 is
        // returned when nothing matches.
        if (count > bestCount)
        {
            best = turn;
            bestCount = count;
        }
    }
    return best;
}
