#pragma once
// An Extended Module (XM) held in memory, and its writer. The module is the tracker music
// format the game plays: patterns of note cells, an order list, and sampled instruments.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace music {

constexpr std::uint8_t kKeyOff = 97; // the note value that releases a note

// Effect numbers used by our modules.
constexpr std::uint8_t kEffectPositionJump = 0x0B; // Bxx: continue at order xx
constexpr std::uint8_t kEffectSetTempo = 0x0F;     // Fxx: below 32 ticks per row, else beats per minute

struct XmCell {
    std::uint8_t note = 0;       // 0 none, 1..96 = C-0..B-7, kKeyOff
    std::uint8_t instrument = 0; // 0 none, else 1-based
    std::uint8_t volume = 0;     // volume column: 0 none, 0x10..0x50 sets volume 0..64
    std::uint8_t effect = 0;
    std::uint8_t param = 0;
    bool empty() const { return note == 0 && instrument == 0 && volume == 0 && effect == 0 && param == 0; }
};

struct XmPattern {
    int rows = 64;
    int channels = 0;
    std::vector<XmCell> cells; // rows × channels, row-major
    XmPattern() = default;
    XmPattern(int rowCount, int channelCount)
        : rows(rowCount), channels(channelCount), cells(static_cast<std::size_t>(rowCount * channelCount)) {}
    XmCell& at(int row, int channel) { return cells[static_cast<std::size_t>(row * channels + channel)]; }
    const XmCell& at(int row, int channel) const { return cells[static_cast<std::size_t>(row * channels + channel)]; }
};

struct XmEnvelopePoint {
    std::uint16_t tick;
    std::uint16_t value; // 0..64
};

struct XmSample {
    std::string name;
    std::vector<std::int16_t> data;
    std::uint32_t loopStart = 0;  // in samples
    std::uint32_t loopLength = 0; // in samples; 0 plays once
    std::uint8_t volume = 64;
    std::int8_t finetune = 0;     // 1/128 semitone
    std::int8_t relativeNote = 0; // semitones
    std::uint8_t panning = 128;   // 0 left .. 255 right
};

struct XmInstrument {
    std::string name;
    std::vector<XmSample> samples;              // at most 16
    std::array<std::uint8_t, 96> keymap{};      // sample index per note
    std::vector<XmEnvelopePoint> volumeEnvelope; // empty: no envelope (key off cuts the note)
    int sustainPoint = -1;                       // index into volumeEnvelope, -1 none
    std::uint16_t fadeout = 0;                   // level lost per tick after key off (of 65536)
    std::uint8_t vibratoType = 0, vibratoSweep = 0, vibratoDepth = 0, vibratoRate = 0;
};

struct XmModule {
    std::string name;
    int channels = 8;
    int speed = 6;   // ticks per row
    int tempo = 125; // beats per minute (tracker sense: rows of 4 at speed 6)
    int restart = 0; // order the song restarts at after its end
    std::vector<std::uint8_t> orders;
    std::vector<XmPattern> patterns;
    std::vector<XmInstrument> instruments;
};

// The complete XM file. Throws std::invalid_argument for what XM cannot store (more than
// 32 channels or 256 orders, a pattern of the wrong width, a cell with a bad note).
std::vector<std::uint8_t> writeXm(const XmModule& module);

} // namespace music
