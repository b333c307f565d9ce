/*
 * Builds a repeatable list of random key chords by drawing a key and its modifiers, then dropping
 * chords that would act on the window. The letters and digits come first in the table of keys, so
 * a drawn index alone tells whether a key is one of them.
 */
#include "key_storm.h"

#include <algorithm>
#include <random>

namespace
{

std::vector<std::string> LettersAndDigits()
{
    std::vector<std::string> keys;
    for (char c = 'a'; c <= 'z'; ++c)
        keys.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c)
        keys.emplace_back(1, c);
    return keys;
}

const std::vector<std::string> OTHER_KEYS = {
    "minus", "equal", "bracketleft", "bracketright", "semicolon", "apostrophe", "grave", "backslash", "comma",
    "period", "slash", "Return", "BackSpace", "Tab", "Escape", "Delete", "Insert", "Home", "End", "Prior", "Next",
    "Left", "Right", "Up", "Down", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

const char* const MODIFIERS[] = {"Shift_L", "Control_L", "Alt_L"};

bool Holds(const Chord& chord, const std::string& modifier)
{
    return std::find(chord.modifiers.begin(), chord.modifiers.end(), modifier) != chord.modifiers.end();
}

// Alt+F4 and Alt+space are dropped while Alt+a is kept. Shift+Control+u is dropped whether or not
// Alt is held as well.
bool ActsOnTheWindow(const Chord& chord, bool letterOrDigit)
{
    const bool unicodeEntry = chord.key == "u" && Holds(chord, "Shift_L") && Holds(chord, "Control_L");
    return (Holds(chord, "Alt_L") && !letterOrDigit) || unicodeEntry;
}

} // namespace

std::vector<Chord> KeyStorm(unsigned seed, int count)
{
    const std::vector<std::string> lettersAndDigits = LettersAndDigits();
    std::vector<std::string> keys = lettersAndDigits;
    keys.insert(keys.end(), OTHER_KEYS.begin(), OTHER_KEYS.end());

    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> anyKey(0, keys.size() - 1);
    std::bernoulli_distribution spaceBar(0.25);
    std::bernoulli_distribution held(0.3);
    std::vector<Chord> storm;
    // Dropped chords do not count, so drawing goes on until enough are kept; a count of zero or
    // less gives an empty list.
    while (static_cast<int>(storm.size()) < count)
    {
        const size_t pick = anyKey(random);
        const bool space = spaceBar(random);
        Chord chord{space ? "space" : keys[pick], {}};
        for (const char* modifier : MODIFIERS)
            if (held(random))
                chord.modifiers.emplace_back(modifier);
        // The index is drawn even when the space bar replaces its key, so it may point at a
        // letter; without the check for space, Alt+space would pass as a letter.
        if (!ActsOnTheWindow(chord, !space && pick < lettersAndDigits.size()))
            storm.push_back(chord);
    }
    return storm;
}
