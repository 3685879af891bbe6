/*
 * Plays a level headless and records its audio. RecordingAudio sits between the engine's play and
 * GameAudio: it forwards every call and stamps music calls and stops with the current frame count.
 * captureReplay feeds the replay's inputs into CavePlay tick by tick, renders the mixer's output
 * for each tick into Capture::samples, and logs the module's order after every tick. The capture
 * ends on a game over or a stop (after adding the title music), on the next level, or when the
 * ticks run out. The output's device is never started, so frames come only from render.
 */
#include "tools/gtcapture/soundcapture.h"

#include "gemtrove/engine/gamekeys.h"
#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/random.h"
#include "gemtrove/gameaudio.h"
#include "platform/soundoutput.h"
#include "worlddata/medialist.h"
#include "worlddata/worldfolder.h"

#include <algorithm>
#include <cmath>

namespace capture {

namespace fs = std::filesystem;

namespace {

// Works out to 485.1 frames per tick at 44100 Hz.
constexpr double kFramesPerTick = kRate * 0.011; // the play timer's 11 ms
constexpr long kTicksAfterReplay = 20'000;       // at most this long to decide the level after the replay
// 150 ticks of 11 ms each, about 1.65 s.
constexpr long kWaitBeforeFire = 150;            // ticks a dead player waits before pressing fire
constexpr int kWorldSamplePlaybacks = 10;
constexpr int kGateSamplePlaybacks = 3;
constexpr std::uint32_t kTitleMusicFlags = 6;

// The game's audio library, noting when the play calls the music and stops. The capture takes
// the frames itself, so the output's device is never started.
class RecordingAudio final : public engine::AudioLibrary {
public:
    RecordingAudio(game::GameAudio& audio, Capture& capture) : audio_(audio), capture_(capture) {}

    bool init(int device, int frequency, std::uint32_t flags) override { return audio_.init(device, frequency, flags); }
    // Left empty so the device stays closed; rendering pulls frames directly through
    // SoundOutput::withMix.
    void start() override {}
    // The stop is noted before it is forwarded, so the event's frame is the first frame rendered
    // after the stop.
    void stop() override {
        note(EventKind::stop);
        audio_.stop();
    }
    void free() override { audio_.free(); }
    engine::AudioHandle sampleLoad(const fs::path& file, int maxPlaybacks, std::uint32_t flags) override {
        return audio_.sampleLoad(file, maxPlaybacks, flags);
    }
    void sampleFree(engine::AudioHandle sample) override { audio_.sampleFree(sample); }
    void samplePlayEx(engine::AudioHandle sample, std::uint32_t start, int frequency, int volume, int pan,
                      bool loop) override {
        audio_.samplePlayEx(sample, start, frequency, volume, pan, loop);
    }
    engine::AudioHandle musicLoad(const fs::path& file, std::uint32_t flags) override {
        return audio_.musicLoad(file, flags);
    }
    void musicPlayEx(engine::AudioHandle music, std::uint32_t position, int flags, bool reset) override {
        // Only the low 16 bits of the position are recorded as the order.
        note(EventKind::musicOrder, static_cast<int>(position & 0xFFFF));
        audio_.musicPlayEx(music, position, flags, reset);
    }
    void musicFree(engine::AudioHandle music) override {
        note(EventKind::musicFree);
        audio_.musicFree(music);
    }
    void setGlobalVolumes(int music, int sample, int stream) override { audio_.setGlobalVolumes(music, sample, stream); }

