#pragma once

#include "x_connection.h"

#include <string>
#include <vector>

using Window = unsigned long;

// Every value that clients give a property of one window from now on. The
// values are taken from the clients' requests to the X server, through its
// RECORD extension. A value read from the window when a change is noticed
// may already be a later one. A program can answer a window manager's change
// before a test looks: the program takes away a maximised state the moment
// it is set. The values are of 32-bit items, such as atoms; a property
// deleted counts as empty.
class PropertyRecording
{
public:
    PropertyRecording(const std::string& display, Window window, const std::string& property);
    ~PropertyRecording();

    PropertyRecording(const PropertyRecording&) = delete;
    PropertyRecording& operator=(const PropertyRecording&) = delete;

    // The value the property had when the recording started, then each one
    // given since, in the order the X server took them.
    std::vector<std::vector<unsigned long>> Values();

private:
    // What the X server sends on the recording's connection: that the
    // recording has started or ended, or a request as its client sent it.
    friend struct RecordedData;
    void Take(int category, bool clientSwapped, const unsigned char* request);

    // RECORD sends what it records on a connection of its own.
    XConnection m_control;
    XConnection m_data;
    unsigned long m_context = 0;
    const Window m_window;
    const unsigned long m_property;
    bool m_started = false;
    bool m_ended = false;
    std::vector<std::vector<unsigned long>> m_values;
};
