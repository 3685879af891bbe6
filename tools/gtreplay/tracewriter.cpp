/*
 * Writes the per-tick JSON trace. The constructor snapshots every cell's object number, the audio
 * callbacks collect the tick's sounds and music orders as ready JSON text, and tickPlayed compares
 * the cave with the snapshot, writes one line and clears the collected audio. Callbacks during a
 * tick followed by one tickPlayed after it is the order the lines depend on.
 */
#include "tools/gtreplay/tracewriter.h"

#include "gemtrove/engine/statetext.h"

#include <cstdio>

namespace tools {

namespace {

// Row by row with x fastest from (1,1), the order tickPlayed walks, so index i names the same cell
// in both; in a 20-wide cave cell (3,2) is index 22.
std::vector<std::int32_t> objectNumbers(const engine::Level& level) {
    std::vector<std::int32_t> cells;
    cells.reserve(static_cast<std::size_t>(level.width() * level.height()));
    for (int y = 1; y <= level.height(); ++y)
        for (int x = 1; x <= level.width(); ++x)
            cells.push_back(level.cave.at(x, y).objectNumber);
    return cells;
}

// Joins items with commas and no trailing comma; the caller adds the surrounding brackets.
void appendSeparated(std::string& list, const std::string& item) {
    if (!list.empty())
        list += ',';
    list += item;
}

} // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u >= 0x7F) {
            // Names are Windows-1252 text: everything outside ASCII is written as its code.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

TraceWriter::TraceWriter(std::ostream& out, const engine::Level& level) : out_(out), cells_(objectNumbers(level)) {}

void TraceWriter::soundsPlayed(std::span<const engine::SoundQueue::Entry> sounds) {
    for (const engine::SoundQueue::Entry& s : sounds)
        appendSeparated(sounds_, "{\"name\":" + jsonString(s.baseName) + ",\"variant\":" + std::to_string(s.variant) +
                                     ",\"pan\":" + std::to_string(s.pan) + "}");
}

void TraceWriter::musicOrdered(engine::MusicOrder order) {
    appendSeparated(music_, std::to_string(static_cast<int>(order)));
}

void TraceWriter::tickPlayed(long tick, const engine::Level& level) {
    const engine::PlayState& s = level.state;
    std::string changed;
    std::size_t i = 0;
    for (int y = 1; y <= level.height(); ++y)
        for (int x = 1; x <= level.width(); ++x, ++i) {
            const std::int32_t n = level.cave.at(x, y).objectNumber;
            // Only cells that differ from the previous tick are listed, and the snapshot is
            // updated at once, so each change appears on the line of the tick that made it.
            if (n != cells_[i]) {
                appendSeparated(changed, "[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(n) + "]");
                cells_[i] = n;
            }
        }
    line_.clear();
    line_ += "{\"tick\":" + std::to_string(tick);
    line_ += ",\"state\":" + jsonString(engine::text(s.gameState));
    line_ += ",\"time\":" + std::to_string(s.timeRemaining);
    line_ += ",\"gems\":" + std::to_string(s.diamondsCollected);
    line_ += ",\"score\":" + std::to_string(s.currentScore);
    line_ += ",\"lives\":" + std::to_string(s.lives);
    line_ += ",\"camera\":{\"cell\":[" + std::to_string(s.cameraX) + "," + std::to_string(s.cameraY) + "],\"pixel\":[" +
             std::to_string(s.cameraPixelX) + "," + std::to_string(s.cameraPixelY) + "]}";
    line_ += ",\"changed\":[" + changed + "]";
    line_ += ",\"sounds\":[" + sounds_ + "]";
    line_ += ",\"music\":[" + music_ + "]}\n";
    out_ << line_;
    // Cleared after writing, so audio reported after this call goes on the next tick's line.
    sounds_.clear();
    music_.clear();
}

} // namespace tools
