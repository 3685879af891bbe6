/*
 * Builds each placeholder once, on its first call, as a function-local static, and hands out a
 * reference that stays valid for the rest of the program.
 */
#include "mediasmith/placeholders.h"

#include "worlddata/wavefile.h"

namespace mediasmith {

const std::vector<std::uint8_t>& silentWave() {
    static const std::vector<std::uint8_t> wave = [] {
        const std::vector<std::int16_t> silence(4410, 0);
        return worlddata::buildPcm16Wave(silence, 44100, 1);
    }();
    return wave;
}

const worlddata::Picture& blankPicture() {
    static const worlddata::Picture picture{40, 40, std::vector<std::uint32_t>(40 * 40, worlddata::kMagenta)};
    return picture;
}

} // namespace mediasmith
