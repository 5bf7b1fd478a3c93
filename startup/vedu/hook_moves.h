// How the arrow keys move the crane's hook, kept apart from the drawing.
// H is the left edge of the load, V its top edge; an arrow moves one of
// them by 20.
#pragma once

#include <string_view>

namespace vedu {

struct HookPosition {
    float H;
    float V;
};

// The hook runs along the jib from 170 to 610 and from just below the jib
// (130) down to just above the ground (450).
constexpr float leftmostH = 170, rightmostH = 610;
constexpr float highestV = 130, lowestV = 450;

// Arrows come from the keyboard as a zero character and the scan code.
constexpr std::string_view upKey{"\0H", 2};
constexpr std::string_view downKey{"\0P", 2};
constexpr std::string_view leftKey{"\0K", 2};
constexpr std::string_view rightKey{"\0M", 2};
constexpr std::string_view escKey{"\x1b", 1};

// Step 3 of a pass: an arrow moves the hook one step; any other key leaves it.
inline void moveByKey(HookPosition& hook, std::string_view key) {
    if (key == upKey) hook.V = hook.V - 20.0;
    if (key == downKey) hook.V = hook.V + 20.0;
    if (key == leftKey) hook.H = hook.H - 20.0;
    if (key == rightKey) hook.H = hook.H + 20.0;
}

// Step 4: pulls a hook that went past a bound back onto it.  Only a move
// past a bound is corrected (the tests are strict); returns how many
// corrections were made, each of which sounds a tone.
inline int pullBackIntoReach(HookPosition& hook) {
    int corrections = 0;
    if (hook.H < leftmostH) { hook.H = leftmostH; ++corrections; }
    if (hook.H > rightmostH) { hook.H = rightmostH; ++corrections; }
    if (hook.V < highestV) { hook.V = highestV; ++corrections; }
    if (hook.V > lowestV) { hook.V = lowestV; ++corrections; }
    return corrections;
}

// The span that CABLES clears before redrawing: twenty pixels either side of
// the load, narrowed at the two ends of the jib so the mast is never touched.
struct EraseSpan {
    float left;
    float right;
};
inline EraseSpan eraseSpan(float x) {
    EraseSpan span{static_cast<float>(x - 20.0), static_cast<float>(x + 40.0)};
    if (x == leftmostH) span.left = x;
    if (x == rightmostH) span.right = static_cast<float>(x + 20.0);
    return span;
}

} // namespace vedu
