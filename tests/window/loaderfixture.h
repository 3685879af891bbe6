#pragma once
// Small worlds written by the tests for the loading sequence: a few pictures and waves in the
// media lists, two effects, one object, levels 1 and 2, and the test pair in the game folder.

#include <filesystem>
#include <string>
#include <vector>

namespace windowtest {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct FixtureWorld {
    std::string name;
    std::vector<std::string> pictures = {"blank", "earth"}; // graphics.dat; none: no list
    int sounds = 3;                                         // waves "snd1".. in sounds.dat; -1: no list
    bool music = false;                                     // a "music.dat" of its own
    std::string linkedTo;                                   // "linked.dat" naming this media world
};

// Writes the world folder; the first call also writes the test pair and the "data" folder.
void writeFixtureWorld(const std::filesystem::path& gameFolder, const FixtureWorld& world);

} // namespace windowtest
