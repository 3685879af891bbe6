#pragma once
// Sound sources: oscillators with gliding pitch, FM pairs, coloured noise, sparse crackles
// and tuned resonators (struck objects).

#include "content/sound/random.h"
#include "content/sound/signal.h"

#include <span>

namespace sound {

enum class Waveform { Sine, Triangle, Saw, Square, Pulse25 };

// A value that moves from `from` to `to` over a sound's length. Exponential glides sound
// natural for pitch and filter cutoffs; linear ones suit levels.
struct Sweep {
    double from;
    double to;
    bool exponential = true;
    Sweep(double constant) : from(constant), to(constant) {}
    Sweep(double start, double end, bool exp = true) : from(start), to(end), exponential(exp) {}
    double at(double position) const; // position 0..1
};

// Walks a sweep sample by sample over `steps` samples without a pow() per sample.
class SweepWalker {
public:
    SweepWalker(const Sweep& sweep, std::size_t steps);
    double next(); // the current value, then one step on

private:
    double value_;
    double step_;
    bool multiply_;
};

// One waveform at a gliding frequency; `vibratoDepth` in semitones at `vibratoHz`.
Signal oscillator(Waveform shape, Sweep hz, double seconds, double vibratoDepth = 0, double vibratoHz = 6);
// Two-operator FM: a sine carrier whose phase a sine at `ratio` × carrier modulates with `index`.
Signal fm(Sweep carrierHz, double ratio, Sweep index, double seconds);

enum class NoiseColour { White, Pink, Brown };
Signal noise(Rng& rng, double seconds, NoiseColour colour = NoiseColour::White);
// Random short clicks, `perSecond` on average, each `clickSeconds` long with random level.
Signal crackle(Rng& rng, double seconds, double perSecond, double clickSeconds = 0.0015);

// A struck resonant object: decaying sines at `ratios` × `baseHz`, the higher ones weaker and
// shorter, as in bells, bars and plates. `decaySeconds` is the time to fall by 60 dB.
Signal resonator(double baseHz, std::span<const double> ratios, double decaySeconds, double seconds);

} // namespace sound
