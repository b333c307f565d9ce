#pragma once

#include "resources/icon_images.h"
#include "rgba_image.h"

#include <string>

// Writes the image as an 8-bit PNG file: RGBA for RGBA_32, RGB for RGB_24_MASK.
// The mask of an RGB_24_MASK image is made when the .ico is assembled: on the
// opaque square it hides nothing. Throws std::runtime_error on failure.
void WritePng(const std::string& path, const RgbaImage& image, IconDepth depth);
