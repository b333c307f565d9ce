#pragma once

#include "icon_images.h"
#include "rgba_image.h"

#include <string>
#include <utility>
#include <vector>

// Writes the images, in the order given, into one Windows icon file. Each is
// stored as a device-independent bitmap of its depth with its AND mask: a
// pixel is masked out where its alpha is below one half. Throws
// std::runtime_error on failure.
void WriteIco(const std::string& path, const std::vector<std::pair<RgbaImage, IconDepth>>& images);
