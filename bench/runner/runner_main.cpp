// Runs the program and the floor in alternating rounds under the swap probe,
// on each kind of display asked for, and prints, for each figure, the median
// of each and their ratio.
//
//   velmora_bench_runner --probe LIB [--rounds N] [--seconds S] [--warmup-ms W]
//                        [--display-model M]... PROGRAM FLOOR
//
// A display model is "immediate" (the default: Xvfb's own swap), "vblank:HZ",
// "queued:HZ" or "takes:MS"; see DisplayModel.
#include "figures.h"
#include "run_once.h"

#include "support/display_model.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// What the command line asks for. run.displayModel is not filled here; main sets it on a copy for
// each entry of displayModels.
struct Options
{
    RunSettings run;
    int rounds = 5;
    std::vector<std::string> displayModels;
    std::string program;
    std::string floor;
};

// One line of the summary: name is the key in Figures::numbers, scale converts the printed medians
// only, and target is text that is shown but not compared with the result.
struct Row
{
    const char* name;
    const char* label;
    double scale;
    const char* target;
};

// The names must match those FrameLog::WriteFigures prints; one that no run has shows up as 0. The
// memory figure is scaled from KiB, so 51200 prints as 50.
const Row ROWS[] = {
    {"fps", "presented frames/s", 1.0, ">= 0.95"},
    {"cpu_ms_per_frame", "CPU ms per presented frame", 1.0, "<= 1.15"},
    {"main_thread_cpu_ms_per_frame", "  of which the main thread's", 1.0, ""},
    {"interval_p50_ms", "frame interval p50 (ms)", 1.0, ""},
    {"interval_p99_ms", "frame interval p99 (ms)", 1.0, ""},
    {"first_frame_ms", "start to first frame (ms)", 1.0, "<= 1.50"},
    {"peak_rss_kb", "peak RSS (MiB)", 1.0 / 1024.0, "<= 1.30"},
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i)
    {
        // An option in last place has no value and falls through to the positional arguments, so
        // "--probe LIB PROGRAM FLOOR --rounds" yields three of them and is refused below.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--probe") == 0 && hasValue)
            options.run.probe = argv[++i];
        else if (std::strcmp(argv[i], "--rounds") == 0 && hasValue)
            options.rounds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seconds") == 0 && hasValue)
            options.run.seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--warmup-ms") == 0 && hasValue)
            options.run.warmupMs = std::atol(argv[++i]);
        else if (std::strcmp(argv[i], "--display-model") == 0 && hasValue)
            options.displayModels.emplace_back(argv[++i]);
        else
            positional.emplace_back(argv[i]);
    }
    // The default applies only when no model is named; naming one replaces it.
    if (options.displayModels.empty())
        options.displayModels.emplace_back("immediate");
    // Checked before anything runs, because the probe adds no delay for a model it cannot parse,
    // and the figures would then pass for that model's.
    for (const std::string& model : options.displayModels)
        if (!DisplayModel::Parse(model))
            return false;
    // atoi and atof return 0 for text that is not a number, so "--rounds x" is caught here as
    // well.
    if (positional.size() != 2 || options.run.probe.empty() || options.rounds < 1 || options.run.seconds <= 0.0)
        return false;
    options.program = positional[0];
    options.floor = positional[1];
    return true;
}

void PrintRun(int round, const char* who, const Figures& figures)
{
    // at() throws for a missing name, so this needs figures from a successful run: ReadFigures
    // insists on fps, and the probe writes the other names used here along with it.
    const auto& n = figures.numbers;
    std::printf("round %d %-7s %7.2f fps  %6.3f ms CPU/frame  p50 %6.2f  p99 %6.2f ms  first %7.1f ms  %6.1f MiB  %s\n",
                round, who, n.at("fps"), n.at("cpu_ms_per_frame"), n.at("interval_p50_ms"), n.at("interval_p99_ms"),
                n.at("first_frame_ms"), n.at("peak_rss_kb") / 1024.0, figures.drawable.c_str());
    // Shows each run as it finishes even when the output goes to a pipe or file, where stdout is
    // buffered in blocks.
    std::fflush(stdout);
}

bool Measure(XClient& client, const RunSettings& settings, const std::string& path, const char* who, int round,
             std::vector<Figures>& runs)
{
    Figures figures;
    std::string error;
    // A run is appended only on success. As the caller stops at the first failure, index round - 1
    // means the same round in both vectors, which MedianRatioOf relies on.
    if (!RunOnce(client, path, settings, figures, error))
    {
        std::fprintf(stderr, "round %d: %s %s\n", round, who, error.c_str());
        return false;
    }
    PrintRun(round, who, figures);
    runs.push_back(figures);
    return true;
}

double Ratio(const std::vector<Figures>& program, const std::vector<Figures>& floor, const char* name)
{
    // The ratio of the two medians, printed beside the round-by-round one; 0 stands for a floor
    // without this figure.
    const double base = MedianOf(floor, name);
    return base != 0.0 ? MedianOf(program, name) / base : 0.0;
}

