#pragma once
// What every behaviour of a simulation step works with: the level, the one source of
// randomness, the sound queue and the audio setup, this tick's input, and the per-object
// classes of the level.

#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/input.h"
#include "gemtrove/engine/objectkind.h"
#include "gemtrove/engine/soundqueue.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Random;

struct CaveContext {
    CaveContext(Level& level, Random& random, SoundQueue& sounds, AudioSetup& audio);

    Level& level;
    Random& random;
    SoundQueue& sounds;
    AudioSetup& audio;
    InputState input;
    ClassTable classes{};

    // Must run after a level was loaded into `level`: classifies its objects and indexes its
    // effect names.
    void levelLoaded();

    ObjectKind kind(int objectNumber) const { return classes[objectNumber].kind; }
    ObjectKind kindAt(int x, int y) const { return kind(level.cave.at(x, y).objectNumber); }
    RuntimeObject& object(int objectNumber) { return level.objects[objectNumber]; }
    RuntimeObject& objectAt(int x, int y) { return level.objects[level.cave.at(x, y).objectNumber]; }

    // Queues a sound panned by `column` (kCentred: centred), with a random variant
    // 1..variants (kNoVariant: the name as it is).
    void queueSound(std::string_view name, int variants, int column);
    void queueSound(const worlddata::EventSlot& event, int column) {
        queueSound(event.sound, event.variants, column);
    }

    // The effect-table entry named `name` (first match), or -1.
    int effectIndex(std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> effectIndex_;
};

} // namespace engine
