#pragma once
// Small worlds for the level editor's tests: "main.cfg" texts built from a few object lines,
// whole world folders with their media lists, a fake of the windows the commands talk to, and
// temporary folders.

#include "cavesmith/levelcommands.h"
#include "cavesmith/objectsummary.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace cavesmithtest {

struct ObjectLines {
    int number = 0;
    std::string type;      // as written in the file
    std::string name;
    std::string picture;
    bool border = false;   // written with the key "BorName"
    int upDiamonds = -1;   // an "upDiamonds" line when 0 or more
};

// The object section as the object editor writes it (the lines the level editor reads).
std::string objectSection(const ObjectLines& object);
// A whole "main.cfg": a player section ending with "On Walk", "[0]", then the objects.
std::string mainCfgText(const std::vector<ObjectLines>& objects);

// 0 Space, 1 Start, 2 Exit, 3 Earth, 4 Wall (the border), 5 Rock, 6 Gem (1 diamond),
// 7 Big Gem (5 diamonds).
enum SmallWorldObject { kSpace = 0, kStart = 1, kExit = 2, kEarth = 3, kWall = 4, kRock = 5, kGem = 6, kBigGem = 7 };
std::vector<ObjectLines> smallWorld();
cavesmith::ObjectSummary smallSummary();

// A world folder with "main.cfg", "color.cfg", "sounds.dat" and a "graphics.dat" that holds a
// 40 x 40 picture of one colour for every picture name of `objects` (see colourOf).
void writeWorld(const std::filesystem::path& gameFolder, const std::string& world,
                const std::vector<ObjectLines>& objects);
// The colour of the picture named `picture` in such a world.
std::uint32_t colourOf(const std::string& picture);

class TempFolder {
public:
    explicit TempFolder(const std::string& what);
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The windows, as the commands see them: every call is noted as a short text.
class FakeHost : public cavesmith::CommandHost {
public:
    std::vector<std::string> events;
    std::deque<cavesmith::Reply> replies; // answers to the questions, in turn (none left: cancel)
    bool gameStarts = true;
    bool tickRunning = false;
    bool ended = false;

    void showDialog(cavesmith::LevelDialog dialog) override;
    void hideDialog(cavesmith::LevelDialog dialog) override;
    void information(const std::string& text) override { events.push_back("information " + text); }
    void error(const std::string& text) override { events.push_back("error " + text); }
    cavesmith::Reply askYesNoCancel(const std::string& text) override;
    cavesmith::Reply askYesNo(const std::string& text) override;
    void stopTick() override { tickRunning = false; }
    void restartTick() override { tickRunning = true; }
    void levelReady() override { events.push_back("level ready"); }
    bool startGame(const std::string& world) override;
    void endProgram() override;

    // The events so far, cleared.
    std::vector<std::string> take();
};

std::string dialogName(cavesmith::LevelDialog dialog);

} // namespace cavesmithtest
