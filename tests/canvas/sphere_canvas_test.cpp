#include "support/canvas_host.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

namespace
{

using Matrix = std::array<float, 16>;

Matrix CurrentMatrix(GLenum which)
{
    Matrix m;
    glGetFloatv(which, m.data());
    return m;
}

// Translation by (0, 0, -2.5) times a turn about x, column-major as OpenGL keeps it.
std::array<double, 16> ExpectedModelView(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return {1, 0, 0, 0, 0, std::cos(a), std::sin(a), 0, 0, -std::sin(a), std::cos(a), 0, 0, 0, -2.5, 1};
}

TEST(SphereCanvas, RendersNothingUntilItIsOnScreen)
{
    CanvasHost host(wxSize(298, 279), false);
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

TEST(SphereCanvas, ProjectionIsExactlyTheFrustumHoweverManyFrames)
{
    // glFrustum(-0.5, 0.5, -0.5, 0.5, 1, 3), every entry exact in float.
    const Matrix frustum = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0};
    CanvasHost host;
    for (int frames : {1, 1, 98, 400})
    {
        host.Render(frames);
        EXPECT_EQ(CurrentMatrix(GL_PROJECTION_MATRIX), frustum);
    }
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST(SphereCanvas, AfterTheNthFrameTheBallIsTurnedNPlusOneDegrees)
{
    CanvasHost host;
    int rendered = 0;
    std::array<Matrix, 360> firstTurn{};
    for (int n : {1, 2, 10, 11, 180, 358, 359, 360, 361, 365, 719, 720, 721, 1085})
    {
        host.Render(n - rendered);
        rendered = n;
        SCOPED_TRACE(testing::Message() << "after frame " << n);

        const Matrix actual = CurrentMatrix(GL_MODELVIEW_MATRIX);
        const auto expected = ExpectedModelView((n + 1) % 360);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-6) << "entry " << i;

        // A full turn later the matrix is the very same, bit for bit.
        Matrix& seen = firstTurn[n % 360];
        if (seen == Matrix{})
            seen = actual;
        else
            EXPECT_EQ(0, std::memcmp(seen.data(), actual.data(), sizeof actual));
    }
}

TEST(SphereCanvas, ViewportCoversTheWholeCanvasAfterItsSizeChanges)
{
    CanvasHost host(wxSize(200, 120));
    host.Render();
    host.Frame().SetClientSize(wxSize(298, 279));
    host.Canvas().SetSize(wxSize(298, 279));
    ProcessEventsUntil([&] { return host.Canvas().GetClientSize() == wxSize(298, 279); });
    host.Render();

    const wxSize drawable = host.Canvas().ToPhys(host.Canvas().GetClientSize());
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], drawable.x);
    EXPECT_EQ(viewport[3], drawable.y);
}

} // namespace
