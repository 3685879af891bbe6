/*
 * Builds a text view of a level for inspection. Each object-table entry in use gets a single
 * character; printers then list the objects with their properties, summarise the level's settings
 * and player state, and draw the cave as a grid of those characters or of raw object numbers.
 * printObjects and printCaveGrid both call cellCharacters on the same table, so a character means
 * the same object in both listings. Characters come first from the object's type; clashes and
 * unknown types draw from a fixed pool.
 */
#include "tools/gtinspect/cavelegend.h"

#include <iomanip>
#include <string>
#include <string_view>

namespace {

namespace t = worlddata::type;

// Any type not listed gives '?', which cellCharacters takes as a request for a pool character.
// Blocks split three ways: falling 'o', non-falling border '#', otherwise '='.
char preferredCharacter(const engine::RuntimeObject& o) {
    const std::string& type = o.type;
    if (type == t::empty) return ' ';
    if (type == t::start) return 'S';
    if (type == t::finish) return 'E';
    if (type == t::player) return 'P';
    if (type == t::earth) return '.';
    if (type == t::block) return o.canFall ? 'o' : o.border ? '#' : '=';
    if (type == t::pickup) return '*';
    if (type == t::enemy) return 'F';
    if (type == t::amoeba) return 'A';
    if (type == t::ally) return 'Y';
    if (type == t::slime) return '~';
    if (type == t::transformer) return 'T';
    if (type == t::respawn) return 'R';
    if (type == t::umwandler) return 'U';
    if (type.starts_with("growwall")) return 'G';
    return '?';
}

// Entry 0, the space holder and the player count as used even when their exists flag is clear.
bool used(const engine::ObjectTable& objects, int n) {
    return n == 0 || n == engine::kSpaceHolder || n == engine::kPlayer || objects[n].exists;
}

std::string yesNo(bool value) { return value ? "yes" : "no"; }

} // namespace

std::array<char, engine::kObjectTableSize> cellCharacters(const engine::ObjectTable& objects) {
    // Unused entries keep '?', so cells naming them also print '?' in the grid.
    std::array<char, engine::kObjectTableSize> chars{};
    std::array<bool, 128> taken{};
    constexpr std::string_view pool =
        "abcdefghijklmnopqrstuvwxyzBCDHIJKLMNOQVWXZ0123456789!$%&+,-/:;<=>@[]^_`{|}";
    // Pool characters once taken stay taken, so next only moves forward and never rescans.
    std::size_t next = 0;
    for (int n = 0; n < engine::kObjectTableSize; ++n) {
        chars[n] = '?';
        if (!used(objects, n))
            continue;
        // For example, with two plain blocks, the first gets '=' and the second finds '=' taken
        // and gets the first free pool character, such as 'a'.
        char c = n == engine::kSpaceHolder ? 'x' : preferredCharacter(objects[n]);
        if (taken[static_cast<unsigned char>(c)] || c == '?') {
            while (next < pool.size() && taken[static_cast<unsigned char>(pool[next])])
                ++next;
            // Once the pool runs out, later clashing objects all get '?'.
            c = next < pool.size() ? pool[next++] : '?';
        }
        taken[static_cast<unsigned char>(c)] = true;
        chars[n] = c;
    }
    return chars;
}

void printObjects(std::ostream& out, const engine::Level& level) {
    const auto chars = cellCharacters(level.objects);
    out << "Objects (char  number  name  type  properties)\n";
    for (int n = 0; n < engine::kObjectTableSize; ++n) {
        if (!used(level.objects, n))
            continue;
        const engine::RuntimeObject& o = level.objects[n];
        out << "  '" << chars[n] << "' " << std::setw(3) << n << "  " << o.name << "  [" << o.type << "]"
            << "  ani " << o.aniVar << "x" << int(o.aniSteps) << " speed " << o.aniSpeed;
        if (o.type == t::block || o.type == t::pickup)
            out << "  fall " << yesNo(o.canFall) << " roll " << yesNo(o.sideFall) << " (" << o.fallType << ")"
                << " push " << yesNo(o.pushable) << " heavy " << int(o.heavyness);
        if (o.type == t::pickup)
            out << "  gems +" << o.upDiamonds << " score " << o.upScore1 << "/" << o.upScore2;
        if (o.type == t::enemy)
            out << "  moving " << o.movingType;
        if (o.type != t::empty)
            out << "  destroyable " << yesNo(o.destroyableExp1) << "/" << yesNo(o.destroyableExp2) << "/"
                << yesNo(o.destroyableExp3) << " explosion type " << int(o.explosionType) << " radius "
                << int(o.radius) << " spawn " << o.spawnObject();
        if (o.border)
            out << "  border";
        out << '\n';
    }
}

void printLevelSummary(std::ostream& out, const engine::Level& level) {
    const auto& p = level.properties;
    // Pace is speed * 4 + finetuning; for example, speed 3 with finetuning 1 prints 13.
    out << "Level \"" << p.name << "\"  " << p.mapsizeX << " x " << p.mapsizeY << "  pace " << p.speed * 4 + p.finetuning
        << "  diamonds to win " << p.diamondsToWin << "  time " << p.timeLeft
        << (p.intermission ? "  intermission" : "") << '\n';
    // The label says "Player" when the player is alive and "Start" otherwise, naming the same cell
    // fields. int() prints them as numbers even if stored in a character type.
    out << (level.state.playerAlive ? "Player" : "Start") << ": cell (" << int(level.state.playerX) << ", " << int(level.state.playerY) << ")  camera ("
        << int(level.state.cameraX) << ", " << int(level.state.cameraY) << ")  step length "
        << level.state.stepBase + level.state.finetuning << " ticks\n\n";
}

void printCaveGrid(std::ostream& out, const engine::Level& level) {
    const auto chars = cellCharacters(level.objects);
    // Cave coordinates run from 1 to width and height inclusive.
    for (int y = 1; y <= level.height(); ++y) {
        for (int x = 1; x <= level.width(); ++x) {
            int object = level.cave.at(x, y).objectNumber;
            // Numbers outside the table print '?', like unused entries.
            out << (object >= 0 && object < engine::kObjectTableSize ? chars[object] : '?');
        }
        out << '\n';
    }
}

void printCaveNumbers(std::ostream& out, const engine::Level& level) {
    for (int y = 1; y <= level.height(); ++y) {
        for (int x = 1; x <= level.width(); ++x)
            out << std::setw(4) << level.cave.at(x, y).objectNumber;
        out << '\n';
    }
}
