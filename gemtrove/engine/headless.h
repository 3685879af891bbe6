#pragma once
// Plays a level of a game folder without a window, as fast as the machine allows: from a
// replay, or from a direction script that it records as a replay.

#include "gemtrove/engine/audio.h"
#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/caveplay.h"
#include "gemtrove/engine/random.h"
#include "gemtrove/engine/replay.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct HeadlessResult {
    GameState state = GameState::aufbau;
    bool exitReached = false;
    bool levelOver = false; // handed to the next level, or the game ended
    int diamonds = 0;
    int diamondsToWin = 0;
    int time = 0;
    int score = 0;
    int lives = 0;
    long ticks = 0;
    std::uint64_t caveHash = 0; // caveHash() of the cave when the result was taken
};

// One level loaded from a game folder, run tick by tick without a window or sound.
class HeadlessGame {
public:
    // Seeds the random generator, then loads the level; throws worlddata::FileError.
    HeadlessGame(const std::filesystem::path& gameFolder, const std::string& world,
                 std::optional<int> level, std::uint64_t seed, int lives);

    TickOutcome tick(const InputState& input);
    // True once the level was handed on or the game ended; no further ticks are played.
    bool over() const { return over_; }
    HeadlessResult result() const;
    Level& level() { return *level_; }
    // Hears of every batch of sounds and every music order from now on (null: none).
    void setAudioObserver(AudioObserver* observer) { audio_.observer = observer; }

private:
    std::unique_ptr<Level> level_;
    Random random_;
    SilentAudio silence_;
    AudioSetup audio_;
    std::unique_ptr<CavePlay> play_;
    long ticks_ = 0;
    bool over_ = false;
};

// Plays the replay's ticks until they run out or the level is over.
HeadlessResult playReplay(const std::filesystem::path& gameFolder, const Replay& replay,
                          std::string* finalCave = nullptr);

// Records a replay from a script of one input per simulation step: no input until the player
// is in the cave, then each script entry for one step (while the player is in play: a script
// ends when the player dies or enters the exit), then no input until the level is
// decided (the exit reached and handed on, time up, or the player dead), at most `maxTicks`.
Replay recordScript(const std::filesystem::path& gameFolder, const std::string& world,
                    std::optional<int> level, std::uint64_t seed, int lives,
                    const std::vector<InputState>& steps, long maxTicks = 200'000);

// A hash (64-bit FNV-1a) of the cave's size and the object number of every cell, row by row:
// equal caves give equal hashes, and a cave that differs in one cell almost surely does not.
std::uint64_t caveHash(const Level& level);

// The cave as text, one character a cell by the object's kind:
// ' ' empty, 'S' start, 'E' exit, '.' earth, 'o' block that falls, '#' block that does not,
// '*' pickup, 'e' enemy, 'y' ally, 'a' amoeba, 'g' growing wall, 's' slime, 't' transformer,
// 'r' respawner, 'u' converter, 'P' player, 'x' exploding cell, '?' anything else.
std::string caveText(const Level& level);

// The outcome as "key: value" lines (without the cave's hash).
std::string describe(const HeadlessResult& result);

} // namespace engine
