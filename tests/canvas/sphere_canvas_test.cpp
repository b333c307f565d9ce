/*
 * Renders the canvas a known number of times through a CanvasHost, then asks OpenGL for the state
 * left behind. The queries read the context that is current, so they follow a render. The expected
 * matrix is worked out here from the angle alone.
 */
#include "support/canvas_host.h"
#include "support/promises.h"

#include <GL/gl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

namespace
{

using testing::FloatNear;
using testing::Pointwise;

using Matrix = std::array<float, 16>;

Matrix CurrentMatrix(GLenum which)
{
    Matrix m;
    glGetFloatv(which, m.data());
    return m;
}

// Translation by (0, 0, -2.5) times a turn about x, column-major as OpenGL keeps it.
Matrix ExpectedModelView(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    const auto c = static_cast<float>(std::cos(a));
    const auto s = static_cast<float>(std::sin(a));
    // At 90 degrees c is 0 and s is 1, so the second column becomes (0, 0, 1, 0): the y axis turns
    // onto z.
    return {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, -2.5f, 1};
}

TEST(SphereCanvas, RendersNothingUntilItIsOnScreen)
{
    CanvasHost host(CANVAS_UNDER_OPENBOX, false);
    host.Render(3);
    EXPECT_FALSE(host.Canvas().IsGLInitialised());

    host.Show();
    host.Render();
    EXPECT_TRUE(host.Canvas().IsGLInitialised());
}

TEST(SphereCanvas, HasADoubleBufferedRgbaContextWithADepthBuffer)
{
    CanvasHost host;
    host.Render();

    GLint depthBits = 0, redBits = 0;
    GLboolean doubleBuffered = GL_FALSE, rgba = GL_FALSE;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_RED_BITS, &redBits);
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    glGetBooleanv(GL_RGBA_MODE, &rgba);
    EXPECT_GE(depthBits, 16);
    EXPECT_GT(redBits, 0);
    EXPECT_TRUE(doubleBuffered);
    EXPECT_TRUE(rgba);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST(SphereCanvas, AfterTheNthFrameTheBallIsTurnedNPlusOneDegrees)
{
    // The turn does not depend on the canvas's size; a small one draws its
    // thousand frames faster.
    CanvasHost host(wxSize(32, 32));
    int rendered = 0;
    std::array<Matrix, 360> firstTurn{};
    for (int n : {1, 2, 10, 11, 180, 358, 359, 360, 361, 365, 719, 720, 721, 1085})
    {
        // The listed numbers are running totals and must rise: going from 2 to 10 renders 8 more
        // frames.
        host.Render(n - rendered);
        rendered = n;
        SCOPED_TRACE(testing::Message() << "after frame " << n);

        const Matrix actual = CurrentMatrix(GL_MODELVIEW_MATRIX);
        EXPECT_THAT(actual, Pointwise(FloatNear(1e-6f), ExpectedModelView(promised::TurnAfterFrames(n))));

        // A full turn later the matrix is the very same, bit for bit.
        Matrix& seen = firstTurn[n % 360];
        // An all-zero matrix marks a turn not seen yet; a rendered one has ones on its diagonal
        // ends. Frames 1, 361 and 721 share slot 1, so the later two are compared with the first.
        if (seen == Matrix{})
            seen = actual;
        else
            EXPECT_EQ(0, std::memcmp(seen.data(), actual.data(), sizeof actual));
    }
}

} // namespace
