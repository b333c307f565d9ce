// Micro-benchmarks of the two pieces of the program's own work: one Render
// of the canvas in each draw mode (at the size the program's canvas has
// without a window manager, under whatever OpenGL the display offers), and
// the one-time fill of the vertex table.
#include "app/window_constants.h"
#include "canvas/draw_mode.h"
#include "canvas/vertex_table.h"
#include "support/canvas_host.h"
#include "support/toolkit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

void BM_FillVertexTable(benchmark::State& state)
{
    VertexTable table;
    for (auto _ : state)
    {
        FillVertexTable(table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_FillVertexTable);

// BM_Render/line_strip and so on, by the modes' names.
void RegisterRender(CanvasHost& host, const NamedDrawMode& mode)
{
    std::string name = std::string("BM_Render/") + mode.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    benchmark::RegisterBenchmark(name.c_str(), [&host, mode = mode.mode](benchmark::State& state) {
        host.SelectDrawMode(mode);
        for (auto _ : state)
            host.Canvas().Render();
    });
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const Toolkit toolkit;
    if (!toolkit.IsStarted())
    {
        std::fprintf(stderr, "%s: the toolkit did not start; is there a display?\n", argv[0]);
        return 1;
    }
    CanvasHost host(wxSize(WINDOW_SIZE.width, WINDOW_SIZE.height));
    if (!host.Canvas().IsShownOnScreen())
    {
        std::fprintf(stderr, "%s: the canvas did not come on screen\n", argv[0]);
        return 1;
    }
    for (const NamedDrawMode& mode : DRAW_MODES)
        RegisterRender(host, mode);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
