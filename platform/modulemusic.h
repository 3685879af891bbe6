#pragma once
// One tracker module (MOD, S3M, XM, IT) decoded by libopenmpt: played from a chosen order and
// rendered as 16-bit stereo frames at the output rate. The module follows its own position
// jumps forever, so sections that loop back on themselves keep playing.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace openmpt {
class module;
}

namespace platform {

class ModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ModuleMusic {
public:
    // Throws ModuleError when the bytes are not a module libopenmpt can play.
    explicit ModuleMusic(std::span<const std::uint8_t> bytes);
    ~ModuleMusic();
    ModuleMusic(const ModuleMusic&) = delete;
    ModuleMusic& operator=(const ModuleMusic&) = delete;

    // Continues at the start of `row` in `order` and plays from there.
    void playFrom(int order, int row = 0);
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    int order() const;
    int row() const;
    int orderCount() const;

    // Writes `frames` interleaved stereo frames at `rate`: the module while it plays, silence
    // otherwise (and after its end).
    void render(std::int16_t* out, int frames, int rate);

private:
    std::unique_ptr<openmpt::module> module_;
    bool playing_ = false;
};

} // namespace platform
