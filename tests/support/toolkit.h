#pragma once

// The GUI toolkit started in a test's or a benchmark's own process, on the
// display that DISPLAY names, without the program's application object: the
// caller makes and shows windows and runs their events as it chooses.
class Toolkit
{
public:
    Toolkit();
    ~Toolkit();

    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    // False when the toolkit could not start, as without a display.
    bool IsStarted() const { return m_started; }

private:
    bool m_started = false;
};
