// The level gates: frames, the gate's way across the screen, the caption and the sounds.

#include "recordingcanvas.h"

#include "gemtrove/engine/audio.h"
#include "gemtrove/engine/cavedrawing.h"
#include "gemtrove/levelgates.h"

#include <gtest/gtest.h>

namespace windowtest {
namespace {

// One samplePlayEx call as the gates made it: the handle and the pan.
struct PlayedSample {
    engine::AudioHandle sample;
    int pan;
};

// Plays no sound. Every load returns 0, and only samplePlayEx is recorded.
class RecordingAudio : public engine::AudioLibrary {
public:
    bool init(int, int, std::uint32_t) override { return true; }
    void start() override {}
    void stop() override {}
    void free() override {}
    engine::AudioHandle sampleLoad(const std::filesystem::path&, int, std::uint32_t) override { return 0; }
    void sampleFree(engine::AudioHandle) override {}
    void samplePlayEx(engine::AudioHandle sample, std::uint32_t, int, int, int pan, bool) override {
        played.push_back({sample, pan});
    }
    engine::AudioHandle musicLoad(const std::filesystem::path&, std::uint32_t) override { return 0; }
    void musicPlayEx(engine::AudioHandle, std::uint32_t, int, bool) override {}
    void musicFree(engine::AudioHandle) override {}
    void setGlobalVolumes(int, int, int) override {}
    std::vector<PlayedSample> played;
};

struct Gates {
    Gates() {
        audio.library = &recorder;
        // The second value of an entry is the handle that reaches the library: the moving sound
        // plays as 22 and the closing one as 11.
        audio.soundTable[1] = {"torzu", 11};
        audio.soundTable[2] = {"torlauf", 22};
        scene.textColour = 0xFFFF00;
        // The mark, the first caption line, the level number (shown with two digits), the level
        // name and the diamonds to win.
        scene.caption = {true, "Frozen-Times", 7, "Ice Age", 12};
    }
    RecordingCanvas canvas{{"blank"}};
    engine::CaveDrawing cave{canvas};
    game::PlayScene scene;
    RecordingAudio recorder;
    engine::AudioSetup audio;
    int presented = 0;
    // Counts each presented frame. Every frame the gates draw is also flipped once on the canvas.
    game::LevelGates gates{canvas, scene, cave, audio, [this] { ++presented; }};
};

TEST(LevelGates, TheClosingGateSlidesInAndShakesWithItsCaptionAndSounds) {
    Gates g;
    g.gates.torzuClick();
    // 86 frames of sliding plus 32 frames of shaking.
    EXPECT_EQ(g.presented, 86 + 32);
    EXPECT_EQ(g.canvas.of(Drawn::flip).size(), 118u);
    EXPECT_TRUE(g.scene.gate.visible);
    // The gate's resting x is 930; closed, it sits 960 further left.
    EXPECT_EQ(g.scene.gate.x, -30.0); // 930 - 960: covering the screen
    const auto gate = g.canvas.of(Drawn::side);
    EXPECT_EQ(gate.front().x, 905);
    EXPECT_EQ(gate[85].x, -30);
    // The shake begins with the gate pushed 9 pixels right and 10 down.
    EXPECT_EQ(gate[86].x, -21); // the shake's first swing
    EXPECT_EQ(gate[86].y, 10);
    EXPECT_EQ(gate.back().x, -30);
    ASSERT_EQ(g.recorder.played.size(), 2u);
    EXPECT_EQ(g.recorder.played[0].sample, 22u); // the gate moves
    EXPECT_EQ(g.recorder.played[1].sample, 11u); // and closes
    EXPECT_EQ(g.recorder.played[1].pan, -1);

    // The caption: three lines, black and then 2 pixels further in the text colour.
    const auto texts = g.canvas.of(Drawn::text);
    // Each frame draws three caption lines, each once in black and once in colour.
    ASSERT_EQ(texts.size(), 118u * 6);
    EXPECT_EQ(texts[0].name, "Frozen-Times");
    EXPECT_EQ(texts[2].name, "07: Ice Age");
    EXPECT_EQ(texts[4].name, "Diamonds to Win : 12");
    // The diamond line moves with the gate: 218 pixels in from its x of 905 for the black copy,
    // 220 for the coloured one.
    EXPECT_EQ(std::make_tuple(texts[4].x, texts[4].y, texts[4].colour), std::make_tuple(905 + 218, 408, 0u));
    EXPECT_EQ(std::make_tuple(texts[5].x, texts[5].y, texts[5].colour), std::make_tuple(905 + 220, 410, 0xFFFF00u));
    EXPECT_EQ(texts[5].font, "times new roman");
    EXPECT_TRUE(texts[5].bold);
    EXPECT_EQ(texts[5].size, 16);
}

TEST(LevelGates, TheOpeningGateClearsEachFrameAndLeavesTheScreen) {
    Gates g;
    g.scene.caption.level = 12;
    g.gates.toraufClick();
    EXPECT_EQ(g.presented, 86);
    // Opening fills the screen once per frame before drawing the gate, and it does not shake.
    EXPECT_EQ(g.canvas.of(Drawn::fill).size(), 86u);
    EXPECT_EQ(g.scene.gate.x, 930.0);
    EXPECT_EQ(g.canvas.of(Drawn::text).at(2).name, "12: Ice Age");
    ASSERT_EQ(g.recorder.played.size(), 1u);
    // Only the moving sound plays; the closing sound belongs to torzuClick.
    EXPECT_EQ(g.recorder.played[0].sample, 22u);
}

TEST(LevelGates, NoCaptionWithoutItsMarkOrInBlackAndNoSoundWithSoundOff) {
    for (int variant = 0; variant < 2; ++variant) {
        Gates g;
        // Either the caption's mark is off or the text colour is black; each of them alone hides
        // all caption text.
        if (variant == 0)
            g.scene.caption.on = false;
        else
            g.scene.textColour = 0;
        // With sound off, neither gate plays anything, even with both clicks.
        g.audio.soundOn = false;
        g.gates.torzuClick();
        g.gates.toraufClick();
        EXPECT_TRUE(g.canvas.of(Drawn::text).empty());
        EXPECT_TRUE(g.recorder.played.empty());
    }
}

} // namespace
} // namespace windowtest
