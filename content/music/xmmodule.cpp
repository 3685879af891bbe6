/*
 * Serialises an in-memory XmModule into XM file bytes. writeXm checks module-wide limits, then
 * writes the header, every pattern and every instrument in that order through one Writer.
 * packPattern compresses each pattern. Each instrument writes all its sample headers before any
 * sample data, and sample values are delta-encoded. Every broken limit throws
 * std::invalid_argument through check.
 */
#include "content/music/xmmodule.h"

#include <algorithm>
#include <stdexcept>

namespace music {

namespace {

// Append-only byte buffer; values go low byte first, so u16(0x0104) appends 0x04 then 0x01.
class Writer {
public:
    void u8(std::uint8_t v) { bytes.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    // Fixed-width text, padded with zeros (XM names are not terminated).
    void text(const std::string& s, std::size_t width) {
        // Strings longer than width are truncated, not rejected.
        for (std::size_t i = 0; i < width; ++i)
            u8(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
    }
    void zeros(std::size_t n) { bytes.insert(bytes.end(), n, 0); }
    std::vector<std::uint8_t> bytes;
};

void check(bool ok, const std::string& problem) {
    if (!ok)
        throw std::invalid_argument("XM module: " + problem);
}

// Pattern data packed the XM way: a byte with the high bit set says which fields follow.
std::vector<std::uint8_t> packPattern(const XmPattern& pattern) {
    std::vector<std::uint8_t> packed;
    // Every cell, even an empty one, writes its flag byte. A cell holding only note 49 and
    // instrument 1 packs to 0x83, 49, 1, and an empty cell to 0x80 alone.
    for (const XmCell& cell : pattern.cells) {
        // Notes 1..96 and key-off (97) pass; any higher value throws.
        check(cell.note <= kKeyOff, "note value " + std::to_string(cell.note) + " out of range");
        std::uint8_t flags = 0x80;
        if (cell.note) flags |= 0x01;
        if (cell.instrument) flags |= 0x02;
        if (cell.volume) flags |= 0x04;
        if (cell.effect) flags |= 0x08;
        if (cell.param) flags |= 0x10;
        packed.push_back(flags);
        if (cell.note) packed.push_back(cell.note);
        if (cell.instrument) packed.push_back(cell.instrument);
        if (cell.volume) packed.push_back(cell.volume);
        if (cell.effect) packed.push_back(cell.effect);
        if (cell.param) packed.push_back(cell.param);
    }
    return packed;
}

void writeHeader(Writer& w, const XmModule& m) {
    w.text("Extended Module: ", 17);
    w.text(m.name, 20);
    w.u8(0x1A);
    w.text("Gemtrove content", 20);
    w.u16(0x0104);
    // 17 + 20 + 1 + 20 + 2 bytes come before this field. The 276 is this field's 4 bytes, eight
    // 16-bit fields and the 256-byte order table.
    w.u32(276); // header size, counted from this field
    // These counts fit in 16 bits because writeXm checks them before calling.
    w.u16(static_cast<std::uint16_t>(m.orders.size()));
    w.u16(static_cast<std::uint16_t>(m.restart));
    w.u16(static_cast<std::uint16_t>(m.channels));
    w.u16(static_cast<std::uint16_t>(m.patterns.size()));
    w.u16(static_cast<std::uint16_t>(m.instruments.size()));
    w.u16(1); // linear frequency table
    w.u16(static_cast<std::uint16_t>(m.speed));
    w.u16(static_cast<std::uint16_t>(m.tempo));
    // The order table is always 256 bytes, zero-padded after the song's orders.
    for (std::size_t i = 0; i < 256; ++i)
        w.u8(i < m.orders.size() ? m.orders[i] : 0);
}

void writePattern(Writer& w, const XmPattern& p, int channels) {
    check(p.channels == channels, "a pattern has " + std::to_string(p.channels) + " channels, the module " +
                                      std::to_string(channels));
    check(p.rows >= 1 && p.rows <= 256, "a pattern has " + std::to_string(p.rows) + " rows (1..256)");
    const std::vector<std::uint8_t> packed = packPattern(p);
    // Pattern header length: 4 for this field, 1 for packing type, 2 for rows and 2 for packed
    // size.
    w.u32(9);
    w.u8(0);
    w.u16(static_cast<std::uint16_t>(p.rows));
    w.u16(static_cast<std::uint16_t>(packed.size()));
    w.bytes.insert(w.bytes.end(), packed.begin(), packed.end());
}

void writeInstrument(Writer& w, const XmInstrument& ins) {
    check(ins.samples.size() <= 16, "instrument \"" + ins.name + "\" has more than 16 samples");
    check(ins.volumeEnvelope.size() <= 12, "instrument \"" + ins.name + "\" has more than 12 envelope points");
    // 263 is the full instrument header through the 22 reserved bytes; it is written even for an
    // instrument with no samples.
    w.u32(263);
    w.text(ins.name, 22);
    w.u8(0);
    w.u16(static_cast<std::uint16_t>(ins.samples.size()));
    w.u32(40); // sample header size
    for (std::uint8_t key : ins.keymap)
        w.u8(key);
    for (std::size_t i = 0; i < 12; ++i) {
        // All 12 slots are written, and unused ones are zero.
        const XmEnvelopePoint p = i < ins.volumeEnvelope.size() ? ins.volumeEnvelope[i] : XmEnvelopePoint{0, 0};
        w.u16(p.tick);
        w.u16(p.value);
    }
    w.zeros(48); // panning envelope
    w.u8(static_cast<std::uint8_t>(ins.volumeEnvelope.size()));
    w.u8(0);
    // A sustainPoint of -1 writes 0 here; only the flag 2 in the type byte below tells a player
    // whether sustain is on.
    w.u8(static_cast<std::uint8_t>(std::max(ins.sustainPoint, 0)));
    w.u8(0); // volume loop start
    w.u8(0); // volume loop end
    w.zeros(3); // panning sustain and loop
    std::uint8_t volumeType = 0;
    if (!ins.volumeEnvelope.empty())
        volumeType |= 1;
    if (!ins.volumeEnvelope.empty() && ins.sustainPoint >= 0)
        volumeType |= 2;
    w.u8(volumeType);
    w.u8(0); // panning envelope off
    w.u8(ins.vibratoType);
    w.u8(ins.vibratoSweep);
    w.u8(ins.vibratoDepth);
    w.u8(ins.vibratoRate);
    w.u16(ins.fadeout);
    w.zeros(22); // reserved

    for (const XmSample& s : ins.samples) {
        // Loop points are checked in samples but stored in bytes, hence the doubling for 16-bit
        // data.
        const std::uint32_t loopEnd = s.loopStart + s.loopLength;
        check(loopEnd <= s.data.size(), "sample \"" + s.name + "\" loops past its end");
        w.u32(static_cast<std::uint32_t>(s.data.size() * 2));
        w.u32(s.loopStart * 2);
        w.u32(s.loopLength * 2);
        w.u8(s.volume);
        w.u8(static_cast<std::uint8_t>(s.finetune));
        w.u8(static_cast<std::uint8_t>((s.loopLength > 0 ? 1 : 0) | 0x10)); // forward loop, 16 bit
        w.u8(s.panning);
        w.u8(static_cast<std::uint8_t>(s.relativeNote));
        w.u8(0);
        w.text(s.name, 22);
    }
    for (const XmSample& s : ins.samples) {
        // Stored as differences between neighbours (wrapping 16-bit arithmetic).
        std::int16_t previous = 0;
        for (std::int16_t value : s.data) {
            // Each value is stored as its difference from the previous one, modulo 65536: -32768
            // after 32767 is stored as 1.
            w.u16(static_cast<std::uint16_t>(static_cast<std::uint16_t>(value) - static_cast<std::uint16_t>(previous)));
            previous = value;
        }
    }
}

} // namespace

std::vector<std::uint8_t> writeXm(const XmModule& m) {
    // All module-wide limits are checked before any byte is written, and every order must name an
    // existing pattern.
    check(m.channels >= 1 && m.channels <= 32, std::to_string(m.channels) + " channels (1..32)");
    check(!m.orders.empty() && m.orders.size() <= 256, std::to_string(m.orders.size()) + " orders (1..256)");
    check(!m.patterns.empty() && m.patterns.size() <= 256, std::to_string(m.patterns.size()) + " patterns (1..256)");
    check(m.instruments.size() <= 128, std::to_string(m.instruments.size()) + " instruments (at most 128)");
    for (std::uint8_t order : m.orders)
        check(order < m.patterns.size(), "order names pattern " + std::to_string(order) + ", which does not exist");

    Writer w;
    writeHeader(w, m);
    for (const XmPattern& p : m.patterns)
        writePattern(w, p, m.channels);
    for (const XmInstrument& ins : m.instruments)
        writeInstrument(w, ins);
    return std::move(w.bytes);
}

} // namespace music
