// gtcapture: plays a level by its replay headless through the game's mixer and music player,
// and reports what the player would hear: clipping, the clicks at stops and switches, how
// long the intro holds before the theme, and the loudness of the music and the effects.

#include "tools/gtcapture/captureanalysis.h"
#include "tools/gtcapture/soundcapture.h"

#include "gemtrove/engine/replay.h"
#include "worlddata/wavefile.h"
#include "worlddata/textfile.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

// Printed for --help and again after every argument error.
constexpr const char* kUsage = R"(usage:
  gtcapture [--game DIR] [--wav FILE] [--music VOLUME] [--sound VOLUME] [--lives N]
            [--give-up TICK]... [--stop TICK] REPLAY

  Plays the replay's level of the game folder DIR (default: the current folder) headless
  through the game's own mixer and prints what it hears. The music and sound volumes are the
  launcher's sliders (defaults 60 and 85). --give-up makes the player give up the life at a
  tick (repeatable; once dead, fire is pressed); --stop presses the stop key at a tick. After
  a game over or a stop the title music follows for two seconds. --lives overrides the lives of
  the replay. --wav writes the whole capture as a 44.1 kHz 16-bit stereo wave.
  Exit status: 0 played, 2 bad arguments or files.
)";

// Counted in frames at the 44.1 kHz rate.
constexpr long kSwitchWindow = 441; // 10 ms after a stop or switch

double seconds(long frame) { return frame / double(capture::kRate); }

const char* eventName(const capture::CaptureEvent& e) {
    switch (e.kind) {
    case capture::EventKind::musicOrder: return "music order";
    case capture::EventKind::stop: return "stop";
    case capture::EventKind::musicFree: return "music freed";
    case capture::EventKind::titleMusic: return "title music";
    }
    // The fallback for a kind that the switch does not name.
    return "?";
}

// Takes three captures of one replay: the full mix, the music alone and the effects alone. Every
// event frame comes from the mix and also indexes the other two. largestStep and loudnessOf clamp
// their ranges, so a frame past the end of a shorter capture only shortens the range.
void report(const capture::Capture& mix, const capture::Capture& music, const capture::Capture& effects) {
    using namespace capture;
    std::printf("%.2f s, %ld ticks\n", seconds(mix.frames()), mix.ticks);
    std::printf("peak %.2f dBFS, full-scale samples %d, flat tops %d\n", dbfs(peakOf(mix.samples)),
                fullScaleSamples(mix.samples), flatTops(mix.samples));

    // Holds the frame of the last jump to order 0 that has not yet been paired with a jump to
    // order 1. It is -1 while none is pending.
    long introAt = -1;
    for (const CaptureEvent& e : mix.events) {
        // The step across the switch itself, and the largest in the 10 ms after and before it.
        const int edge = largestStep(mix.samples, e.frame, e.frame + 1);
        const int after = largestStep(mix.samples, e.frame, e.frame + kSwitchWindow);
        // For an event at frame 300, this window starts at -141, which largestStep raises to frame
        // 1.
        const int before = largestStep(mix.samples, e.frame - kSwitchWindow, e.frame);
        const int musicEdge = largestStep(music.samples, e.frame, e.frame + 1);
        const int musicAfter = largestStep(music.samples, e.frame, e.frame + kSwitchWindow);
        const int musicBefore = largestStep(music.samples, e.frame - kSwitchWindow, e.frame);
        std::printf("%7.3f s %s", seconds(e.frame), eventName(e));
        if (e.kind == EventKind::musicOrder)
            std::printf(" %d", e.order);
        std::printf(": step %d (%.1f dBFS), largest after %d, before %d; music alone %d (%.1f dBFS), after %d, "
                    "before %d\n",
                    edge, dbfs(edge), after, before, musicEdge, dbfs(musicEdge), musicAfter, musicBefore);
        if (e.kind == EventKind::musicOrder && e.order == 0)
            introAt = e.frame;
        // A jump to order 1 while an intro is pending means the play moved on to the theme.
        if (e.kind == EventKind::musicOrder && e.order == 1 && introAt >= 0) {
            // How long the module stayed in the intro, and whether it reached the theme by itself.
            long introEnd = -1, themeBySelf = -1;
            // moduleOrders holds the order after each tick, and only ticks after the intro call
            // and up to the theme call count here. introEnd is the first such tick whose order is
            // not 0, which includes -1 (no module). themeBySelf is the first such tick at order 1.
            for (const auto& [frame, order] : mix.moduleOrders) {
                if (frame <= introAt || frame > e.frame)
                    continue;
                if (order != 0 && introEnd < 0)
                    introEnd = frame;
                if (order == 1 && themeBySelf < 0)
                    themeBySelf = frame;
            }
            std::printf("          the wait for the theme: %.2f s; the intro lasted %s", seconds(e.frame - introAt),
                        introEnd < 0 ? "all of it" : (std::to_string(seconds(introEnd - introAt)).substr(0, 4) + " s").c_str());
            if (themeBySelf >= 0)
                std::printf("; the theme started by itself %.2f s before the jump", seconds(e.frame - themeBySelf));
            // Uses the music-only capture, so effects do not add to the intro's loudness.
            std::printf("\n          loudness: intro %.1f LUFS\n", loudnessOf(music.samples, introAt, e.frame));
            // The theme until the next music call.
            long themeEnd = mix.frames();
            for (const CaptureEvent& next : mix.events)
                if (next.frame > e.frame) {
                    themeEnd = next.frame;
                    break;
                }
            const double themeLoudness = loudnessOf(music.samples, e.frame, themeEnd);
            const double effectsLoudness = loudnessOf(effects.samples, e.frame, themeEnd);
            // The loudest 400 ms window shows short loud effects that the gated average smooths
            // away.
            const double effectsLoudest = loudestMoment(effects.samples, e.frame, themeEnd);
            // The %+ format prints the sign, so a negative difference means the effects are
            // quieter than the theme.
            std::printf("          theme %.1f LUFS, effects %.1f LUFS (%+.1f dB), loudest effects %.1f LUFS (%+.1f dB)\n",
                        themeLoudness, effectsLoudness, effectsLoudness - themeLoudness, effectsLoudest,
                        effectsLoudest - themeLoudness);
            // Clears the pending intro, so a later jump to order 1 without a new intro is not
            // measured against this one.
            introAt = -1;
        }
    }
    std::printf("whole mix %.1f LUFS\n", loudnessOf(mix.samples, 0, mix.frames()));
}

} // namespace

