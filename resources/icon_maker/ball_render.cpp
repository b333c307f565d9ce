#include "ball_render.h"

#include "canvas/draw_mode.h"
#include "canvas/sphere_drawing.h"
#include "canvas/vertex_table.h"

#include <GL/osmesa.h>

#include <memory>
#include <stdexcept>

namespace
{

// Separate lines rather than the window's line strip: the strip's 1023
// segments fill a small square solid, the 512 separate ones stay apart.
constexpr int ICON_DRAW_MODE = DRAW_LINES;

// A turn at which the ball shows its coloured lines in all directions.
constexpr int ICON_TURN_DEGREES = 45;

std::vector<std::uint8_t> RenderGrid(int gridSize)
{
    const std::unique_ptr<osmesa_context, decltype(&OSMesaDestroyContext)> context(
        OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 0, nullptr), &OSMesaDestroyContext);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(gridSize) * gridSize * 4);
    if (!context || !OSMesaMakeCurrent(context.get(), pixels.data(), GL_UNSIGNED_BYTE, gridSize, gridSize))
        throw std::runtime_error("no offscreen OpenGL context");
    OSMesaPixelStore(OSMESA_Y_UP, 0);

    glViewport(0, 0, gridSize, gridSize);
    SetUpBallView();
    // The window's black clears to no alpha at all; the icon's square is opaque.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);

    VertexTable vertices;
    FillVertexTable(vertices);
    DrawBall(vertices, ICON_DRAW_MODE, ICON_TURN_DEGREES);
    glFinish();
    return pixels;
}

// Each output pixel is the rounded mean of its factor x factor block.
RgbaImage AverageDown(const std::vector<std::uint8_t>& grid, int size, int factor)
{
    const int gridSize = size * factor;
    const int blockArea = factor * factor;
    RgbaImage image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int channel = 0; channel < 4; ++channel)
            {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += grid[((y * factor + dy) * gridSize + x * factor + dx) * 4 + channel];
                image.pixels[(y * size + x) * 4 + channel] = static_cast<std::uint8_t>((sum + blockArea / 2) / blockArea);
            }
    return image;
}

} // namespace

RgbaImage RenderBall(const IconImage& image)
{
    return AverageDown(RenderGrid(image.size * image.supersampling), image.size, image.supersampling);
}
