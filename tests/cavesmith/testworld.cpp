/*
 * Builds a world's main.cfg text section by section from plain object lines. It also writes whole
 * world folders whose graphics list holds one single-coloured 40 x 40 picture per object, so a
 * drawn pixel can be traced back to its picture through colourOf. smallWorld is the eight-object
 * world most tests parse through smallSummary. TempFolder gives a test a scratch folder named
 * after the test and the process id, emptied on creation and removed on destruction. FakeHost
 * stands in for the windows: it notes each call as a text in events, answers questions from the
 * replies queue, and take hands over and clears the events so far.
 */
#include "testworld.h"

#include "platform/color565.h"
#include "worlddata/medialist.h"
#include "worlddata/textfile.h"
#include "worlddata/worldfolder.h"

#include <unistd.h>

namespace cavesmithtest {

namespace fs = std::filesystem;

std::string objectSection(const ObjectLines& object) {
    std::string text = "[" + std::to_string(object.number) + "]\r\nType : " + object.type + "\r\n";
    // An Empty section has only a picture line, with no name, animation or flag lines.
    if (object.type == "Empty")
        return text + "Picture : " + object.picture + "\r\n";
    text += std::string(object.border ? "BorName : " : "Name : ") + object.name + "\r\n";
    // The finish and earth sections get a single-step picture line. Every other type gets an
    // Ani_Var block with two pictures, the second named with -2.
    if (object.type == "finish" || object.type == "earth") {
        text += "Ani_Steps : 1\r\nAni_Speed : 5\r\nAni_Pic (1) : " + object.picture + "\r\n";
    } else {
        text += "Ani_Var : 1\r\nAni_Steps : 2\r\nAni_Speed : 5\r\n";
        text += "Ani_Pic1 (1) : " + object.picture + "\r\nAni_Pic1 (2) : " + object.picture + "-2\r\n";
    }
    text += "Can Fall : no\r\nExplosive : no\r\n";
    // The default −1 leaves the diamond line out; 0 or more adds it together with an upLives line
    // of 0.
    if (object.upDiamonds >= 0)
        text += "upDiamonds : " + std::to_string(object.upDiamonds) + "\r\nupLives : 0\r\n";
    return text;
}

std::string mainCfgText(const std::vector<ObjectLines>& objects) {
    // The explosion and player sections come first, with the player section ending in On Walk, the
    // key the parser names when that end is missing.
    std::string text = "[Explosion]\r\nExp1 Ani(01) : blank\r\n[Player]\r\nRun Left 1 : blank\r\n"
                       "On Push : nothing;nothing;1;\r\nOn Walk : nothing;nothing;1;\r\n";
    for (const ObjectLines& object : objects)
        text += objectSection(object);
    return text;
}

std::vector<ObjectLines> smallWorld() {
    return {
        {kSpace, "Empty", "", "blank"},
        {kStart, "start", "Start", "start"},
        {kExit, "finish", "Exit", "exit"},
        {kEarth, "earth", "Earth", "earth"},
        {kWall, "block", "Wall", "wall", true},
        {kRock, "block", "Rock", "rock", false, 4}, // a block's "upDiamonds" counts nothing
        {kGem, "pickup", "Gem", "gem", false, 1},
        {kBigGem, "pickup", "Big Gem", "biggem", false, 5},
    };
}

cavesmith::ObjectSummary smallSummary() { return cavesmith::parseObjectSummary("main.cfg", mainCfgText(smallWorld())); }

// The colour depends on the picture's name alone, so writeWorld and the checks get the same value
// for the same name.
std::uint32_t colourOf(const std::string& picture) {
    std::uint32_t hash = 2166136261u;
    // Each byte is mixed in by exclusive-or followed by a multiply.
    for (char c : picture)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Away from black, and the same after the trip through RGB565.
    return platform::toRgb888(platform::toRgb565((hash & 0xFFFFFFu) | 0x080808u));
}

// Writes one picture per object line, named after its picture and filled with that name's colour.
// The sound list is written empty, and the text colour is white.
void writeWorld(const fs::path& gameFolder, const std::string& world, const std::vector<ObjectLines>& objects) {
    const fs::path folder = worlddata::worldFolder(gameFolder, world);
    fs::create_directories(folder);
    worlddata::GraphicsList graphics;
    for (const ObjectLines& object : objects) {
        worlddata::GraphicsEntry entry;
        entry.name = object.picture;
        entry.picture.width = entry.picture.height = 40;
        entry.picture.pixels.assign(40 * 40, colourOf(object.picture));
        entry.transparentColor = worlddata::kMagenta;
        graphics.add(std::move(entry));
    }
    graphics.save(folder / "graphics.dat");
    worlddata::SoundList().save(folder / "sounds.dat");
    worlddata::writeTextColour(folder, {255, 255, 255});
    worlddata::writeFileAtomically(folder / "main.cfg", mainCfgText(objects));
}

// The process id in the name keeps test processes running side by side apart, and anything left
// under the same name by an earlier run is removed first.
TempFolder::TempFolder(const std::string& what)
    : path_(fs::temp_directory_path() / ("cavesmith-" + what + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error_code form of remove_all reports failure instead of throwing, so the destructor
    // cannot throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string dialogName(cavesmith::LevelDialog dialog) {
    switch (dialog) {
    case cavesmith::LevelDialog::mapSize: return "map size";
    case cavesmith::LevelDialog::load: return "load";
    case cavesmith::LevelDialog::number: return "number";
    case cavesmith::LevelDialog::properties: return "properties";
    }
    // Reached only for a value outside the four named dialogs.
    return "?";
}

void FakeHost::showDialog(cavesmith::LevelDialog dialog) { events.push_back("show " + dialogName(dialog)); }
void FakeHost::hideDialog(cavesmith::LevelDialog dialog) { events.push_back("hide " + dialogName(dialog)); }

cavesmith::Reply FakeHost::askYesNoCancel(const std::string& text) {
    events.push_back("ask " + text);
    // With no replies left, the question is answered with cancel; askYesNo below answers no
    // instead.
    if (replies.empty())
        return cavesmith::Reply::cancel;
    const cavesmith::Reply reply = replies.front();
    replies.pop_front();
    return reply;
}

cavesmith::Reply FakeHost::askYesNo(const std::string& text) {
    events.push_back("ask " + text);
    if (replies.empty())
        return cavesmith::Reply::no;
    const cavesmith::Reply reply = replies.front();
    replies.pop_front();
    return reply;
}

bool FakeHost::startGame(const std::string& world) {
    events.push_back("start game " + world);
    // The call is noted whether or not gameStarts lets it succeed.
    return gameStarts;
}

void FakeHost::endProgram() {
    events.push_back("end");
    ended = true;
}

std::vector<std::string> FakeHost::take() {
    std::vector<std::string> taken;
    // Swapping hands the events over and leaves the list empty for the next check.
    taken.swap(events);
    return taken;
}

} // namespace cavesmithtest
