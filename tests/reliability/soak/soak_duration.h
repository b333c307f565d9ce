#pragma once

#include <chrono>

// How long the program animates in the soak, warm-up included: --seconds on
// the command line.
std::chrono::seconds SoakDuration();
