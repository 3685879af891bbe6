#pragma once
// A tiny world built in code and caves written as strings, for driving the engine in tests.
//
// Legend (one character a cell):
//   ' ' empty        'S' start         'E' exit           'P' player       'x' place holder
//   '#' steel: a block that neither falls nor is round
//   'w' wall: a round block that does not fall
//   '.' earth
//   'o' boulder: falls, round, pushable (heavyness 1)
//   '*' diamond: a pickup that falls and is round
//   'B' bomb: a block that falls and explodes when it lands
//   'T' transformer (switched on by a fall; turns what falls in into its `transform`)
//   'X' enemy (still)     'L' extra life (pickup)     'h' heavy box (heavyness 4)
//   '<' enemy that keeps a wall on its left     '>' enemy that keeps a wall on its right
//       (both explode with radius 1 into diamonds and convert into diamonds)
//   'y' ally        'a' amoeba (encloses into diamonds, overdue into boulders)
//   'g' growing wall (left, right)   '|' growing wall (up, down)   '+' growing wall (all four)
//   's' slime       'u' converter    'R' respawner (spawns boulders)
//   'K' key: a pickup whose `activate` names the respawner
// Boulders turn into diamonds in a transformer. Empty cells, earth and the player are
// destroyable as the loader makes them (the player by explosion types 1 and 3); so are the
// walking enemies and the ally.

#include "gemtrove/engine/audio.h"
#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/caveplay.h"
#include "gemtrove/engine/playhost.h"
#include "gemtrove/engine/random.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace enginetest {

// Records what the engine asks of the audio library, one text a call: "play rock1 pan -10",
// "music 3", "stop", "musicfree".
class RecordingAudio final : public engine::AudioLibrary {
public:
    explicit RecordingAudio(const engine::AudioSetup& setup) : setup_(setup) {}
    std::vector<std::string> calls;

    bool init(int, int, std::uint32_t) override { return true; }
    void start() override { calls.push_back("start"); }
    void stop() override { calls.push_back("stop"); }
    void free() override {}
    engine::AudioHandle sampleLoad(const std::filesystem::path&, int, std::uint32_t) override { return 0; }
    void sampleFree(engine::AudioHandle) override {}
    void samplePlayEx(engine::AudioHandle sample, std::uint32_t, int, int, int pan, bool) override;
    engine::AudioHandle musicLoad(const std::filesystem::path&, std::uint32_t) override { return 0; }
    void musicPlayEx(engine::AudioHandle, std::uint32_t position, int, bool) override;
    void musicFree(engine::AudioHandle) override { calls.push_back("musicfree"); }
    void setGlobalVolumes(int, int, int) override {}

private:
    const engine::AudioSetup& setup_;
};

// Counts what the play tick asks of its window.
struct CountingHost : engine::PlayHost {
    int frames = 0, flashes = 0, restarts = 0, nextLevels = 0, endings = 0, timerStops = 0, timerStarts = 0;
    void drawCave(const engine::Level&) override { ++frames; }
    void stopTimer() override { ++timerStops; }
    void startTimer() override { ++timerStarts; }
    void flashExitOpened() override { ++flashes; }
    void runRestartGates(const engine::Level&) override { ++restarts; }
    void nextLevel() override { ++nextLevels; }
    void endGame() override { ++endings; }
};

class TestGame {
public:
    // The rows of the whole map, border included; speed and finetuning give the pace.
    explicit TestGame(const std::vector<std::string>& rows, int speed = 1, int finetuning = 0,
                      std::uint64_t seed = 7);

    engine::Level& level() { return *level_; }
    engine::PlayState& state() { return level_->state; }
    engine::CavePlay& play() { return *play_; }
    engine::Random& random() { return random_; }
    engine::AudioSetup& audio() { return setup_; }
    RecordingAudio& recorder() { return recorder_; }
    CountingHost& host() { return host_; }

    // The object a legend character stands for; after changing its type or roundness call
    // refresh().
    engine::RuntimeObject& object(char legend);
    static int number(char legend);
    void refresh() { play_->levelLoaded(); }

    // Replaces the cave (and the start grid) with new rows of the same legend.
    void setCave(const std::vector<std::string>& rows);
    std::string cave() const;                 // rows joined by '\n'
    engine::maps& cell(int x, int y) { return level_->cave.at(x, y); }

    // One simulation step with the given input (the tick's other work does not run).
    void step(const engine::InputState& input = {});
    void steps(int n, const engine::InputState& input = {});
    engine::TickOutcome tick(const engine::InputState& input = {});
    void ticks(int n, const engine::InputState& input = {});

    // The sounds queued since the last flush, as "name@pan".
    std::vector<std::string> queuedSounds() const;

private:
    std::unique_ptr<engine::Level> level_;
    engine::Random random_;
    engine::AudioSetup setup_;
    RecordingAudio recorder_{setup_};
    CountingHost host_;
    std::unique_ptr<engine::CavePlay> play_;
};

std::string rows(const std::vector<std::string>& lines);

// Input helpers.
inline engine::InputState none() { return {}; }
inline engine::InputState up(bool fire = false) { return {.up = true, .fire = fire}; }
inline engine::InputState down(bool fire = false) { return {.down = true, .fire = fire}; }
inline engine::InputState left(bool fire = false) { return {.left = true, .fire = fire}; }
inline engine::InputState right(bool fire = false) { return {.right = true, .fire = fire}; }
inline engine::InputState fire() { return {.fire = true}; }

} // namespace enginetest
