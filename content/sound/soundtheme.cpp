#include "content/sound/soundtheme.h"

#include <stdexcept>

namespace sound {

namespace {

std::vector<SoundTheme> makeThemes() {
    std::vector<SoundTheme> themes;
    auto add = [&](const char* world) -> SoundTheme& {
        SoundTheme& t = themes.emplace_back();
        t.world = world;
        t.seed = seedFor(world, 0x5EED);
        return t;
    };

    { // Brown earth, grey boulders: dry, woody thuds in a small cave.
        SoundTheme& t = add("Classic-World");
        t.partials = {1.0, 2.30, 3.90, 5.20};
        t.ringHz = 170, t.ring = 0.15, t.ringDecay = 0.12;
        t.room = 0.12, t.roomSize = 0.3;
        t.chime = Waveform::Triangle, t.root = 72;
    }
    { // Snow and ice: bright glassy ringing and crackles.
        SoundTheme& t = add("Frozen-Times");
        t.pitch = 1.15, t.brightness = 1.5, t.body = 0.4, t.grit = 0.45;
        t.partials = {1.0, 2.32, 4.25, 6.63};
        t.ringHz = 1250, t.ring = 0.45, t.ringDecay = 0.3;
        t.crackle = 110, t.room = 0.22, t.roomSize = 0.55;
        t.chime = Waveform::Sine, t.root = 76, t.minor = true;
    }
    { // Cells and microbes: soft, squelchy, wobbling.
        SoundTheme& t = add("Micro-Cosmos");
        t.pitch = 1.1, t.brightness = 0.85, t.body = 0.5, t.grit = 0.35;
        t.partials = {1.0, 1.50, 2.10, 3.20};
        t.ringHz = 320, t.ring = 0.2, t.ringDecay = 0.12;
        t.bubble = 0.45, t.wobble = 0.9, t.room = 0.15, t.roomSize = 0.35;
        t.chime = Waveform::Triangle, t.root = 74;
    }
    { // Under water: muffled, with plops and bubbles.
        SoundTheme& t = add("SubDives");
        t.pitch = 0.95, t.brightness = 0.55, t.body = 0.6, t.grit = 0.4;
        t.partials = {1.0, 2.00, 3.01, 4.20};
        t.ringHz = 380, t.ring = 0.15, t.ringDecay = 0.2;
        t.bubble = 1.0, t.wobble = 0.5, t.room = 0.3, t.roomSize = 0.6;
        t.chime = Waveform::Sine, t.root = 77;
    }
    { // Dark stone chambers: heavy, dark, echoing.
        SoundTheme& t = add("Doomed-Chambers");
        t.pitch = 0.85, t.brightness = 0.7, t.body = 0.8, t.grit = 0.55;
        t.partials = {1.0, 2.76, 5.40, 8.93};
        t.ringHz = 140, t.ring = 0.25, t.ringDecay = 0.2;
        t.room = 0.45, t.roomSize = 0.8;
        t.chime = Waveform::Pulse25, t.root = 69, t.minor = true;
    }
    { // Crates, chips and robots: metallic clanks.
        SoundTheme& t = add("Tech-World");
        t.pitch = 1.05, t.brightness = 1.2, t.body = 0.45, t.grit = 0.3;
        t.partials = {1.0, 1.59, 2.65, 3.91};
        t.ringHz = 520, t.ring = 0.75, t.ringDecay = 0.3;
        t.room = 0.12, t.roomSize = 0.25;
        t.chime = Waveform::Square, t.root = 79;
    }
    { // Graves and ghosts: hollow, wobbling, in a large crypt.
        SoundTheme& t = add("Scary-Undergrounds");
        t.pitch = 0.8, t.brightness = 0.6, t.body = 0.7, t.grit = 0.5;
        t.partials = {1.0, 2.76, 5.40, 8.93};
        t.ringHz = 190, t.ring = 0.3, t.ringDecay = 0.35;
        t.wobble = 0.7, t.room = 0.55, t.roomSize = 0.9;
        t.chime = Waveform::Sine, t.root = 71, t.minor = true;
    }
    { // Hull plates and asteroids: hollow metal thunks and zaps.
        SoundTheme& t = add("AllYourSpaceBase");
        t.pitch = 1.0, t.brightness = 1.1, t.body = 0.55, t.grit = 0.35;
        t.partials = {1.0, 1.47, 2.09, 2.56};
        t.ringHz = 330, t.ring = 0.6, t.ringDecay = 0.4;
        t.room = 0.25, t.roomSize = 0.5;
        t.chime = Waveform::Saw, t.root = 78, t.minor = true;
    }
    { // Basalt and lava: deep rumbles with sizzling embers.
        SoundTheme& t = add("Volcano-Grounds");
        t.pitch = 0.8, t.brightness = 0.75, t.body = 0.95, t.grit = 0.8;
        t.partials = {1.0, 2.40, 4.10, 6.70};
        t.ringHz = 110, t.ring = 0.15, t.ringDecay = 0.15;
        t.crackle = 150, t.room = 0.2, t.roomSize = 0.45;
        t.chime = Waveform::Saw, t.root = 74, t.minor = true;
    }
    { // Marble and gold: clean stone clicks, golden chimes, a bright hall.
        SoundTheme& t = add("MasterCaves");
        t.pitch = 1.05, t.brightness = 1.25, t.body = 0.5, t.grit = 0.4;
        t.partials = {1.0, 2.76, 5.40, 8.93};
        t.ringHz = 880, t.ring = 0.5, t.ringDecay = 0.28;
        t.room = 0.35, t.roomSize = 0.7;
        t.chime = Waveform::Triangle, t.root = 75;
    }
    { // The bonus worlds: retro chip sounds, a look of their own.
        SoundTheme& t = add("Bonus");
        t.pitch = 1.0, t.brightness = 1.1, t.body = 0.55, t.grit = 0.5;
        t.partials = {1.0, 2.0, 3.0, 4.0};
        t.ringHz = 440, t.ring = 0.3, t.ringDecay = 0.12;
        t.room = 0.05, t.roomSize = 0.2, t.crushBits = 5;
        t.chime = Waveform::Square, t.root = 72;
    }
    return themes;
}

} // namespace

const std::vector<SoundTheme>& soundThemes() {
    static const std::vector<SoundTheme> themes = makeThemes();
    return themes;
}

const SoundTheme& soundTheme(std::string_view world) {
    for (const SoundTheme& theme : soundThemes())
        if (theme.world == world)
            return theme;
    throw std::out_of_range("no sound theme for world \"" + std::string(world) + "\"");
}

} // namespace sound