    // Stamped with the number of frames already rendered. A tick's calls run before that tick is
    // rendered, so this is the index of the first frame the call can affect.
    void note(EventKind kind, int order = 0) { capture_.events.push_back({capture_.frames(), kind, order}); }

private:
    game::GameAudio& audio_;
    Capture& capture_;
};

// The world's sounds in the slots the game gives them: the gate sounds first, then the
// world's sound list in its order.
void loadWorldSounds(const fs::path& gameFolder, const std::string& world, game::GameAudio& audio,
                     engine::AudioSetup& setup) {
    const fs::path worldFolder = worlddata::worldFolder(gameFolder, world);
    // Slots 1 and 2 take the two gate waves from the world folder. The world's sound list starts
    // at slot 3.
    setup.soundTable[1] = {"torzu", audio.sampleLoad(worldFolder / "torzu.wav", kGateSamplePlaybacks,
                                                     game::kGateSampleFlags)};
    setup.soundTable[2] = {"torlauf", audio.sampleLoad(worldFolder / "torlauf.wav", kGateSamplePlaybacks,
                                                       game::kGateSampleFlags)};
    worlddata::SoundList sounds;
    sounds.load(worlddata::mediaFolder(gameFolder, world) / "sounds.dat");
    // Capped at kSoundSlots - 2 entries, so the last slot filled is kSoundSlots. Entries beyond
    // that are not loaded.
    const int count = std::min(sounds.count(), engine::kSoundSlots - 2);
    for (int i = 0; i < count; ++i)
        setup.soundTable[i + 3] = {sounds.entry(i).name, audio.sampleLoadMemory(sounds.entry(i).wave,
                                                                                kWorldSamplePlaybacks,
                                                                                game::kWorldSampleFlags)};
    const fs::path music = worldFolder / "music.dat";
    // With the error code, a path that cannot be checked counts as no music instead of throwing.
    std::error_code ec;
    setup.musicPresent = fs::is_regular_file(music, ec);
    if (setup.musicPresent)
        setup.music = audio.musicLoad(music, game::kWorldMusicFlags);
}

} // namespace

Capture captureReplay(const fs::path& gameFolder, const engine::Replay& replay, const CaptureSettings& settings) {
    Capture capture;
    platform::SoundOutput output;
    game::GameAudio gameAudio(output);
    // capture and gameAudio are declared first because RecordingAudio keeps references to both.
    RecordingAudio audio(gameAudio, capture);
    audio.setGlobalVolumes(settings.musicVolume, settings.soundVolume, -1);

    // Grows samples by two values per frame and lets the mixer write into the new tail. The
    // pointer is taken after the resize, so it points into the grown buffer.
    auto render = [&](long frames) {
        const std::size_t at = capture.samples.size();
        capture.samples.resize(at + static_cast<std::size_t>(frames) * 2);
        output.withMix([&](platform::SoundMix& mix) { mix.render(capture.samples.data() + at, static_cast<int>(frames)); });
    };
    auto moduleOrder = [&] {
        return output.withMix([](platform::SoundMix& mix) { return mix.module() ? mix.module()->order() : -1; });
    };
    // Each tick's end is rounded from the running total, so the frames never drift. Ticks 0 to 3
    // end at 485, 970, 1455 and 1940 and render 485 frames each. Tick 4 ends at lround(2425.5) =
    // 2426 and renders 486.
    auto renderTick = [&] {
        const auto end = static_cast<long>(std::lround((capture.ticks + 1) * kFramesPerTick));
        render(end - capture.frames());
        ++capture.ticks;
        capture.moduleOrders.emplace_back(capture.frames(), moduleOrder());
    };

    engine::AudioSetup setup;
    setup.library = &audio;
    setup.soundOn = settings.sound;
    setup.musicOn = settings.music;
    loadWorldSounds(gameFolder, replay.world, gameAudio, setup);

    engine::Level level;
    engine::Random random(replay.seed);
    // One Random, seeded from the replay, serves both the loading and the play, so both draw from
    // one sequence that starts at the replay's seed.
    engine::loadLevel(level, random, engine::LevelSource{gameFolder, replay.world, replay.level});
    // Set after loading, so the replay's lives (or the --lives override) take effect whatever
    // loading left there.
    level.state.lives = replay.lives;
    engine::CavePlay play(level, random, setup);
    engine::GameKeys keys(play, nullptr);

    // A reference, so each tick sees the state the previous tick left.
    const engine::PlayState& s = level.state;
    long deadSince = -1;
    const long lastTick = static_cast<long>(replay.ticks.size()) + kTicksAfterReplay;
    for (long tick = 0; tick < lastTick; ++tick) {
        engine::TickOutcome outcome = engine::TickOutcome::running;
        // Escape is pressed twice in the same tick, before that tick's play step. The outcomes of
        // these presses are not used.
        if (std::find(settings.giveUpTicks.begin(), settings.giveUpTicks.end(), tick) != settings.giveUpTicks.end()) {
            keys.keyPress(engine::kEscapeKey);
            keys.keyPress(engine::kEscapeKey);
        }
        // On the stop tick, the key press's outcome replaces the play step, so that tick's replay
        // input and the timer step are skipped.
        if (settings.stopTick && *settings.stopTick == tick) {
            outcome = keys.keyPress('s');
        } else {
            // Past the end of the replay the input is empty, which lets the level run on for up to
            // kTicksAfterReplay ticks.
            engine::InputState input = tick < static_cast<long>(replay.ticks.size()) ? replay.ticks[tick]
                                                                                     : engine::InputState{};
            const bool dead = s.gameState == engine::GameState::death || s.gameState == engine::GameState::timeup;
            // deadSince keeps the first tick of the current death and goes back to -1 as soon as
            // the player is alive again.
            deadSince = dead ? (deadSince < 0 ? tick : deadSince) : -1;
            // While the player is dead, the replay's input is dropped. Only the last field is set,
            // and only once 150 ticks have passed since the death.
            if (dead)
                input = {false, false, false, false, tick - deadSince >= kWaitBeforeFire};
            outcome = play.DXTimerTimer(input);
        }
        capture.outcome = outcome;
        // The loop breaks before renderTick, so this tick renders no tick frames, only
        // titleSeconds of title music (2.0 s is 88200 frames).
        if (outcome == engine::TickOutcome::gameOver || outcome == engine::TickOutcome::stopped) {
            // The title screen follows at once and starts its own music.
            audio.start();
            audio.note(EventKind::titleMusic);
            // Loaded from the game's data folder rather than the world's, and played from position
            // 0. The event list therefore ends with titleMusic followed by a musicOrder of 0.
            const engine::AudioHandle title = audio.musicLoad(gameFolder / "data" / "music.dat", kTitleMusicFlags);
            audio.musicPlayEx(title, 0, -1, false);
            render(static_cast<long>(settings.titleSeconds * kRate));
            break;
        }
        // Also runs on the tick that returns nextLevel, so that tick's audio is kept before the
        // loop ends.
        renderTick();
        if (outcome == engine::TickOutcome::nextLevel)
            break;
    }
    return capture;
}

} // namespace capture
