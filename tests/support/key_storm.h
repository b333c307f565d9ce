#pragma once

#include <string>
#include <vector>

// One key press: a key, by its X keysym name, with the modifiers held down.
struct Chord
{
    std::string key;
    std::vector<std::string> modifiers;
};

// Presses of random keys, each with a random set of Shift, Control and Alt.
// The same seed gives the same presses. About a quarter of them are the
// space bar.
//
// Left out is whatever would act on the window instead of typing at it:
// - openbox binds its window actions to Alt and Super. Alt+F4 closes,
//   Alt+Escape lowers and unfocuses, Alt+Tab and Alt+space switch windows
//   and open its menu, Ctrl+Alt+arrows change desktop, and Super+D hides
//   every window. It binds Print to a screenshot. So Super and Print never
//   appear, and Alt only comes with a letter or a digit.
// - GTK's Ctrl+Shift+U starts typing a character by its code, and would
//   swallow the keys after it.
std::vector<Chord> KeyStorm(unsigned seed, int count);
