/*
 * Holds the references every behaviour shares and a per-level index from effect names to
 * effect-table entries. levelLoaded rebuilds both the object classes and that index, so it must
 * run after each level load and before any kind or effectIndex lookup.
 */
#include "gemtrove/engine/context.h"

namespace engine {

CaveContext::CaveContext(Level& level, Random& random, SoundQueue& sounds, AudioSetup& audio)
    : level(level), random(random), sounds(sounds), audio(audio) {}

void CaveContext::levelLoaded() {
    classes = classifyObjects(level.objects);
    effectIndex_.clear();
    const auto& entries = level.effects.entries;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        if (entries[i].exists)
            effectIndex_.try_emplace(entries[i].name, i); // the first entry of a name wins
}

void CaveContext::queueSound(std::string_view name, int variants, int column) {
    // Panning is relative to the camera column, so a sound is placed by where its column lies on
    // screen.
    sounds.queue(name, variants, column, level.state.cameraX, audio.stereoOn, random);
}

int CaveContext::effectIndex(std::string_view name) const {
    // NameHash marks itself transparent and the map uses std::equal_to<>, so a string_view is
    // looked up without building a std::string.
    auto it = effectIndex_.find(name);
    return it == effectIndex_.end() ? -1 : it->second;
}

} // namespace engine
