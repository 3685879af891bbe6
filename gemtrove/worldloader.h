#pragma once
// The loading sequence of a level: the high score and the progress mark, the world's media when
// the world differs from the one loaded last (side pictures, gate sounds, graphics list, music
// from the world's own folder, sound list), the level itself through the engine's loader, and
// the gates around it, with the status line during the long steps. The window supplies the
// waits, the drawing and the gates through LoadingHost; the sequence itself draws nothing.

#include "gemtrove/engine/soundqueue.h"
#include "gemtrove/gameaudio.h"
#include "gemtrove/gamemedia.h"
#include "gemtrove/playscene.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
struct Level;
class Random;
} // namespace engine

namespace game {

struct LoadRequest {
    std::string world;                        // the world folder's name under "worlds"
    std::optional<int> level;                 // none: "test.cfg"/"test.dat" of the game folder
    int levelNumber = 1;                      // `currentLevel`: marked, shown in the HUD and the caption
    std::optional<std::string> progressWorld; // whose progress file gets the mark; none: no mark
    std::int32_t currentScore = 0;
    std::uint64_t seed = 1;                   // the random generator is seeded with it for the level
};

class LoadingHost {
public:
    virtual ~LoadingHost() = default;
    virtual void wait(int seconds) = 0;                   // returns after about `seconds` seconds
    virtual void showStatus(const std::string& text) = 0; // black, the sprites, the status line, flip
    virtual void showSprites() = 0;                       // the sprites alone, flipped
    virtual void closeGate() = 0;                         // `torzuClick`
    virtual void openGate() = 0;                          // `toraufClick`
    // The level is in memory: resolve its pictures and make the play ready for it.
    virtual void levelLoaded(engine::Level& level) = 0;
};

class WorldLoader {
public:
    static constexpr int kMaxWorldWaves = engine::kSoundSlots - 2; // slots 1 and 2 hold the gate sounds

    WorldLoader(std::filesystem::path gameFolder, GameMedia& media, GameAudioLibrary& audio,
                engine::AudioSetup& sound, PlayScene& scene, LoadingHost& host);

    // Runs the whole sequence. Throws worlddata::FileError (or another std::exception) for a
    // missing or damaged file; the load then stops where it failed.
    void load(const LoadRequest& request, engine::Level& level, engine::Random& random);

    // "none" before the first load; "title" once the title screen has replaced the pictures.
    const std::string& loadedWorld() const { return loadedWorld_; }
    void setLoadedWorld(std::string name) { loadedWorld_ = std::move(name); }
    std::int32_t storedHighscore() const { return storedHighscore_; }

private:
    void recordProgress(const LoadRequest& request);
    void freeWorldMedia();
    void loadSidePictures(const std::filesystem::path& worldFolder);
    void loadGateSounds(const std::filesystem::path& worldFolder);
    void loadWorldFiles(const std::string& world);

    std::filesystem::path gameFolder_;
    GameMedia& media_;
    GameAudioLibrary& audio_;
    engine::AudioSetup& sound_;
    PlayScene& scene_;
    LoadingHost& host_;
    std::string loadedWorld_ = "none";
    std::int32_t storedHighscore_ = 0;
};

} // namespace game
