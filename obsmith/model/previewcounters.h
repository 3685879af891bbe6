#pragma once
// The four animation counters of the preview: each a position (the step shown, from 1) and a
// wait count of ticks before the next step.

#include <array>

namespace obsmith {

struct AnimationCounter {
    int position = 1;
    int wait = 5;

    // One tick of an animation of `steps` pictures, each shown for about `reload` ticks; after
    // the last picture, or when the step count fell below the position, it starts again at 1.
    void step(int steps, int reload) {
        if (position < steps || (wait > 1 && position <= steps)) {
            if (wait > 1) {
                --wait;
            } else {
                ++position;
                wait = reload;
            }
        } else {
            position = 1;
            wait = reload;
        }
    }
};

struct PreviewCounters {
    std::array<AnimationCounter, 4> counters; // counters 1 to 4 at indexes 0 to 3

    AnimationCounter& operator[](int number) { return counters[static_cast<std::size_t>(number - 1)]; }
    const AnimationCounter& operator[](int number) const { return counters[static_cast<std::size_t>(number - 1)]; }

    // Another page was chosen: every animation starts over after a longer first wait.
    void pageChanged() {
        for (AnimationCounter& counter : counters)
            counter = {1, 10};
    }
    // Another effect was chosen on the Sfx page.
    void effectChosen() { (*this)[1] = {1, 5}; }
};

} // namespace obsmith