int main(int argc, char** argv) {
    // Set before any capture creates the sound output. The overwrite flag replaces any
    // SDL_AUDIODRIVER already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1); // the capture takes the frames itself: no device wanted
    std::string game = ".";
    std::string wav;
    std::string replayFile;
    // A value of -1 keeps the replay's own lives.
    int lives = -1;
    capture::CaptureSettings settings;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            // Consumes the following argument by advancing i, so the loop skips it. A flag given
            // last on the line throws instead.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc)
                    throw std::invalid_argument(std::string(arg) + " needs a value");
                return argv[++i];
            };
            // Help exits at once with status 0, even when other arguments came before it.
            if (arg == "--help" || arg == "-h") {
                std::fputs(kUsage, stdout);
                return 0;
            } else if (arg == "--game") {
                game = value();
            } else if (arg == "--wav") {
                wav = value();
            } else if (arg == "--music") {
                // std::stoi and std::stol throw std::invalid_argument or std::out_of_range on a
                // bad number. Both reach the catch below, which prints the usage and exits with
                // status 2.
                settings.musicVolume = std::stoi(value());
            } else if (arg == "--sound") {
                settings.soundVolume = std::stoi(value());
            } else if (arg == "--lives") {
                lives = std::stoi(value());
            } else if (arg == "--give-up") {
                settings.giveUpTicks.push_back(std::stol(value()));
            } else if (arg == "--stop") {
                settings.stopTick = std::stol(value());
            } else if (!arg.empty() && arg[0] != '-' && replayFile.empty()) {
                replayFile = arg;
            } else {
                throw std::invalid_argument("unknown argument \"" + std::string(arg) + "\"");
            }
        }
        if (replayFile.empty())
            throw std::invalid_argument("no replay file given");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gtcapture: %s\n%s", error.what(), kUsage);
        return 2;
    }

    // A separate try block, so failures to read the replay, the level or its media print without
    // the usage but still exit with status 2.
    try {
        engine::Replay replay = engine::readReplay(replayFile);
        if (lives >= 0)
            replay.lives = lives;
        // The replay is played three times: once as the full mix, once with the sound volume at 0
        // for the music alone, and once with the music volume at 0 for the effects alone. report
        // measures the second and third captures at the mix's event frames.
        const capture::Capture mix = capture::captureReplay(game, replay, settings);
        capture::CaptureSettings alone = settings;
        alone.soundVolume = 0;
        const capture::Capture music = capture::captureReplay(game, replay, alone);
        alone = settings;
        alone.musicVolume = 0;
        const capture::Capture effects = capture::captureReplay(game, replay, alone);
        std::printf("%s level %s\n", replay.world.c_str(),
                    replay.level ? std::to_string(*replay.level).c_str() : "test");
        report(mix, music, effects);
        if (!wav.empty())
        {
            // Only the full mix is written, as 16-bit stereo at the capture rate.
            const std::vector<std::uint8_t> bytes = worlddata::buildPcm16Wave(mix.samples, capture::kRate, 2);
            worlddata::writeFileAtomically(wav, std::string(bytes.begin(), bytes.end()));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gtcapture: %s\n", error.what());
        return 2;
    }
    return 0;
}
