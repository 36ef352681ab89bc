// draw_diagram OUTPUT.jpg: redraws the diagram of the lab-work window.
// The program carries the result as resources/diagram.jpg; the `diagram`
// build target runs this tool to regenerate it.
#include "diagram_picture.h"
#include "jpeg_writer.h"
#include "offscreen_application.h"

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    // Only fonts are needed, never a screen.
    const auto application = StartOffscreenApplication(argv[0], "draw_diagram: Qt's offscreen platform did not start");
    try {
        WriteJpeg(DrawDiagram(), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_diagram: %s\n", e.what());
        return 1;
    }
    return 0;
}
