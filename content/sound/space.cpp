/*
 * Gives a mono signal a room. Both effects return the input lengthened by tailSeconds of silence,
 * build a separate wet signal over that length and add it back scaled by mix, so the dry sound
 * keeps its full level and the effect rings out in the tail.
 */
#include "content/sound/space.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {

Signal echo(const Signal& input, double delaySeconds, double feedback, double mix, double tailSeconds) {
    Signal out = input;
    out.resize(input.size() + frameCount(tailSeconds), 0.0f);
    // At least one frame, so each wet sample is always built from an earlier one.
    const std::size_t delay = std::max<std::size_t>(1, frameCount(delaySeconds));
    Signal wet(out.size(), 0.0f);
    for (std::size_t i = delay; i < out.size(); ++i) {
        // Past the end of the input only feedback feeds the line, so each repeat in the tail is
        // feedback times the one before.
        const double dry = i - delay < input.size() ? input[i - delay] : 0.0;
        wet[i] = static_cast<float>(dry + feedback * wet[i - delay]);
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += static_cast<float>(mix * wet[i]);
    return out;
}

Signal reverb(const Signal& input, double size, double mix, double tailSeconds) {
    // Mutually prime delays (in samples at 44.1 kHz) so the echoes do not pile up into a tone.
    constexpr std::array<int, 4> combDelays{1557, 1617, 1491, 1422};
    constexpr std::array<int, 2> allPassDelays{225, 556};
    // size 0 gives comb feedback 0.70, 0.5 gives 0.835 and 1 gives 0.97; values outside 0..1 are
    // clamped to those ends.
    const double feedback = 0.70 + 0.27 * std::clamp(size, 0.0, 1.0);
    const double damping = 0.25;

    Signal out = input;
    out.resize(input.size() + frameCount(tailSeconds), 0.0f);
    Signal wet(out.size(), 0.0f);
    for (int delay : combDelays) {
        Signal line(static_cast<std::size_t>(delay), 0.0f);
        double lowPassState = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double dry = i < input.size() ? input[i] : 0.0;
            const double delayed = line[at];
            // Each pass through a comb is low-passed, so highs die away faster than lows.
            lowPassState = delayed * (1.0 - damping) + lowPassState * damping;
            line[at] = static_cast<float>(dry + lowPassState * feedback);
            wet[i] += static_cast<float>(delayed * 0.25);
            if (++at == line.size())
                at = 0;
        }
    }
    for (int delay : allPassDelays) {
        Signal line(static_cast<std::size_t>(delay), 0.0f);
        std::size_t at = 0;
        for (float& s : wet) {
            const double delayed = line[at];
            const double in = s;
            line[at] = static_cast<float>(in + delayed * 0.5);
            s = static_cast<float>(delayed - in * 0.5);
            if (++at == line.size())
                at = 0;
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += static_cast<float>(mix * wet[i]);
    return out;
}

} // namespace sound
