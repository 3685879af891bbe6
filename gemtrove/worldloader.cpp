/*
 * Carries out a level load against the shared media, audio table and play scene. load() records
 * the high score and the progress mark first. When the requested world differs from loadedWorld_,
 * it frees the world pictures, the music and all sound slots, loads the side pictures and gate
 * sounds, and later, behind the loading screen, the world's graphics, music and sound lists. The
 * level then comes from the engine's loader with a freshly seeded generator, and the host's gate,
 * wait and status calls frame each step.
 */
#include "gemtrove/worldloader.h"

#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/random.h"
#include "gemtrove/progress.h"
#include "platform/jpeg.h"
#include "worlddata/fileerror.h"
#include "worlddata/medialist.h"
#include "worlddata/worldfolder.h"

#include <algorithm>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr int kGateSoundPlaybacks = 3;
constexpr int kWorldSoundPlaybacks = 10;

void requireFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw worlddata::FileError(file, "required file is missing");
}

// The picture of a JPEG file, or the game's blank picture when the file does not exist.
platform::SurfacePicture jpegOrBlank(const fs::path& file) {
    std::error_code ec;
    if (fs::is_regular_file(file, ec))
        return platform::SurfacePicture(platform::loadJpeg(file), std::nullopt);
    worlddata::Picture blank;
    blank.width = blank.height = 40;
    blank.pixels.assign(40 * 40, 0x000000);
    return platform::SurfacePicture(blank, std::nullopt);
}

// Packs a colour as 0xRRGGBB with each channel clamped to 0..255; red 300, green 128 and blue -5
// give 0xFF8000.
std::uint32_t rgb(const worlddata::TextColour& c) {
    auto part = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return part(c.red) << 16 | part(c.green) << 8 | part(c.blue);
}

} // namespace

WorldLoader::WorldLoader(fs::path gameFolder, GameMedia& media, GameAudioLibrary& audio, engine::AudioSetup& sound,
                         PlayScene& scene, LoadingHost& host)
    : gameFolder_(std::move(gameFolder)), media_(media), audio_(audio), sound_(sound), scene_(scene), host_(host) {}

void WorldLoader::recordProgress(const LoadRequest& request) {
    storedHighscore_ = readOrCreateHighscore(gameFolder_);
    // storedHighscore_ keeps the value read before this update; the file is rewritten only for a
    // strictly higher score.
    if (storedHighscore_ < request.currentScore)
        updateHighscore(gameFolder_, request.currentScore);
    if (request.progressWorld)
        markLevelReached(gameFolder_, *request.progressWorld, request.levelNumber);
}

void WorldLoader::freeWorldMedia() {
    media_.images.clear();
    media_.sidePictures.clear();
    audio_.musicFree(sound_.music);
    sound_.music = 0;
    // Slots run from 1 to kSoundSlots, and each one is reset to a default SoundSlot after its
    // sample is freed.
    for (int slot = 1; slot <= engine::kSoundSlots; ++slot) {
        engine::SoundSlot& s = sound_.soundTable[slot];
        audio_.sampleFree(s.sample);
        s = engine::SoundSlot{};
    }
}

void WorldLoader::loadSidePictures(const fs::path& worldFolder) {
    media_.sidePictures.add("loadingscreen", jpegOrBlank(worldFolder / "mainpic.jpg"));
    media_.sidePictures.add("screenchange", jpegOrBlank(worldFolder / "change.jpg"));
}

void WorldLoader::loadGateSounds(const fs::path& worldFolder) {
    // A missing wave leaves its slot silent; nothing is reported.
    sound_.soundTable[1] = {"torzu", audio_.sampleLoad(worldFolder / "torzu.wav", kGateSoundPlaybacks, kGateSampleFlags)};
    sound_.soundTable[2] = {"torlauf",
                            audio_.sampleLoad(worldFolder / "torlauf.wav", kGateSoundPlaybacks, kGateSampleFlags)};
}

