#pragma once

#include <map>
#include <string>
#include <vector>

// The figures that the swap probe wrote for one run, by name.
struct Figures
{
    std::map<std::string, double> numbers;
    std::string drawable;
};

// Reads the probe's "name value" lines; false if the file holds no frames.
bool ReadFigures(const std::string& path, Figures& figures);

// The median of one named figure over several runs; runs without it are
// left out, and a figure no run has is 0.
double MedianOf(const std::vector<Figures>& runs, const std::string& name);
