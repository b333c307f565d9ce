#pragma once

#include <map>
#include <string>

// The resources an X server holds for one client, counted by type (WINDOW,
// PIXMAP, GC, ...), as its resource extension reports them.
using ResourceCounts = std::map<std::string, unsigned>;

// Counts for the client that created the given window; empty if the server
// does not report them.
ResourceCounts ClientResources(const std::string& display, unsigned long window);
