// Micro-benchmarks of the two pieces of the program's own work: one Render
// of the canvas in each draw mode (at the size the program's canvas has
// without a window manager, under whatever OpenGL the display offers), and
// the one-time fill of the vertex table.
#include "canvas/draw_mode.h"
#include "canvas/vertex_table.h"
#include "support/canvas_host.h"
#include "support/toolkit.h"

#include <benchmark/benchmark.h>

#include <cstdio>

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

void RegisterRender(CanvasHost& host, const char* name, int mode)
{
    benchmark::RegisterBenchmark(name, [&host, mode](benchmark::State& state) {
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
    CanvasHost host(wxSize(300, 300));
    if (!host.Canvas().IsShownOnScreen())
    {
        std::fprintf(stderr, "%s: the canvas did not come on screen\n", argv[0]);
        return 1;
    }
    RegisterRender(host, "BM_Render/line_strip", DRAW_LINE_STRIP);
    RegisterRender(host, "BM_Render/lines", DRAW_LINES);
    RegisterRender(host, "BM_Render/points", DRAW_POINTS);
    RegisterRender(host, "BM_Render/quads", DRAW_QUADS);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
