#pragma once
// Plays single waves for the editors' play buttons through the suite's sound output (silent
// where no sound device exists). A new play stops the one before.

#include "platform/soundoutput.h"

#include <cstdint>
#include <span>

namespace editorkit {

class WavePlayer {
public:
    WavePlayer();

    // Starts the wave once. Throws worlddata::WaveError for a damaged or unsupported wave.
    void play(std::span<const std::uint8_t> wave);
    // Plays the wave to its end while the program waits: its windows keep repainting but take
    // no input meanwhile.
    void playAndWait(std::span<const std::uint8_t> wave);
    void stop();

private:
    // Starts the wave and returns its length in milliseconds.
    int start(std::span<const std::uint8_t> wave);

    platform::SoundOutput output_;
    int sample_ = -1;
};

} // namespace editorkit
