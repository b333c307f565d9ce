#include "vertex_table.h"

#include <cmath>

namespace
{

constexpr int STEPS = 16;

// The angles are used as radians exactly as they stand; that is what scatters
// the corners over the ball instead of tiling it.
double OuterAngle(int step)
{
    return 22.5 * std::fmod(step, STEPS);
}

double InnerAngle(int step)
{
    return 90.0 - 11.25 * std::fmod(step, STEPS);
}

// Each coordinate is computed in double precision and rounded once to float.
Vertex PointOnSphere(double beta, double alpha)
{
    return {static_cast<float>(std::cos(beta) * std::cos(alpha)),
            static_cast<float>(std::sin(beta) * std::cos(alpha)),
            static_cast<float>(std::sin(alpha))};
}

} // namespace

void FillVertexTable(VertexTable& table)
{
    for (int i = 0; i < STEPS; ++i)
    {
        const double a = OuterAngle(i);
        const double nextA = OuterAngle(i + 1);
        for (int k = 0; k < STEPS; ++k)
        {
            const double b = InnerAngle(k);
            const double nextB = InnerAngle(k + 1);
            const int n = 64 * i + 4 * k;
            table[n] = PointOnSphere(b, a);
            table[n + 1] = PointOnSphere(b, nextA);
            table[n + 2] = PointOnSphere(nextB, nextA);
            table[n + 3] = PointOnSphere(nextB, a);
        }
    }
}
