#include "platform/pixelrows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define GT_ACROSS_SSSE3 1
// The loops that run over every picture pixel come in two builds, picked at load time by the
// processor: with 32-byte vectors where it has them, with the 16-byte ones every x86-64 has.
#define GT_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define GT_VECTOR_CLONES
#endif

// This file is built with -O3: the plain loops below become vector code.

namespace platform::pixelrows {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

#ifdef GT_ACROSS_SSSE3
bool hasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

// Each pixel as two 16-bit halves, green and blue below, opaque red above: the channels are
// widened in 16 bits and interleaved on the store, which vector code does in few steps.
namespace {

static_assert(std::endian::native == std::endian::little, "the low half of a pixel comes first in memory");

struct Halves {
    std::uint16_t low;
    std::uint16_t high;
};

inline Halves halves(Pixel565 pixel) {
    const unsigned r5 = pixel >> 11, g6 = (pixel >> 5) & 0x3F, b5 = pixel & 0x1F;
    return {static_cast<std::uint16_t>(((g6 << 2 | g6 >> 4) << 8) | (b5 << 3 | b5 >> 2)),
            static_cast<std::uint16_t>(0xFF00 | (r5 << 3 | r5 >> 2))};
}

} // namespace

GT_VECTOR_CLONES void convert(const Pixel565* __restrict in, std::uint32_t* __restrict out, int count) {
    auto* __restrict words = reinterpret_cast<std::uint16_t*>(out);
    for (int i = 0; i < count; ++i) {
        const Halves h = halves(in[i]);
        words[2 * i] = h.low;
        words[2 * i + 1] = h.high;
    }
}

void convertRepeated(const Pixel565* __restrict in, std::uint32_t* __restrict out, int count, int times) {
    if (times == 1) {
        convert(in, out, count);
    } else if (times == 2) {
        auto* __restrict words = reinterpret_cast<std::uint16_t*>(out);
        for (int i = 0; i < count; ++i) {
            const Halves h = halves(in[i]);
            words[4 * i] = words[4 * i + 2] = h.low;
            words[4 * i + 1] = words[4 * i + 3] = h.high;
        }
    } else {
        for (int i = 0; i < count; ++i)
            std::fill_n(out + static_cast<std::ptrdiff_t>(i) * times, times, kOpaque | toRgb888(in[i]));
    }
}

std::vector<Tap> spread(int inputSize, int outputSize, int weightOne) {
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(0, outputSize)));
    if (inputSize <= 0)
        return taps;
    for (int d = 0; d < outputSize; ++d) {
        // The centre of output pixel d in input pixels, counted from the centre of the first.
        const double at = (d + 0.5) * inputSize / outputSize - 0.5;
        int first = static_cast<int>(std::floor(at));
        int weight = static_cast<int>(std::lround((at - first) * weightOne));
        if (weight == weightOne) {
            ++first;
            weight = 0;
        }
        if (first < 0 || first >= inputSize - 1) {
            first = std::clamp(first, 0, inputSize - 1);
            weight = 0;
        }
        taps[d] = {first, std::min(first + 1, inputSize - 1), weight};
    }
    return taps;
}

AcrossPlan::AcrossPlan(int inputWidth, int outputWidth) : taps_(spread(inputWidth, outputWidth, kAcrossWeightOne)) {
    const auto pairCount = static_cast<std::size_t>((outputWidth + 1) / 2);
    pairs_.shuffles.resize(pairCount);
    pairs_.weights.resize(pairCount);
    pairs_.windows.resize(pairCount);
    for (std::size_t p = 0; p < pairCount; ++p) {
        const int window = taps_[2 * p].first;
        pairs_.windows[p] = window;
        for (int j = 0; j < 2; ++j) {
            // An odd width's last pair fills its second pixel like its first (padding).
            const Tap& tap = taps_[std::min(static_cast<int>(2 * p) + j, outputWidth - 1)];
            if (tap.second - window > 3) { // shrunk below half: the window is too narrow
                pairs_ = {};
                return;
            }
            for (int c = 0; c < 4; ++c) {
                const int at = 2 * (4 * j + c);
                pairs_.shuffles[p].at[at] = static_cast<std::uint8_t>(4 * (tap.first - window) + c);
                pairs_.shuffles[p].at[at + 1] = static_cast<std::uint8_t>(4 * (tap.second - window) + c);
                pairs_.weights[p].at[at] = static_cast<std::uint8_t>(kAcrossWeightOne - tap.weight);
                pairs_.weights[p].at[at + 1] = static_cast<std::uint8_t>(tap.weight);
            }
        }
    }
}

