#pragma once
// Small game folders for the object editor's tests: a world with a handful of pictures and
// samples, written into a fresh temporary folder that is removed afterwards.

#include "worlddata/medialist.h"
#include "worlddata/wavefile.h"
#include "worlddata/worldfolder.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace testworld {

namespace fs = std::filesystem;

inline worlddata::Picture square(int size, std::uint32_t colour) {
    worlddata::Picture picture;
    picture.width = picture.height = size;
    picture.pixels.assign(static_cast<std::size_t>(size * size), colour);
    return picture;
}

inline void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The media lists: "blank" and the named 40 x 40 pictures; the named samples.
inline void writeMedia(const fs::path& folder, std::initializer_list<const char*> pictures,
                       std::initializer_list<const char*> samples) {
    worlddata::GraphicsList graphics;
    worlddata::GraphicsEntry blank;
    blank.name = "blank";
    blank.picture = square(40, worlddata::kMagenta);
    blank.transparentColor = worlddata::kMagenta;
    graphics.add(blank);
    std::uint32_t colour = 0x204060;
    for (const char* name : pictures) {
        worlddata::GraphicsEntry entry;
        entry.name = name;
        entry.picture = square(40, colour += 0x101010);
        graphics.add(entry);
    }
    graphics.save(folder / "graphics.dat");
    worlddata::SoundList sounds;
    const std::vector<std::int16_t> click(64, 1000);
    for (const char* name : samples)
        sounds.add(worlddata::SoundEntry{name, worlddata::buildPcm16Wave(click, 22050), false, 0});
    sounds.save(folder / "sounds.dat");
}

// A game folder in the temp folder, removed with the object.
class GameFolder {
public:
    GameFolder() : path_(fs::temp_directory_path() / ("obsmith-test-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(counter()++))) {
        fs::remove_all(path_);
        fs::create_directories(path_ / "worlds");
    }
    ~GameFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path world(const std::string& name) const { return worlddata::worldFolder(path_, name); }

    // A world with a colour file and, unless left out, its own media lists.
    fs::path addWorld(const std::string& name, bool withMedia = true) {
        const fs::path folder = world(name);
        fs::create_directories(folder);
        writeText(folder / "color.cfg", "255\r\n255\r\n0\r\n");
        if (withMedia)
            writeMedia(folder, {"rock", "gem1", "gem2", "bg_wide"}, {"rock1", "rock2", "fanfare", "thunder2"});
        return folder;
    }

private:
    static int& counter() {
        static int value = 0;
        return value;
    }
    fs::path path_;
};

} // namespace testworld
