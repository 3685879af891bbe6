/*
 * Folds each byte of a text into a salted FNV-1a hash, giving a reproducible seed.
 */
#include "content/sound/random.h"

namespace sound {

std::uint64_t seedFor(std::string_view text, std::uint64_t salt) {
    std::uint64_t hash = 1469598103934665603ull ^ salt;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace sound