void AcrossPlan::filterPlain(const std::uint32_t* in, std::uint32_t* out, int first, int last) const {
    for (int x = first; x < last; ++x) {
        const Tap& tap = taps_[x];
        const std::uint32_t a = in[tap.first], b = in[tap.second];
        std::uint32_t mixed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t channel =
                (((a >> shift) & 0xFF) * (kAcrossWeightOne - tap.weight) + ((b >> shift) & 0xFF) * tap.weight +
                 kAcrossWeightOne / 2) /
                kAcrossWeightOne;
            mixed |= channel << shift;
        }
        out[x] = mixed;
    }
}

#ifdef GT_ACROSS_SSSE3
namespace {

// Two output pixels per step: one load of the four input pixels they read, one shuffle that
// puts each channel's two taps side by side, one multiply-add with the weights.
__attribute__((target("ssse3"))) void filterPairs(const PixelPairs& pairs, const std::uint32_t* in,
                                                  std::uint32_t* out, int firstPair, int lastPair) {
    const __m128i half = _mm_set1_epi16(kAcrossWeightOne / 2);
    for (int p = firstPair; p < lastPair; ++p) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pairs.windows[p]));
        const __m128i taps = _mm_shuffle_epi8(pixels, _mm_load_si128(reinterpret_cast<const __m128i*>(&pairs.shuffles[p])));
        const __m128i sums = _mm_maddubs_epi16(taps, _mm_load_si128(reinterpret_cast<const __m128i*>(&pairs.weights[p])));
        const __m128i channels = _mm_srli_epi16(_mm_add_epi16(sums, half), 6);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 2 * p), _mm_packus_epi16(channels, channels));
    }
}

// Two pairs in one 32-byte register, one in each half: the same steps as above.
__attribute__((target("avx2"))) inline __m256i filterTwoPairs(const PixelPairs& pairs, const std::uint32_t* in, int p) {
    const __m256i pixels = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pairs.windows[p]))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pairs.windows[p + 1])), 1);
    const __m256i taps =
        _mm256_shuffle_epi8(pixels, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&pairs.shuffles[p])));
    const __m256i sums =
        _mm256_maddubs_epi16(taps, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&pairs.weights[p])));
    return _mm256_srli_epi16(_mm256_add_epi16(sums, _mm256_set1_epi16(kAcrossWeightOne / 2)), 6);
}

// Four pairs per step with 32-byte vectors; the rest as above.
__attribute__((target("avx2"))) void filterPairsWide(const PixelPairs& pairs, const std::uint32_t* in,
                                                     std::uint32_t* out, int firstPair, int lastPair) {
    int p = firstPair;
    for (; p + 4 <= lastPair; p += 4) {
        // Packing works within each half: pairs p, p + 2, p + 1, p + 3; the permute restores the order.
        const __m256i packed = _mm256_packus_epi16(filterTwoPairs(pairs, in, p), filterTwoPairs(pairs, in, p + 2));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 2 * p),
                            _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
    }
    filterPairs(pairs, in, out, p, lastPair);
}

} // namespace
#endif

void AcrossPlan::filter(const std::uint32_t* in, std::uint32_t* out, int first, int last) const {
#ifdef GT_ACROSS_SSSE3
    if (!pairs_.empty() && hasAvx2()) {
        filterPairsWide(pairs_, in, out, first / 2, (last + 1) / 2);
        return;
    }
    if (!pairs_.empty() && hasSsse3()) {
        filterPairs(pairs_, in, out, first / 2, (last + 1) / 2);
        return;
    }
#endif
    filterPlain(in, out, first, last);
}

GT_VECTOR_CLONES void mixRows(const std::uint32_t* upper, const std::uint32_t* lower, int weight, std::uint32_t* out,
                              int count) {
    if (weight <= 0 || weight >= kBetweenWeightOne) {
        std::memcpy(out, weight <= 0 ? upper : lower, static_cast<std::size_t>(count) * 4);
        return;
    }
    const auto* a = reinterpret_cast<const std::uint8_t*>(upper);
    const auto* s0 = reinterpret_cast<const std::uint8_t*>(weight & 1 ? lower : upper);
    const auto* s1 = reinterpret_cast<const std::uint8_t*>(weight & 2 ? lower : upper);
    const auto* s2 = reinterpret_cast<const std::uint8_t*>(weight & 4 ? lower : upper);
    const auto* s3 = reinterpret_cast<const std::uint8_t*>(weight & 8 ? lower : upper);
    auto* __restrict o = reinterpret_cast<std::uint8_t*>(out);
    const int bytes = count * 4;
    for (int i = 0; i < bytes; ++i) {
        unsigned t = (a[i] + s0[i] + 1u) >> 1;
        t = (t + s1[i] + 1u) >> 1;
        t = (t + s2[i] + 1u) >> 1;
        o[i] = static_cast<std::uint8_t>((t + s3[i] + 1u) >> 1);
    }
}

} // namespace platform::pixelrows
