#pragma once
// The sounds of one simulation step. Events queue sounds by base name; each name plays once
// per step with a random numbered variant, panned by the column where it happened relative
// to the camera, and the whole batch is played at the end of the tick that ran the step.

#include "gemtrove/engine/audio.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Random;
class AudioObserver;

constexpr int kSoundSlots = 200;
constexpr int kNoVariant = 999; // play the name as it is
constexpr int kCentred = 999;   // no column: pan 0

// One loaded sample: slot 1 "torzu", slot 2 "torlauf", slots 3.. the world's waves in order.
struct SoundSlot {
    std::string name = "--";
    AudioHandle sample = 0;
};

// What the game window sets up for sound and music; the engine only plays through it.
struct AudioSetup {
    AudioLibrary* library = nullptr; // none: nothing is played
    std::array<SoundSlot, kSoundSlots + 1> soundTable; // slots 1..200; 0 unused
    bool soundOn = true;
    bool stereoOn = true;
    bool musicOn = true;
    bool musicPresent = false; // the world has a music module loaded
    AudioHandle music = 0;
    AudioObserver* observer = nullptr; // tools that trace a game: told what is played
};

// Pan -90..90 for an event `offset` columns right of the camera's column + 10.
int panForOffset(int offset);

class SoundQueue {
public:
    struct Entry {
        std::string baseName; // each base name at most once per step
        std::string playName; // base name plus the chosen variant number
        int variant = 0;      // the chosen variant 1..variants; 0: the name as it is
        int pan = 0;
    };

    SoundQueue();

    // Queues `name` with a random variant 1..variants (kNoVariant: none), panned by `column`
    // relative to `cameraX` when stereo is on (kCentred: pan 0). "nothing" queues nothing.
    // A name already queued in this step keeps its first variant and is centred.
    void queue(std::string_view name, int variants, int column, int cameraX, bool stereoOn,
               Random& random);

    // Plays every queued sound through the sound table (a name without a slot plays
    // nothing), then empties the queue. With sound off only the emptying happens. The
    // observer, if any, hears of every batch, whether sound is on or not.
    void flush(const AudioSetup& audio);

    void clear() { count_ = 0; }
    std::span<const Entry> entries() const { return {entries_.data(), count_}; }

private:
    // Entries are reused from step to step so their texts keep their storage.
    std::vector<Entry> entries_;
    std::size_t count_ = 0;
};

// The music orders of the play sequence.
enum class MusicOrder : std::uint16_t {
    slidIn = 0,    // the cave has slid in ("prestart")
    playerIn = 1,  // the player is in the cave ("ingame")
    lost = 2,      // death or time up
    exitReached = 3,
    gameOver = 4,
};

// Moves the world's module to `order`, row 0, when music is on and present. The observer, if
// any, hears of every order, whether music plays or not.
void playMusicOrder(const AudioSetup& audio, MusicOrder order);

// Told of what the engine hands to the sound output, for tools that trace a game.
class AudioObserver {
public:
    virtual ~AudioObserver() = default;
    virtual void soundsPlayed(std::span<const SoundQueue::Entry> sounds) = 0;
    virtual void musicOrdered(MusicOrder order) = 0;
};

} // namespace engine
