// The game's own sounds of the title screen and the ending, the same for every world: the
// "bong" of the panel and the ending picture landing, the menu's "click" and "select".

#include "content/sound/envelope.h"
#include "content/sound/filter.h"
#include "content/sound/oscillator.h"
#include "content/sound/recipes.h"
#include "content/sound/soundkit.h"

namespace sound::recipe {

namespace {

// A warm, neutral flavour for the menus.
const SoundTheme& menuTheme() {
    static const SoundTheme theme = [] {
        SoundTheme t;
        t.world = "Menu";
        t.room = 0.2;
        t.roomSize = 0.5;
        return t;
    }();
    return theme;
}

} // namespace

Signal menuBong(Rng&) {
    // A soft bell: an FM tone whose brightness dies away, over a round low body.
    Signal out = fm(196.0, 1.4, Sweep(3.5, 0.3), 0.9);
    applyPercussive(out, 0.002, 0.9);
    Signal body = oscillator(Waveform::Sine, Sweep(104, 96), 0.5);
    applyPercussive(body, 0.003, 0.45);
    mixInto(out, body, 0.6);
    finishSound(menuTheme(), out, 1.0, 1.1);
    return out;
}

Signal menuClick(Rng& rng) {
    Signal tick = highPass(noise(rng, 0.02), 2500);
    applyPercussive(tick, 0.0005, 0.02);
    Signal blip = oscillator(Waveform::Triangle, Sweep(1800, 1200), 0.05);
    applyPercussive(blip, 0.001, 0.05);
    Signal out;
    mixInto(out, tick, 0.6);
    mixInto(out, blip, 0.8);
    finishSound(menuTheme(), out, 0.3, 0.15);
    return out;
}

Signal menuSelect(Rng&) {
    Signal out = oscillator(Waveform::Triangle, Sweep(660, 990), 0.08);
    mixInto(out, oscillator(Waveform::Sine, Sweep(1320, 1980), 0.08), 0.3);
    applyAdsr(out, {0.004, 0.03, 0.6, 0.03});
    finishSound(menuTheme(), out, 0.3, 0.18);
    return out;
}

} // namespace sound::recipe
