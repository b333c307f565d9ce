#pragma once

#include "resources/icon_images.h"
#include "rgba_image.h"

// Draws one frame of the ball off screen, with the program's own vertex table
// and drawing code. It draws at the image's size, on an opaque black square.
// Throws std::runtime_error when no offscreen OpenGL context can be had.
RgbaImage RenderBall(const IconImage& image);
