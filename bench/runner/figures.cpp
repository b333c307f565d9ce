#include "figures.h"

#include <algorithm>
#include <fstream>

bool ReadFigures(const std::string& path, Figures& figures)
{
    std::ifstream in(path);
    std::string name;
    while (in >> name)
    {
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
    return figures.numbers.count("fps") > 0;
}

double MedianOf(const std::vector<Figures>& runs, const std::string& name)
{
    std::vector<double> values;
    for (const Figures& run : runs)
    {
        const auto found = run.numbers.find(name);
        if (found != run.numbers.end())
            values.push_back(found->second);
    }
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}
