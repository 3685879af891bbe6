// The loading sequence on small fixture worlds: its steps and status lines in order, media
// loaded only when the world changes, linked worlds, the sound table, progress and high score.

#include "loaderfixture.h"

#include "gemtrove/engine/cave.h"
#include "gemtrove/engine/random.h"
#include "gemtrove/progress.h"
#include "gemtrove/worldloader.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <gtest/gtest.h>

#include <memory>

namespace windowtest {
namespace {

namespace fs = std::filesystem;

// Records the audio library calls that load and free media.
class RecordingAudio : public game::GameAudioLibrary {
public:
    // Initialisation always succeeds. Only start, loads from files or memory, music loads and
    // music frees are recorded.
    bool init(int, int, std::uint32_t) override { return true; }
    void start() override { calls.push_back("start"); }
    void stop() override {}
    void free() override {}
    // Records the folder and file name with max and flags, for example "sample Alpha/torzu.wav 3
    // 131072". Handles count up from 1, so each load gets a distinct handle.
    engine::AudioHandle sampleLoad(const fs::path& file, int max, std::uint32_t flags) override {
        calls.push_back("sample " + file.parent_path().filename().string() + "/" + file.filename().string() + " " +
                        std::to_string(max) + " " + std::to_string(flags));
        return next_++;
    }
    // Waves loaded from memory carry no name in the record, so tests can only count them.
    engine::AudioHandle sampleLoadMemory(std::span<const std::uint8_t>, int max, std::uint32_t flags) override {
        calls.push_back("wave " + std::to_string(max) + " " + std::to_string(flags));
        return next_++;
    }
    void sampleFree(engine::AudioHandle) override {}
    void samplePlayEx(engine::AudioHandle, std::uint32_t, int, int, int, bool) override {}
    engine::AudioHandle musicLoad(const fs::path& file, std::uint32_t flags) override {
        calls.push_back("music " + file.parent_path().filename().string() + " " + std::to_string(flags));
        return next_++;
    }
    void musicPlayEx(engine::AudioHandle, std::uint32_t, int, bool) override {}
    void musicFree(engine::AudioHandle) override { calls.push_back("music free"); }
    void setGlobalVolumes(int, int, int) override {}

    // rfind(prefix, 0) == 0 is a starts-with test. So count("music Beta") does not match "music
    // free", but count("music") would match both.
    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& call : calls)
            n += call.rfind(prefix, 0) == 0;
        return n;
    }
    std::vector<std::string> calls;

private:
    engine::AudioHandle next_ = 1;
};

// Records the steps the sequence asks the window for, and what the scene shows at the gates.
class RecordingHost : public game::LoadingHost {
public:
    // Keeps a reference to the scene, which must outlive the host; the fixture declares scene
    // before host for this.
    explicit RecordingHost(const game::PlayScene& scene) : scene_(scene) {}
    void wait(int seconds) override { steps.push_back("wait " + std::to_string(seconds)); }
    void showStatus(const std::string& text) override { steps.push_back(text); }
    void showSprites() override { steps.push_back("sprites"); }
    // Records whether the caption was on at the moment the gate closed, so the expected steps show
    // which closing carried the caption.
    void closeGate() override { steps.push_back(std::string("close") + (scene_.caption.on ? " with caption" : "")); }
    // Names whichever of background and loading picture is visible. If both are visible the names
    // run together, and if neither is the record ends at "open onto ".
    void openGate() override {
        steps.push_back(std::string("open onto ") + (scene_.background.visible ? "background" : "") +
                        (scene_.loadingVisible ? "loading picture" : ""));
    }
    void levelLoaded(engine::Level&) override { steps.push_back("level ready"); }
    std::vector<std::string> steps;

private:
    const game::PlayScene& scene_;
};

class WorldLoaderTest : public ::testing::Test {
protected:
    // A level of std::nullopt asks for the test pair instead of a numbered level; levelNumber is
    // passed separately from level.
    void load(const std::string& world, std::optional<int> level = 1, int levelNumber = 1) {
        game::LoadRequest request;
        request.world = world;
        request.level = level;
        request.levelNumber = levelNumber;
        loader.load(request, *levelData, random);
    }
    void write(std::string name, std::vector<std::string> pictures = {"blank", "earth"}, int sounds = 3,
               bool music = false, std::string linkedTo = "") {
        FixtureWorld world;
        world.name = std::move(name);
        world.pictures = std::move(pictures);
        world.sounds = sounds;
        world.music = music;
        world.linkedTo = std::move(linkedTo);
        writeFixtureWorld(folder.path(), world);
    }

