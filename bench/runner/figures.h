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

// The median, over the rounds, of one figure of the program divided by the
// same figure of the floor in that round. The two run back to back in each
// round, so that this ratio follows the machine's speed, which drifts from
// round to round, better than the ratio of the two medians does.
double MedianRatioOf(const std::vector<Figures>& program, const std::vector<Figures>& floor, const std::string& name);
