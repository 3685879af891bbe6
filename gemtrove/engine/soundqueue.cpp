/*
 * Collects the sounds of one step and hands them to the audio library and the observer. Events
 * call queue, which drops duplicates by base name, chooses a variant and works out the pan. flush
 * plays each queued entry by looking up its full name in the sound table and then empties the
 * queue for the next step. playMusicOrder sends the music order changes of the play sequence
 * through the same AudioSetup.
 */
#include "gemtrove/engine/soundqueue.h"

#include "gemtrove/engine/random.h"

#include <charconv>

namespace engine {

int panForOffset(int offset) {
    // Offsets -12..11 each have their own value; everything further out is at the side.
    static constexpr std::array<int, 24> pans = {
        -84, -72, -60, -50, -40, -30, -20, -10, 0, 0, 0, 0, // -12 .. -1
        0, 0, 0, 0, 10, 20, 30, 40, 50, 60, 72, 84,         //   0 .. 11
    };
    // For example, with the camera at column 3, an event in column 18 gives offset 5 and pan
    // pans[17] = 20, while column 30 gives offset 17 and pan 90.
    if (offset <= -13)
        return -90;
    if (offset >= 12)
        return 90;
    return pans[offset + 12];
}

SoundQueue::SoundQueue() { entries_.reserve(64); }

void SoundQueue::queue(std::string_view name, int variants, int column, int cameraX, bool stereoOn,
                       Random& random) {
    // This returns before the random draw, so "nothing" uses no random number.
    if (name == "nothing")
        return;
    int pan = 0;
    if (stereoOn && column != kCentred)
        pan = panForOffset(column - (cameraX + 10));

    // Twelve characters hold any int that to_chars writes, sign included.
    char suffix[12];
    std::size_t suffixLength = 0;
    int variant = 0;
    // The variant is drawn before the duplicate check below, so a repeated name still uses one
    // random number; this order affects every later random result in the game.
    if (variants != kNoVariant) {
        variant = random.from1(variants);
        auto result = std::to_chars(suffix, suffix + sizeof suffix, variant);
        suffixLength = static_cast<std::size_t>(result.ptr - suffix);
    }

    for (std::size_t i = 0; i < count_; ++i) {
        if (entries_[i].baseName == name) {
            entries_[i].pan = 0; // heard from several places: once, centred
            return;
        }
    }
    // Slots are only added when the reused ones are all in use, so after the first busy steps no
    // Entry is created again.
    if (count_ == entries_.size())
        entries_.emplace_back();
    Entry& entry = entries_[count_++];
    entry.baseName.assign(name);
    entry.playName.assign(name);
    entry.playName.append(suffix, suffixLength);
    entry.variant = variant;
    entry.pan = pan;
}

void SoundQueue::flush(const AudioSetup& audio) {
    // The observer hears a batch only when the batch is not empty, and it hears it whether or not
    // sound is on.
    if (audio.observer && count_ > 0)
        audio.observer->soundsPlayed(entries());
    if (audio.soundOn && audio.library) {
        for (const Entry& entry : entries()) {
            // Slots are searched in order from 1 and the first slot whose name matches plays; slot
            // 0 is never looked at.
            for (int slot = 1; slot <= kSoundSlots; ++slot) {
                const SoundSlot& s = audio.soundTable[slot];
                if (s.name == entry.playName) {
                    audio.library->samplePlayEx(s.sample, 0, -1, -1, audio.stereoOn ? entry.pan : 0, false);
                    break;
                }
            }
        }
    }
    // The queue is emptied even when nothing could be played, so sounds never carry over into the
    // next step.
    clear();
}

void playMusicOrder(const AudioSetup& audio, MusicOrder order) {
    if (audio.observer)
        audio.observer->musicOrdered(order);
    if (audio.musicOn && audio.musicPresent && audio.library)
        audio.library->musicPlayEx(audio.music, makeLong(static_cast<std::uint16_t>(order), 0), -1, false);
}

} // namespace engine
