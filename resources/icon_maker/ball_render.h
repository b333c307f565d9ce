#pragma once

#include "resources/icon_images.h"
#include "rgba_image.h"

// Draws one frame of the ball with the program's own vertex table and drawing
// code, off screen, at the image's size and on an opaque black square.
// Throws std::runtime_error when no offscreen OpenGL context can be had.
RgbaImage RenderBall(const IconImage& image);