    // Members are initialised in declaration order, so the folder, media, audio, sound setup,
    // scene and host all exist before loader is given references to them.
    TempFolder folder;
    game::GameMedia media;
    RecordingAudio audio;
    engine::AudioSetup sound;
    game::PlayScene scene;
    RecordingHost host{scene};
    game::WorldLoader loader{folder.path(), media, audio, sound, scene, host};
    std::unique_ptr<engine::Level> levelData = std::make_unique<engine::Level>();
    engine::Random random;
};

// The expected list pins the full order: the gate steps, the status line of each loading step, one
// "Loading Sfx" line per effect in table order, the level, then the caption gate.
TEST_F(WorldLoaderTest, AFirstLoadRunsEveryStepInOrder) {
    write("Alpha");
    load("Alpha");
    const std::vector<std::string> expected = {
        "wait 2", "sprites", "wait 1", "close", "open onto loading picture",
        "Loading Graphics", "Loading Music", "Loading Sounds",
        "Loading Sfx : blank", "Loading Sfx : dust", "Loading Sfx : spark",
        "Loading : Playerdata", "Loading : Objectdata", "Loading : Leveldata", "level ready",
        "close with caption", "wait 3", "open onto background",
    };
    EXPECT_EQ(host.steps, expected);
    EXPECT_EQ(audio.calls.front(), "start");
    EXPECT_EQ(loader.loadedWorld(), "Alpha");
    EXPECT_FALSE(scene.caption.on);
    EXPECT_FALSE(scene.gate.visible);
    EXPECT_EQ(scene.textColour, 0xFF8000u);
    EXPECT_EQ(scene.caption.levelName, "First");
    EXPECT_EQ(scene.caption.diamondsToWin, 7);
    EXPECT_EQ(levelData->state.gameState, engine::GameState::aufbau);
}

TEST_F(WorldLoaderTest, MediaAreLoadedOnlyWhenTheWorldChanges) {
    write("Alpha", {"blank", "alphapic"}, 3, true);
    write("Beta", {"blank", "betapic"}, 2, false);
    load("Alpha");
    // A first load makes one call to start, loads both gate samples from the world's own folder
    // and its music, then loads one wave from memory for each of the three sounds.
    const std::vector<std::string> firstAudio = {
        "start",       "sample Alpha/torzu.wav 3 131072", "sample Alpha/torlauf.wav 3 131072",
        "music Alpha 5121", "wave 10 16", "wave 10 16", "wave 10 16"};
    // Freeing the previous world's music comes first; there was none.
    audio.calls.erase(std::remove(audio.calls.begin(), audio.calls.end(), "music free"), audio.calls.end());
    EXPECT_EQ(audio.calls, firstAudio);
    EXPECT_TRUE(sound.musicPresent);
    // Sound n of the list lands in slot n + 2 after the two gate sounds, so snd3 is in slot 5 and
    // slot 6 holds "--" as unused.
    EXPECT_EQ(sound.soundTable[1].name, "torzu");
    EXPECT_EQ(sound.soundTable[2].name, "torlauf");
    EXPECT_EQ(sound.soundTable[5].name, "snd3");
    EXPECT_EQ(sound.soundTable[6].name, "--");

    // The next level of the same world reads only the level, its effects and objects.
    audio.calls.clear();
    host.steps.clear();
    // Loading another level of the same world makes no audio loads besides start.
    load("Alpha", 2, 2);
    EXPECT_EQ(audio.calls, std::vector<std::string>{"start"});
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "Loading Graphics"), 0);
    // at() throws if fewer than two steps were recorded, which fails the test instead of reading
    // past the end.
    EXPECT_EQ(host.steps.at(1), "close"); // the gates still run around the loading picture
    EXPECT_EQ(scene.caption.levelName, "Second");
    EXPECT_GE(media.images.find("alphapic"), 0);

    // Another world replaces everything.
    audio.calls.clear();
    load("Beta");
    // Switching worlds frees the old music once and loads Beta's two waves. Beta has no music, and
    // snd1 and snd2 fill slots 3 and 4, so slot 5 returns to "--".
    EXPECT_EQ(audio.count("music free"), 1);
    EXPECT_EQ(audio.count("wave"), 2);
    EXPECT_EQ(audio.count("music Beta"), 0);
    EXPECT_FALSE(sound.musicPresent);
    EXPECT_EQ(sound.soundTable[5].name, "--");
    EXPECT_EQ(media.images.find("alphapic"), -1);
    EXPECT_GE(media.images.find("betapic"), 0);
    EXPECT_EQ(media.sidePictures.count(), 2); // the blank stand-ins for the missing JPEGs
}

