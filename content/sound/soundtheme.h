#pragma once
// The sound flavour of each world: the same recipes render every world's sounds, and these
// numbers give them the world's material (earth, ice, water, metal, ...) and room.

#include "content/sound/oscillator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

struct SoundTheme {
    std::string world;        // world folder name; "Bonus" for the shared look of the bonus worlds
    std::uint64_t seed = 1;
    double pitch = 1.0;       // scales every pitched part
    double brightness = 1.0;  // scales filter cutoffs: below 1 darker, above 1 brighter
    double body = 0.6;        // weight of the low thump in impacts
    double grit = 0.6;        // weight of noise (dirt, sand, gravel) in impacts and scrapes
    double ring = 0.2;        // weight of the resonance of struck material
    std::array<double, 4> partials{1.0, 2.76, 5.40, 8.93}; // resonance ratios: the material
    double ringHz = 220;      // base frequency of the resonance
    double ringDecay = 0.15;  // seconds for the resonance to die away
    double crackle = 0;       // tiny clicks per second (ice, embers)
    double bubble = 0;        // watery plops 0..1
    double wobble = 0;        // vibrato depth of tonal sounds, semitones
    double room = 0.1;        // reverb level
    double roomSize = 0.3;    // reverb decay 0..1
    int crushBits = 0;        // 0: clean; else quantise to this many bits (chip flavour)
    Waveform chime = Waveform::Triangle; // tone colour of chimes and jingles
    int root = 72;            // MIDI note the jingles are in
    bool minor = false;       // jingles in a minor rather than a major key
};

// The ten main worlds in playing order, then "Bonus".
const std::vector<SoundTheme>& soundThemes();
// Throws std::out_of_range for an unknown world name.
const SoundTheme& soundTheme(std::string_view world);

} // namespace sound
