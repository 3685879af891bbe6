#pragma once
// Short sound effects made in code: tones and noise bursts mixed onto a mono track, then
// normalised and written as a 16-bit RIFF WAVE.

#include <cstdint>
#include <vector>

namespace artkit {

enum class Waveform { Sine, Triangle, Square, Saw };

struct Voice {
    double start = 0.0;        // seconds into the track
    double length = 0.1;       // seconds
    double fromHz = 440.0;     // the pitch glides exponentially from fromHz to toHz
    double toHz = 440.0;
    Waveform waveform = Waveform::Sine;
    double level = 1.0;        // relative loudness before the track is normalised
    double attack = 0.004;     // seconds to full level
    double decay = 1.0e9;      // seconds for the level to fall to 1/e after the attack
    double vibratoHz = 0.0;    // pitch wobble rate and depth (fraction of the pitch)
    double vibratoDepth = 0.0;
};

class SoundSketch {
public:
    explicit SoundSketch(double seconds, int sampleRate = 44100);

    void add(const Voice& voice);
    // White noise through a one-pole low-pass at `cutoffHz`, with the same envelope rules.
    void addNoise(double start, double length, double level, double decay, double cutoffHz,
                  unsigned seed = 1);
    // A soft echo: the track delayed by `delay` seconds, at `feedback` of its level, added back.
    void addEcho(double delay, double feedback);

    int sampleRate() const { return rate_; }
    const std::vector<double>& track() const { return track_; }
    // 16-bit samples with the loudest peak at `peakDbfs` (for example -3).
    std::vector<std::int16_t> toPcm16(double peakDbfs = -3.0) const;
    // A mono 16-bit RIFF WAVE of the track normalised to `peakDbfs`.
    std::vector<std::uint8_t> toWave(double peakDbfs = -3.0) const;

private:
    double envelope(double t, double length, double attack, double decay) const;

    int rate_;
    std::vector<double> track_;
};

} // namespace artkit
