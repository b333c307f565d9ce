#pragma once

#include "support/x_connection.h"

#include <string>

// Takes a window manager's place on a display without doing its work: the
// windows that ask to be mapped stay unmapped, so they never show and the
// window system never asks them to paint.
class MapHolder
{
public:
    explicit MapHolder(const std::string& display);

private:
    XConnection m_connection;
};
