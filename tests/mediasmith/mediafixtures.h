#pragma once
// Small fixtures for the media editor's tests: a game folder with one world, entries, and
// entry comparison.

#include "mediasmith/mediaworld.h"
#include "testfiles.h"
#include "worlddata/medialist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mediatest {

// A fresh game folder (with "worlds" and the game program) holding the world "W".
class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return root_; }
    std::filesystem::path world() const { return root_ / "worlds" / "W"; }
    std::filesystem::path file(const std::string& name) const { return root_ / name; }
    // Opens "W" and activates it once, as the editor window does when it first shows.
    mediasmith::MediaWorld open() const;

private:
    std::filesystem::path root_;
};

worlddata::SoundEntry soundEntry(const std::string& name, Bytes wave);
worlddata::GraphicsEntry graphicsEntry(const std::string& name, const std::vector<std::uint32_t>& pixels);

std::vector<std::string> names(const worlddata::SoundList& list);
std::vector<std::string> names(const worlddata::GraphicsList& list);

void expectSameEntries(const worlddata::GraphicsList& a, const worlddata::GraphicsList& b);
void expectSameEntries(const worlddata::SoundList& a, const worlddata::SoundList& b);

} // namespace mediatest
