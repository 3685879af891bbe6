// The game's sound as the player hears it: a busy level of every main world played by its
// replay through the game's own mixer and music player into memory. Nothing reaches full
// scale, no stop or music switch makes a step, the theme starts once per level start (on the
// game's jump, after the intro has held), and the effects sit a little above the music.

#include "content/music/worldmusic.h"
#include "gemtrove/engine/replay.h"
#include "tools/gtcapture/captureanalysis.h"
#include "tools/gtcapture/soundcapture.h"
#include "worlddata/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using capture::Capture;
using capture::CaptureEvent;
using capture::EventKind;

const fs::path kLevels = fs::path(GT_CONTENT_SOURCES) / "levels";
const fs::path kGame = GT_CONTENT_GAME;

// Level 4 is where every main world first combines its ideas in a large cave; it kept its
// number when the worlds grew to ten levels, so the test stays the same when levels are added.
constexpr int kBusyLevel = 4;
// A step across a stop or switch may be as large as the music's own steps in the 10 ms
// before it, and never larger than this when the music was quiet: 1/64 of full scale.
constexpr int kQuietStep = 512;
constexpr long kJustBefore = 441;

engine::Replay busyLevel(const std::string& world) {
    return engine::readReplay(kLevels / world / (worlddata::levelBaseName(kBusyLevel) + ".replay"));
}

void expectNoClickAtSwitches(const Capture& music, const std::string& where) {
    for (const CaptureEvent& e : music.events) {
        const int step = capture::largestStep(music.samples, e.frame, e.frame + 1);
        const int before = capture::largestStep(music.samples, e.frame - kJustBefore, e.frame);
        EXPECT_LE(step, std::max(kQuietStep, before)) << where << ": a step at " << e.frame / 44100.0 << " s";
    }
}

// Between each call to the intro and the call to the theme the module stays in the intro
// and its hold, and it is still sounding when the theme comes.
void expectOneThemeStartPerLevelStart(const Capture& music, const std::string& where) {
    int levelStarts = 0;
    for (std::size_t i = 0; i < music.events.size(); ++i) {
        const CaptureEvent& intro = music.events[i];
        if (intro.kind == EventKind::titleMusic)
            break; // the game has ended; the title's module follows
        if (intro.kind != EventKind::musicOrder || intro.order != 0)
            continue;
        ++levelStarts;
        const auto theme = std::find_if(music.events.begin() + static_cast<long>(i), music.events.end(),
                                        [](const CaptureEvent& e) { return e.kind == EventKind::musicOrder && e.order == 1; });
        ASSERT_NE(theme, music.events.end()) << where << ": no theme after the level start";
        for (const auto& [frame, order] : music.moduleOrders) {
            if (frame > intro.frame && frame <= theme->frame) {
                EXPECT_NE(order, 1) << where << ": the theme started by itself at " << frame / 44100.0 << " s";
            }
        }
        EXPECT_GT(capture::peakOf(std::span(music.samples).subspan(static_cast<std::size_t>(theme->frame - 22050) * 2,
                                                                   44100)),
                  1000)
            << where << ": the intro has gone quiet before the theme";
    }
    EXPECT_GE(levelStarts, 1) << where;
}

TEST(SoundCapture, BusyLevelsOfEveryWorldPlayCleanly) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const std::string& world : music::musicWorlds()) {
        const std::string where = world + " level " + std::to_string(kBusyLevel);
        const engine::Replay replay = busyLevel(world);
        const Capture mix = capture::captureReplay(kGame, replay);
        EXPECT_EQ(mix.outcome, engine::TickOutcome::nextLevel) << where;
        EXPECT_EQ(capture::fullScaleSamples(mix.samples), 0) << where;

        capture::CaptureSettings alone;
        alone.sound = false;
        const Capture music = capture::captureReplay(kGame, replay, alone);
        expectNoClickAtSwitches(music, where);
        expectOneThemeStartPerLevelStart(music, where);

        // The effects while the theme plays: a few dB above it, as loud as it at least.
        alone = {};
        alone.musicVolume = 0;
        const Capture effects = capture::captureReplay(kGame, replay, alone);
        const auto theme = std::find_if(music.events.begin(), music.events.end(), [](const CaptureEvent& e) {
            return e.kind == EventKind::musicOrder && e.order == 1;
        });
        ASSERT_NE(theme, music.events.end()) << where;
        const long themeEnd = std::next(theme) == music.events.end() ? music.frames() : std::next(theme)->frame;
        const double above = capture::loudnessOf(effects.samples, theme->frame, themeEnd) -
                             capture::loudnessOf(music.samples, theme->frame, themeEnd);
        EXPECT_GE(above, 0.0) << where;
        EXPECT_LE(above, 7.0) << where;
    }
}

TEST(SoundCapture, DeathsGameOverAndTheStopKeyEndTheMusicWithoutAClick) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const engine::Replay replay = busyLevel("Classic-World");
    // One life: given up twice, the level starts again and then the game is over; the title
    // music follows the stop. Then the stop key in the middle of the theme.
    capture::CaptureSettings gameOver;
    gameOver.giveUpTicks = {1000, 2200};
    engine::Replay oneLife = replay;
    oneLife.lives = 1;
    capture::CaptureSettings stopKey;
    stopKey.stopTick = 1500;
    for (const auto& [what, settings, played] : {std::tuple{"game over", gameOver, oneLife},
                                                 std::tuple{"stop key", stopKey, replay}}) {
        const Capture mix = capture::captureReplay(kGame, played, settings);
        EXPECT_EQ(capture::fullScaleSamples(mix.samples), 0) << what;
        capture::CaptureSettings alone = settings;
        alone.sound = false;
        const Capture music = capture::captureReplay(kGame, played, alone);
        const bool stopped = std::any_of(music.events.begin(), music.events.end(),
                                         [](const CaptureEvent& e) { return e.kind == EventKind::stop; });
        EXPECT_TRUE(stopped) << what;
        expectNoClickAtSwitches(music, what);
        expectOneThemeStartPerLevelStart(music, what);
    }
}

} // namespace
