#pragma once
// Echo and reverberation: the room a sound happens in (a dry tunnel, a wet grotto, a hall).

#include "content/sound/signal.h"

namespace sound {

// Repeats of the sound every `delaySeconds`, each `feedback` times the previous; the result
// is `tailSeconds` longer than the input.
Signal echo(const Signal& input, double delaySeconds, double feedback, double mix, double tailSeconds);

// A small Schroeder reverb (parallel combs into series all-passes). `size` 0..1 sets the decay
// time from a small cave to a large hall; `mix` is the level of the reverberant sound.
Signal reverb(const Signal& input, double size, double mix, double tailSeconds);

} // namespace sound
