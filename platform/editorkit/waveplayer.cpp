/*
 * Each play decodes the wave at the mix rate, frees the sample still held from the last play, and
 * adds and plays the new one inside withMix; stop frees it. sample_ is -1 while nothing is held.
 */
#include "platform/editorkit/waveplayer.h"

#include "platform/audiosample.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace editorkit {

WavePlayer::WavePlayer() { output_.start(); }

int WavePlayer::start(std::span<const std::uint8_t> wave) {
    // Decoded before the output is held off: decoding takes a while.
    platform::AudioSample sound = platform::decodeWave(wave, platform::SoundMix::kRate);
    // Frames times 1000 over the rate: 22050 frames at a rate of 44100 would give 500 ms.
    const int milliseconds = static_cast<int>(sound.frameCount() * 1000 / platform::SoundMix::kRate);
    output_.withMix([this, &sound](platform::SoundMix& mix) {
        if (sample_ >= 0)
            mix.freeSample(sample_);
        sample_ = mix.addSample(std::move(sound), 1, platform::SoundMix::WhenFull::restart);
        mix.playSample(sample_, 1.0f, 0.0f);
    });
    return milliseconds;
}

void WavePlayer::play(std::span<const std::uint8_t> wave) { start(wave); }

void WavePlayer::playAndWait(std::span<const std::uint8_t> wave) {
    const int milliseconds = start(wave);
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // Excluding user input keeps clicks and keys from reaching the windows while the wave plays;
    // timers and paint events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void WavePlayer::stop() {
    output_.withMix([this](platform::SoundMix& mix) {
        if (sample_ >= 0)
            mix.freeSample(sample_);
        sample_ = -1;
    });
}

} // namespace editorkit
