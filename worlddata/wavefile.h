#pragma once
// RIFF WAVE files: building a 16-bit PCM wave from samples, and checking a wave's header so
// that nothing downstream reads past its data.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace worlddata {

constexpr std::uint16_t kWaveFormatPcm = 1;
constexpr std::uint16_t kWaveFormatExtensible = 0xFFFE; // accepted when its sub-format is PCM

// A damaged or unsupported wave; the text says what is wrong and where (byte offset).
class WaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the header of a valid wave says. The sample bytes are wave[dataOffset, dataOffset + dataSize).
struct WaveInfo {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t blockAlign = 0; // bytes of one frame (one sample of every channel)
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
    std::size_t frameCount() const { return dataSize / blockAlign; }
};

// Checks a RIFF WAVE held in memory: "RIFF" and "WAVE" tags, chunks inside the bytes, a "fmt "
// chunk with PCM samples of 8, 16, 24 or 32 bits, 1 to 8 channels, a rate above 0, a matching
// frame size, and a "data" chunk that lies wholly inside the bytes. Throws WaveError.
WaveInfo parseWave(std::span<const std::uint8_t> wave);

// A complete RIFF WAVE of 16-bit PCM; `samples` are interleaved when there are two or more channels.
std::vector<std::uint8_t> buildPcm16Wave(std::span<const std::int16_t> samples, std::uint32_t sampleRate,
                                         std::uint16_t channels = 1);

// Reads a ".wav" file and checks it as parseWave does. Throws FileError naming the file.
std::vector<std::uint8_t> readWaveFile(const std::filesystem::path& file);

// The sample rates a wave taken into a sound list may have: every rate in common use. The game
// resamples each sound to its output rate when it loads a world, so a far slower rate would make
// a small file grow many times over.
constexpr std::uint32_t kLowestImportRate = 1000;
constexpr std::uint32_t kHighestImportRate = 384000;

// Reads a wave file a user takes into a sound list: readWaveFile's checks and a sample rate in
// the range above. Throws FileError naming the file and the reason.
std::vector<std::uint8_t> readImportedWave(const std::filesystem::path& file);

} // namespace worlddata