void WorldLoader::loadWorldFiles(const std::string& world) {
    const fs::path worldFolder = worlddata::worldFolder(gameFolder_, world);
    const fs::path mediaFolder = worlddata::mediaFolder(gameFolder_, world);

    scene_.textColour = rgb(worlddata::readTextColour(worldFolder));

    host_.showStatus("Loading Graphics");
    {
        const fs::path file = mediaFolder / "graphics.dat";
        requireFile(file);
        worlddata::GraphicsList graphics;
        graphics.load(file);
        media_.images.addList(graphics);
    }

    // Music always comes from the world's own folder, never from a linked one.
    host_.showStatus("Loading Music");
    const fs::path music = worldFolder / "music.dat";
    std::error_code ec;
    sound_.musicPresent = fs::is_regular_file(music, ec);
    if (sound_.musicPresent)
        sound_.music = audio_.musicLoad(music, kWorldMusicFlags);

    host_.showStatus("Loading Sounds");
    const fs::path file = mediaFolder / "sounds.dat";
    requireFile(file);
    worlddata::SoundList sounds;
    sounds.load(file);
    const int count = std::min(sounds.count(), kMaxWorldWaves);
    for (int i = 0; i < count; ++i) {
        const worlddata::SoundEntry& entry = sounds.entry(i);
        // World waves fill slots from 3 onwards, after the two gate sounds. Since kMaxWorldWaves
        // equals kSoundSlots - 2, the last wave lands in slot kSoundSlots, and further list
        // entries are not loaded.
        sound_.soundTable[i + 3] = {entry.name,
                                    audio_.sampleLoadMemory(entry.wave, kWorldSoundPlaybacks, kWorldSampleFlags)};
    }
}

void WorldLoader::load(const LoadRequest& request, engine::Level& level, engine::Random& random) {
    const fs::path worldFolder = worlddata::worldFolder(gameFolder_, request.world);
    const bool newWorld = request.world != loadedWorld_;

    recordProgress(request);
    host_.wait(2);
    audio_.start();

    if (newWorld) {
        // Until the new media are complete no world's media are loaded, so a load that fails
        // half way is never mistaken for a loaded world.
        loadedWorld_ = "none";
        freeWorldMedia();
        // The loading screen and the gate need only the side pictures and the gate sounds, so
        // these load now; the larger world files wait until the loading screen is up.
        loadSidePictures(worldFolder);
        loadGateSounds(worldFolder);
        scene_.loadingVisible = false;
        scene_.gate = {true, 900, 1};
        host_.showSprites();
        host_.wait(1);
    }

    // The gate closes over the screen, the loading screen is switched on behind it, and the gate
    // opens to show it.
    host_.closeGate();
    scene_.loadingVisible = true;
    host_.openGate();

    if (newWorld)
        loadWorldFiles(request.world);

    // Reseeding just before loadLevel makes the same seed give the same random draws for the
    // level.
    random.reseed(request.seed);
    engine::loadLevel(level, random, {gameFolder_, request.world, request.level},
                      [this](const std::string& text) { host_.showStatus(text); });
    host_.levelLoaded(level);

    engine::PlayState& s = level.state;
    s.gameState = engine::GameState::aufbau;
    // Direction requests are cleared so that none carries over into the new level.
    s.requestLeft = s.requestRight = s.requestUp = s.requestDown = false;
    scene_.caption = {true, request.world, request.levelNumber, level.properties.name,
                      level.properties.diamondsToWin};
    host_.closeGate();

    scene_.placeBackground(level);
    scene_.background.visible = true;
    scene_.loadingVisible = false;
    host_.wait(3);
    host_.openGate();
    scene_.caption.on = false;
    scene_.gate.visible = false;

    // This is set only after every step has succeeded. A new world's load that throws leaves
    // "none", so the next load frees and reloads the world's media.
    loadedWorld_ = request.world;
}

} // namespace game
