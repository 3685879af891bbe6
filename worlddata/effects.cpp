/*
 * Reads, writes and searches the sfx.cfg effect table. readEffects parses the file as a run of
 * numbered sections, each with fixed keys in a fixed order, and fills the entry its header names;
 * effectsFileText writes every entry in use in that same layout. A missing file is no error and
 * yields the starting table.
 */
#include "worlddata/effects.h"

#include "worlddata/fileerror.h"
#include "worlddata/objectfile.h"
#include "worlddata/textfile.h"
#include "worlddata/valueline.h"

#include <system_error>

namespace worlddata {

namespace fs = std::filesystem;

namespace {

constexpr int kHighestEffect = kEffectTableSize - 1;
// aniPic has 16 slots used from 1, so at most 15 steps fit.
constexpr int kMaxEffectSteps = 15;

std::string pictureKey(int step) { return "Ani_Pic (" + std::to_string(step) + ")"; }

EffectTable readEffects(LineReader& in) {
    EffectTable table;
    // The constructor's blank entry 1 stays unless the file has its own [1]; count starts at 0 and
    // counts every section read, repeated numbers included.
    table.count = 0;
    while (!in.atEnd()) {
        ++table.count;
        specialfx& fx = table.entries[readSectionHeader(in, kHighestEffect)];
        fx.exists = true;
        fx.name = readText(in, "Name", std::string::npos);
        fx.middleX = readInt8(in, "Middle X");
        fx.middleY = readInt8(in, "Middle Y");
        fx.aniSteps = readInt8(in, "Ani_Steps");
        // Checked before the loop that reads aniSteps pictures, whose indices must stay within
        // aniPic; a negative count reads no pictures.
        if (fx.aniSteps > kMaxEffectSteps)
            in.fail("Ani_Steps: " + std::to_string(fx.aniSteps) + " is more than " + std::to_string(kMaxEffectSteps));
        fx.aniSpeed = readInt8(in, "Ani_Speed");
        for (int s = 1; s <= fx.aniSteps; ++s)
            fx.aniPic[s] = readText(in, pictureKey(s).c_str(), std::string::npos);
    }
    return table;
}

} // namespace

EffectTable::EffectTable() {
    specialfx& blank = entries[1];
    blank.name = "blank";
    blank.aniSpeed = 6;
    blank.exists = true;
}

EffectTable loadEffectsFile(const fs::path& file) {
    std::error_code ec;
    // Only a file known to be absent gives the starting table; when exists itself fails, ec is set
    // and LineReader gets to open the file and report the problem.
    if (!fs::exists(file, ec) && !ec) {
        EffectTable table;
        // 1 counts the blank entry the constructor set up.
        table.count = 1;
        return table;
    }
    LineReader in(file);
    return readEffects(in);
}

EffectTable parseEffectsFile(const fs::path& name, const std::string& text) {
    LineReader in(name, text);
    return readEffects(in);
}

std::string effectsFileText(const EffectTable& table) {
    LineWriter out;
    for (int n = 0; n < kEffectTableSize; ++n) {
        const specialfx& fx = table.entries[n];
        if (!fx.exists)
            continue;
        // Throws before any text is returned, so saveEffectsFile writes nothing for a table with
        // such an entry.
        if (fx.aniSteps > kMaxEffectSteps)
            throw FileError("sfx.cfg", "cannot save [" + std::to_string(n) + "]: Ani_Steps " +
                                           std::to_string(fx.aniSteps) + " is more than " +
                                           std::to_string(kMaxEffectSteps));
        out.line("[" + std::to_string(n) + "]");
        out.line("Name : " + fx.name);
        out.line("Middle X : " + std::to_string(fx.middleX));
        out.line("Middle Y : " + std::to_string(fx.middleY));
        out.line("Ani_Steps : " + std::to_string(fx.aniSteps));
        out.line("Ani_Speed : " + std::to_string(fx.aniSpeed));
        for (int s = 1; s <= fx.aniSteps; ++s)
            out.line(pictureKey(s) + " : " + fx.aniPic[s]);
    }
    return out.text();
}

void saveEffectsFile(const fs::path& file, const EffectTable& table) {
    writeFileAtomically(file, effectsFileText(table));
}

// With a name that occurs twice, the lowest entry number wins.
int findEffect(const EffectTable& table, std::string_view name) {
    for (int n = 0; n < kEffectTableSize; ++n)
        if (table.entries[n].exists && table.entries[n].name == name)
            return n;
    return -1;
}

} // namespace worlddata
