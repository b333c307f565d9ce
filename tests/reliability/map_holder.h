#pragma once

#include <string>

struct _XDisplay;

// Takes a window manager's place on a display without doing its work: the
// windows that ask to be mapped stay unmapped, so they never show and the
// window system never asks them to paint.
class MapHolder
{
public:
    explicit MapHolder(const std::string& display);
    ~MapHolder();

    MapHolder(const MapHolder&) = delete;
    MapHolder& operator=(const MapHolder&) = delete;

private:
    _XDisplay* m_display;
};