TEST_F(WorldLoaderTest, ALinkedWorldTakesItsListsFromTheMediaWorldButItsMusicFromItsOwnFolder) {
    write("Media", {"blank", "mediapic"}, 4, true);
    // Linked and Silent write no pictures and no sounds list, so any image or wave they get must
    // come from Media.
    write("Linked", {}, -1, true, "Media");
    write("Silent", {}, -1, false, "Media");
    load("Linked");
    EXPECT_GE(media.images.find("mediapic"), 0);
    // Four waves, the number written for Media.
    EXPECT_EQ(audio.count("wave"), 4);
    EXPECT_EQ(audio.count("music Linked"), 1);
    EXPECT_EQ(audio.count("music Media"), 0);
    EXPECT_EQ(audio.count("sample Linked/torzu.wav"), 1); // gate sounds from the world itself

    // A linked world without music of its own has none, whatever its media world has.
    load("Silent");
    EXPECT_FALSE(sound.musicPresent);
    EXPECT_EQ(audio.count("music Media"), 0);
}

TEST_F(WorldLoaderTest, AtMost198WavesFillTheSoundTable) {
    // With 250 waves in the list, only the first 198 are loaded; snd198 lands in slot 198 + 2 =
    // 200.
    write("Noisy", {"blank"}, 250);
    load("Noisy");
    EXPECT_EQ(audio.count("wave"), 198);
    EXPECT_EQ(sound.soundTable[200].name, "snd198");
}

TEST_F(WorldLoaderTest, RecordsProgressAndTheHighScore) {
    write("Alpha");
    game::LoadRequest request;
    request.world = "Alpha";
    request.level = 2;
    request.levelNumber = 2;
    request.progressWorld = "Alpha";
    request.currentScore = 70000;
    loader.load(request, *levelData, random);
    // After a load of level 2 with progressWorld set, the world's progress text has '1' at index
    // 1, and the score file holds exactly the four bytes below.
    EXPECT_EQ(game::readProgress(folder.path(), "Alpha")[1], '1');
    EXPECT_EQ(loader.storedHighscore(), game::kFirstHighscore);
    EXPECT_EQ(worlddata::readBytes(folder.path() / "data" / "score.dat"),
              (std::vector<std::uint8_t>{0x00, 0x01, 0x11, 0x70}));
}

TEST_F(WorldLoaderTest, TheTestPairComesFromTheGameFolder) {
    write("Alpha");
    // With no level number, the loader reads the pair called "test" from the game folder written
    // by writeFixtureWorld.
    load("Alpha", std::nullopt);
    EXPECT_EQ(scene.caption.levelName, "Test Pair");
}

TEST_F(WorldLoaderTest, AMissingGraphicsListStopsTheLoadAndNamesTheFile) {
    // An empty picture list writes no graphics.dat, so the load must fail there.
    write("Bare", {}, 3);
    try {
        load("Bare");
        FAIL() << "the load went through";
    } catch (const worlddata::FileError& error) {
        EXPECT_EQ(error.file().filename(), "graphics.dat");
    }
    // The failed load leaves the loaded world at "none", and the failure stops the sequence before
    // the sounds step.
    EXPECT_EQ(loader.loadedWorld(), "none");
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "Loading Sounds"), 0);
}

} // namespace
} // namespace windowtest
