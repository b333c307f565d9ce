/*
 * Parses the probe's text output into a name-to-number map and condenses several runs into
 * medians. A figure that a run lacks is skipped, not counted as zero. MedianRatioOf() pairs runs
 * by their position in the two vectors, so callers must append them in round order.
 */
#include "figures.h"

#include <algorithm>
#include <fstream>

bool ReadFigures(const std::string& path, Figures& figures)
{
    std::ifstream in(path);
    std::string name;
    while (in >> name)
    {
        // The size is text such as 640x480, which would fail the numeric read below.
        if (name == "drawable")
        {
            in >> figures.drawable;
            continue;
        }
        double value = 0.0;
        if (!(in >> value))
            return false;
        figures.numbers[name] = value;
    }
    // The probe writes fps only when it has steady-state gaps, so its absence marks a run that was
    // too short. A file that cannot be opened ends here too, given an empty map.
    return figures.numbers.count("fps") > 0;
}

namespace
{

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // Four sorted values 1, 2, 4, 8 give middle 2 and (2 + 4) / 2 = 3; three values give the one
    // at index 1.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

const double* Find(const Figures& run, const std::string& name)
{
    const auto found = run.numbers.find(name);
    return found != run.numbers.end() ? &found->second : nullptr;
}

} // namespace

double MedianOf(const std::vector<Figures>& runs, const std::string& name)
{
    std::vector<double> values;
    for (const Figures& run : runs)
        if (const double* value = Find(run, name))
            values.push_back(*value);
    return Median(values);
}

double MedianRatioOf(const std::vector<Figures>& program, const std::vector<Figures>& floor, const std::string& name)
{
    std::vector<double> ratios;
    for (std::size_t round = 0; round < program.size() && round < floor.size(); ++round)
    {
        // Program runs of 50 and 30 against floor runs of 100 and 40 give 0.5 and 0.75, so 0.625,
        // where the ratio of the medians would be 40 / 70 = 0.571.
        const double* mine = Find(program[round], name);
        const double* base = Find(floor[round], name);
        if (mine && base && *base != 0.0)
            ratios.push_back(*mine / *base);
    }
    return Median(ratios);
}
