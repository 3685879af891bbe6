/*
 * Validates RIFF WAVE data and builds 16-bit PCM WAVE files. parseWave walks the chunks, hands the
 * "fmt " body to readFormat and records where the first "data" chunk lies, throwing WaveError with
 * the byte offset of the problem. The file readers load the bytes and run parseWave only as a
 * check, turning its WaveError into a FileError that names the file, then return the bytes
 * unchanged. Multi-byte fields are little-endian and are read and written byte by byte through the
 * get and put helpers.
 */
#include "worlddata/wavefile.h"

#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace worlddata {

namespace {

// Little-endian; the caller must already know that bytes at and at+1 lie inside the span.
std::uint16_t get16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t get32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool tagIs(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

[[noreturn]] void fail(std::size_t at, const std::string& problem) {
    throw WaveError("byte " + std::to_string(at) + ": " + problem);
}

// Reads the "fmt " chunk whose body starts at `at` and is `size` bytes long.
void readFormat(std::span<const std::uint8_t> wave, std::size_t at, std::uint32_t size, WaveInfo& info) {
    if (size < 16)
        fail(at, "\"fmt \" chunk is " + std::to_string(size) + " bytes, needs at least 16");
    // Offsets follow the fmt body layout: tag at 0, channels at 2, rate at 4, block align at 12,
    // bits at 14; the bytes-per-second field at 8 is not read.
    info.formatTag = get16(wave, at);
    info.channels = get16(wave, at + 2);
    info.sampleRate = get32(wave, at + 4);
    info.blockAlign = get16(wave, at + 12);
    info.bitsPerSample = get16(wave, at + 14);

    std::uint16_t sampleFormat = info.formatTag;
    if (info.formatTag == kWaveFormatExtensible) {
        // The sub-format GUID starts 24 bytes into the chunk; its first two bytes are the format.
        if (size < 40)
            fail(at, "extensible \"fmt \" chunk is " + std::to_string(size) + " bytes, needs 40");
        sampleFormat = get16(wave, at + 24);
    }
    if (sampleFormat != kWaveFormatPcm)
        fail(at, "sample format " + std::to_string(sampleFormat) + " is not PCM (1)");
    if (info.channels < 1 || info.channels > 8)
        fail(at + 2, std::to_string(info.channels) + " channels; 1 to 8 are supported");
    if (info.sampleRate == 0)
        fail(at + 4, "sample rate is 0");
    if (info.bitsPerSample != 8 && info.bitsPerSample != 16 && info.bitsPerSample != 24 &&
        info.bitsPerSample != 32)
        fail(at + 14, std::to_string(info.bitsPerSample) + " bits per sample; 8, 16, 24 or 32 are supported");
    // For 2 channels of 16 bits a frame is 4 bytes, so blockAlign must be 4; 24-bit mono needs 3.
    const unsigned frameBytes = info.channels * (info.bitsPerSample / 8u);
    if (info.blockAlign != frameBytes)
        fail(at + 12, "frame size " + std::to_string(info.blockAlign) + " does not match " +
                          std::to_string(info.channels) + " channels of " + std::to_string(info.bitsPerSample) +
                          " bits (" + std::to_string(frameBytes) + ")");
}

} // namespace

WaveInfo parseWave(std::span<const std::uint8_t> wave) {
    if (wave.size() < 12)
        fail(0, "too short for a RIFF WAVE header (" + std::to_string(wave.size()) + " bytes)");
    if (!tagIs(wave, 0, "RIFF"))
        fail(0, "no \"RIFF\" tag");
    if (!tagIs(wave, 8, "WAVE"))
        fail(8, "no \"WAVE\" tag");
    // A RIFF size beyond the bytes at hand is common (a missing pad byte, a streaming writer);
    // the chunks are checked against what is really there instead.
    const std::uint64_t riffEnd = std::min<std::uint64_t>(std::uint64_t(get32(wave, 4)) + 8, wave.size());

    WaveInfo info;
    bool haveFormat = false;
    std::optional<std::size_t> dataAt;
    std::uint32_t dataSize = 0;
    std::size_t at = 12;
    // Walk the chunks inside the RIFF span; unknown chunks ("LIST", "fact", ...) are skipped.
    while (at + 8 <= riffEnd) {
        const std::uint32_t size = get32(wave, at + 4);
        const std::size_t body = at + 8;
        // The sum is taken in 64 bits so a huge claimed size cannot wrap around and slip past the
        // check.
        if (body + std::uint64_t(size) > riffEnd)
            fail(at, "chunk \"" + std::string(reinterpret_cast<const char*>(wave.data() + at), 4) + "\" claims " +
                         std::to_string(size) + " bytes, but only " + std::to_string(riffEnd - body) + " remain");
        // A later "fmt " chunk is read again and overwrites the fields, while only the first
        // "data" chunk is kept.
        if (tagIs(wave, at, "fmt ")) {
            readFormat(wave, body, size, info);
            haveFormat = true;
        } else if (tagIs(wave, at, "data") && !dataAt) {
            dataAt = body;
            dataSize = size;
        }
        // A 9-byte chunk at 12 moves at to 12 + 8 + 9 + 1 = 30; if fewer than 8 bytes remain
        // before riffEnd the loop just stops.
        at = body + size + (size & 1u); // chunks are padded to an even length
    }
    // Offset 12, where the first chunk would start, is reported because a missing chunk has no
    // position of its own.
    if (!haveFormat)
        fail(12, "no \"fmt \" chunk");
    if (!dataAt)
        fail(12, "no \"data\" chunk");
    info.dataOffset = *dataAt;
    info.dataSize = dataSize;
    return info;
}

std::vector<std::uint8_t> buildPcm16Wave(std::span<const std::int16_t> samples, std::uint32_t sampleRate,
                                         std::uint16_t channels) {
    // samples counts values across all channels, so 1000 stereo values at 22050 Hz give dataSize
    // 2000, blockAlign 4 and a byte rate of 88200; dataSize is always even, so no pad byte is
    // needed.
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    putTag(out, "RIFF");
    // The RIFF size excludes its own 8-byte tag and size field: the 44-byte header minus 8 is 36,
    // plus the data.
    put32(out, 36 + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, kWaveFormatPcm);
    put16(out, channels);
    put32(out, sampleRate);
    put32(out, sampleRate * blockAlign); // bytes per second
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataSize);
    for (std::int16_t sample : samples)
        put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::vector<std::uint8_t> readWaveFile(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes = readBytes(file);
    try {
        parseWave(bytes);
    } catch (const WaveError& e) {
        throw FileError(file, e.what());
    }
    return bytes;
}

std::vector<std::uint8_t> readImportedWave(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes = readWaveFile(file);
    // The bytes are parsed a second time only to read the rate; readWaveFile has already thrown
    // for anything parseWave rejects.
    const std::uint32_t rate = parseWave(bytes).sampleRate;
    if (rate < kLowestImportRate || rate > kHighestImportRate)
        throw FileError(file, "sample rate " + std::to_string(rate) + " Hz is not supported (" +
                                  std::to_string(kLowestImportRate) + " to " + std::to_string(kHighestImportRate) +
                                  " Hz)");
    return bytes;
}

} // namespace worlddata
