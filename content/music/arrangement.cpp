/*
 * Turns composed patterns into XM modules. arrangeWorldSong lays out the patterns so each order
 * number equals its pattern index. It then wires the flow with position jumps on the last row of
 * the control channel, scales note volumes by decibels, and sets the tempo on any first control
 * cell left empty. arrangeLoopingSong only sets tempos and adds one final jump back to order 0.
 * checkWidth rejects patterns with fewer than two rows, so the first-row tempo and the last-row
 * jump never share a cell.
 */
#include "content/music/arrangement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace music {

namespace {

// The tempo gives way to any effect already on the first control row. A bpm above 255 wraps in the
// byte cast.
void setTempoIfUnset(XmPattern& p, int bpm) {
    XmCell& cell = p.at(0, kChControl);
    if (cell.effect == 0) {
        cell.effect = kEffectSetTempo;
        cell.param = static_cast<std::uint8_t>(bpm);
    }
}

// This overwrites whatever effect already sits on the last control row.
void jumpAtEnd(XmPattern& p, int order) {
    XmCell& cell = p.at(p.rows - 1, kChControl);
    cell.effect = kEffectPositionJump;
    cell.param = static_cast<std::uint8_t>(order);
}

// A phrase the game jumps into may find notes of the theme still ringing: every channel
// the phrase does not start itself is released on its first row.
void releaseOthersAtStart(XmPattern& p) {
    for (int channel = 0; channel < p.channels; ++channel) {
        if (channel == kChControl)
            continue;
        XmCell& cell = p.at(0, channel);
        // Only empty cells get a key-off, so notes the phrase starts on row 0 still play.
        // Instrument 0 avoids triggering an instrument along with the key-off.
        if (cell.note == 0) {
            cell.note = kKeyOff;
            cell.instrument = 0;
        }
    }
}

// Turns every note of the pattern by `db`: its volume (the instrument's own when the note
// names none) is written into the volume column, scaled.
void scaleVolumes(XmPattern& p, const std::vector<XmInstrument>& instruments, double db) {
    if (db == 0)
        return;
    // The gain is 10^(dB/20). At -6 dB it is about 0.501, so a note at volume 64 becomes
    // lround(32.1) = 32 and is written as 0x30.
    const double gain = std::pow(10.0, db / 20.0);
    for (XmCell& cell : p.cells) {
        // Instruments are numbered from 1. Notes with no instrument, or a number past the list,
        // keep their cell unchanged.
        if (cell.note == 0 || cell.note == kKeyOff || cell.instrument == 0 || cell.instrument > instruments.size())
            continue;
        const XmInstrument& ins = instruments[cell.instrument - 1u];
        const std::uint8_t zone = ins.keymap[static_cast<std::size_t>(cell.note - 1)];
        // Volume-column values 0x10..0x50 mean set volume 0..64. Any other value falls back to the
        // volume of the sample the keymap assigns to this note.
        int volume = cell.volume >= 0x10 && cell.volume <= 0x50 ? cell.volume - 0x10 : ins.samples[zone].volume;
        volume = std::clamp(static_cast<int>(std::lround(volume * gain)), 0, 64);
        cell.volume = static_cast<std::uint8_t>(0x10 + volume);
    }
}

// A 16-row pattern that is empty apart from a key-off on every non-control channel at row 0.
XmPattern silence() {
    XmPattern p(16, kChannelCount);
    releaseOthersAtStart(p);
    return p;
}

void checkWidth(const XmPattern& p, const std::string& song) {
    if (p.channels != kChannelCount || p.rows < 2)
        throw std::invalid_argument(song + ": a pattern is missing or has the wrong size");
}

} // namespace

XmModule arrangeWorldSong(const WorldSong& song) {
    if (song.theme.empty())
        throw std::invalid_argument(song.name + ": a world song needs a theme");
    XmModule m;
    m.name = song.name;
    m.channels = kChannelCount;
    m.tempo = song.bpm;
    m.instruments = buildInstruments(song.palette);

    // The index in byOrder is the order number. With three theme parts, orders 6 and 7 hold parts
    // 2 and 3, lastTheme is 7, and the hold lands at 8, which equals introHoldOrder's 5 + 3.
    std::vector<XmPattern> byOrder{song.intro, song.theme[0], song.death, song.finish, song.gameOver, silence()};
    for (std::size_t part = 1; part < song.theme.size(); ++part)
        byOrder.push_back(song.theme[part]);
    const int lastTheme = song.theme.size() > 1 ? static_cast<int>(byOrder.size()) - 1 : kOrderTheme;
    byOrder.push_back(song.introHold);
    for (const XmPattern& p : byOrder)
        checkWidth(p, song.name);

    const int hold = introHoldOrder(song);
    jumpAtEnd(byOrder[kOrderIntro], hold);
    jumpAtEnd(byOrder[static_cast<std::size_t>(hold)], hold);
    for (XmPattern& p : byOrder)
        scaleVolumes(p, m.instruments, song.levelDb);
    // The intro and its hold are scaled twice, first by levelDb and then by introLevelDb. For
    // example, -3 then -2 comes to about -5 dB, with rounding between the two passes.
    scaleVolumes(byOrder[kOrderIntro], m.instruments, song.introLevelDb);
    scaleVolumes(byOrder[static_cast<std::size_t>(hold)], m.instruments, song.introLevelDb);
    jumpAtEnd(byOrder[kOrderTheme], song.theme.size() > 1 ? kOrderSilence + 1 : kOrderTheme);
    jumpAtEnd(byOrder[static_cast<std::size_t>(lastTheme)], kOrderTheme);
    for (int order : {kOrderDeath, kOrderFinish, kOrderGameOver}) {
        releaseOthersAtStart(byOrder[static_cast<std::size_t>(order)]);
        jumpAtEnd(byOrder[static_cast<std::size_t>(order)], kOrderSilence);
    }
    jumpAtEnd(byOrder[kOrderSilence], kOrderSilence);

    // Orders list the patterns one to one, 0..n-1.
    for (std::size_t order = 0; order < byOrder.size(); ++order) {
        setTempoIfUnset(byOrder[order], song.bpm);
        m.orders.push_back(static_cast<std::uint8_t>(order));
        m.patterns.push_back(std::move(byOrder[order]));
    }
    // A player that restarts the module lands back on the theme.
    m.restart = kOrderTheme;
    return m;
}

int introHoldOrder(const WorldSong& song) {
    return kOrderSilence + static_cast<int>(song.theme.size());
}

// Looping songs get no volume scaling and no releases; the last section simply jumps back to order
// 0.
XmModule arrangeLoopingSong(const LoopingSong& song) {
    if (song.sections.empty())
        throw std::invalid_argument(song.name + ": a looping song needs sections");
    XmModule m;
    m.name = song.name;
    m.channels = kChannelCount;
    m.tempo = song.bpm;
    m.instruments = buildInstruments(song.palette);
    for (std::size_t order = 0; order < song.sections.size(); ++order) {
        XmPattern p = song.sections[order];
        checkWidth(p, song.name);
        setTempoIfUnset(p, song.bpm);
        m.orders.push_back(static_cast<std::uint8_t>(order));
        m.patterns.push_back(std::move(p));
    }
    jumpAtEnd(m.patterns.back(), 0);
    return m;
}

} // namespace music