void PrintSummary(const std::vector<Figures>& program, const std::vector<Figures>& floor)
{
    std::printf("\nmedians of %zu rounds            velmora      floor    ratio  round by round  target\n",
                program.size());
    // The ratios take the unscaled figures, since a common factor cancels out.
    for (const Row& row : ROWS)
    {
        std::printf("%-28s %10.3f %10.3f %8.3f  %14.3f  %s\n", row.label, MedianOf(program, row.name) * row.scale,
                    MedianOf(floor, row.name) * row.scale, Ratio(program, floor, row.name),
                    MedianRatioOf(program, floor, row.name), row.target);
    }
    // The floor's own spread shows how much of the program's is the machine's.
    std::printf("p99 / p50 frame interval: velmora %.3f (target <= 1.50), floor %.3f\n",
                MedianOf(program, "interval_p99_ms") / MedianOf(program, "interval_p50_ms"),
                MedianOf(floor, "interval_p99_ms") / MedianOf(floor, "interval_p50_ms"));
    // A different surface size means a different amount of drawing, so the ratios need this
    // warning. front() requires at least one run on each side, which the check on rounds and the
    // stop on failure ensure.
    if (program.front().drawable != floor.front().drawable)
        std::printf("note: the two draw into surfaces of different sizes (%s, %s)\n", program.front().drawable.c_str(),
                    floor.front().drawable.c_str());
}

// The runs on one display model, kept until the closing table; both vectors are in round order.
struct ModelResult
{
    std::string model;
    std::vector<Figures> program;
    std::vector<Figures> floor;
};

// One line a display model: the figures that show whether the program keeps
// up with the floor on it.
void PrintModelTable(const std::vector<ModelResult>& results)
{
    std::printf("\nratios are the medians of the round-by-round ratios\n");
    std::printf("%-11s %21s %23s %19s %19s\n", "display", "fps velmora/floor", "CPU ms velmora/floor",
                "p50 ms vel./floor", "p99 ms vel./floor");
    for (const ModelResult& r : results)
    {
        // Frame rate and CPU time each get both medians and a ratio, the intervals only the
        // medians. The empty string merely pads the gap between the p50 and p99 columns.
        std::printf("%-11s %6.1f %6.1f %6.3f %6.3f %6.3f %8.3f %6.2f %6.2f %5s %6.2f %6.2f\n", r.model.c_str(),
                    MedianOf(r.program, "fps"), MedianOf(r.floor, "fps"), MedianRatioOf(r.program, r.floor, "fps"),
                    MedianOf(r.program, "cpu_ms_per_frame"), MedianOf(r.floor, "cpu_ms_per_frame"),
                    MedianRatioOf(r.program, r.floor, "cpu_ms_per_frame"), MedianOf(r.program, "interval_p50_ms"),
                    MedianOf(r.floor, "interval_p50_ms"), "", MedianOf(r.program, "interval_p99_ms"),
                    MedianOf(r.floor, "interval_p99_ms"));
    }
}

} // namespace

// Returns 2 for bad arguments or no DISPLAY, 1 when a run fails, and 0 otherwise, even if a target
// is missed.
int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr,
                     "usage: %s --probe LIB [--rounds N] [--seconds S] [--warmup-ms W] [--display-model M]... "
                     "PROGRAM FLOOR\n",
                     argv[0]);
        return 2;
    }
    const char* display = std::getenv("DISPLAY");
    if (!display)
    {
        std::fprintf(stderr, "%s: no DISPLAY\n", argv[0]);
        return 2;
    }
    XClient client(display);

    std::vector<ModelResult> results;
    for (const std::string& model : options.displayModels)
    {
        std::printf("\nDisplay: %s\n", model.c_str());
        // Every model gets the same probe, duration and warm-up; only the model name differs.
        RunSettings settings = options.run;
        settings.displayModel = model;
        ModelResult result{model, {}, {}};
        // Each round swaps which goes first, so that neither always runs on
        // a machine just warmed, or just loaded, by the other.
        bool ok = true;
        for (int round = 1; round <= options.rounds && ok; ++round)
        {
            const bool programFirst = round % 2 == 1;
            // && skips the second run of a round when the first fails. Whichever goes first, each
            // result lands in its own vector, so the pairing by round holds.
            ok = programFirst
                     ? Measure(client, settings, options.program, "velmora", round, result.program)
                           && Measure(client, settings, options.floor, "floor", round, result.floor)
                     : Measure(client, settings, options.floor, "floor", round, result.floor)
                           && Measure(client, settings, options.program, "velmora", round, result.program);
        }
        // One failed run ends the whole benchmark; summaries of earlier models are already
        // printed.
        if (!ok)
            return 1;
        PrintSummary(result.program, result.floor);
        // Moved only after the summary has used it, since the vectors are left unspecified by the
        // move.
        results.push_back(std::move(result));
    }
    // With a single model the table would only repeat its summary.
    if (results.size() > 1)
        PrintModelTable(results);
    return 0;
}
