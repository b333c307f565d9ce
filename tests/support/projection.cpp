#include "projection.h"

#include <algorithm>
#include <cmath>

ProjectedVertex Project(const Vertex& vertex, double turnDegrees, int width, int height)
{
    const double angle = turnDegrees * M_PI / 180.0;
    const double y = vertex.y * std::cos(angle) - vertex.z * std::sin(angle);
    const double z = vertex.y * std::sin(angle) + vertex.z * std::cos(angle);
    const double depth = 2.5 - z;

    // The frustum's near plane is 1 away and 1 wide, so x/depth spans -0.5..0.5.
    const double ndcX = 2.0 * vertex.x / depth;
    const double ndcY = 2.0 * y / depth;
    // The view is the square of the canvas's shorter side, centred, an odd
    // pixel to spare going to the right and the top.
    const int side = std::min(width, height);
    const int left = (width - side) / 2;
    const int bottom = (height - side) / 2;
    ProjectedVertex projected;
    projected.column = left + (ndcX + 1.0) / 2.0 * side;
    projected.row = height - bottom - (ndcY + 1.0) / 2.0 * side;
    projected.depth = depth;
    projected.inView = depth >= 1.0 && depth <= 3.0 && std::fabs(ndcX) <= 1.0 && std::fabs(ndcY) <= 1.0;
    return projected;
}
