/*
 * Builds the stock instrument presets, each a TonalSpec with fixed tone, envelope, volume and
 * panning. basicPalette puts four of them into a Palette's lead, bass, pad and pluck slots. Scores
 * start from basicPalette and override fields, so any value a score leaves alone comes from here.
 */
#include "content/music/scores/scorekit.h"

namespace music::scores {

TonalSpec squareLead() {
    TonalSpec s;
    s.tone = {Tone::Square, 7000, 3500, 0.06};
    s.envelope = {0, 10, 44, 6, 0x240};
    s.volume = 40;
    s.panning = 140;
    // Only squareLead sets vibrato; the other presets leave both vibrato fields as TonalSpec has
    // them.
    s.vibratoDepth = 3;
    s.vibratoRate = 20;
    return s;
}

TonalSpec sawBass() {
    TonalSpec s;
    s.tone = {Tone::Saw, 2400, 650, 0.12};
    s.envelope = {0, 14, 36, 3, 0x500};
    s.volume = 52;
    s.panning = 128;
    return s;
}

TonalSpec chorusPad() {
    TonalSpec s;
    s.tone = {Tone::Saw, 1800, 1800, 0.0, true};
    s.envelope = {10, 12, 50, 16, 0x180};
    s.volume = 18;
    s.panning = 120;
    return s;
}

TonalSpec trianglePluck() {
    TonalSpec s;
    s.tone = {Tone::Triangle, 7000, 1800, 0.08};
    s.envelope = {0, 22, 0, 0, 0x400};
    s.volume = 30;
    s.panning = 96;
    return s;
}

Palette basicPalette() {
    Palette p;
    p.lead = squareLead();
    p.bass = sawBass();
    p.pad = chorusPad();
    p.pluck = trianglePluck();
    return p;
}

} // namespace music::scores
