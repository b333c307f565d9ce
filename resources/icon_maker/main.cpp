// Draws the images of the icon group "VLM" and writes them into the directory
// given: vlm-16.png, vlm-32.png and vlm-48.png. resources/assemble-ico then
// puts them together into vlm.ico.
#include "ball_render.h"
#include "png_file.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// OSMesa keeps the framebuffers of its contexts to the end of the process:
// Mesa's to release, not this tool's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libOSMesa.so\n";
}
#endif

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " OUTPUT_DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];

    // Mesa's reference rasteriser: unlike llvmpipe, its pixels do not depend
    // on the vector units of the processor, so the images come out the same
    // on every machine.
    setenv("GALLIUM_DRIVER", "softpipe", 1);

    try
    {
        for (const IconImage& image : ICON_IMAGES)
            WritePng(directory + "/vlm-" + std::to_string(image.size) + ".png", RenderBall(image), image.depth);
    }
    catch (const std::exception& error)
    {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
