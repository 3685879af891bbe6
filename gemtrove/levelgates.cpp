#include "gemtrove/levelgates.h"

#include "gemtrove/screencanvas.h"

#include <cmath>

namespace game {

namespace {

constexpr int kGateFrames = 86;
constexpr int kShakeFrames = 32;
constexpr int kTorzuSlot = 1;
constexpr int kTorlaufSlot = 2;
constexpr std::string_view kCaptionFont = "times new roman";

// Pixels the closing gate moves in frame i: fast at first, then slower.
int closingStep(int i) {
    return i < 26 ? 25 : i < 36 ? 10 : i < 46 ? 8 : i < 56 ? 6 : i < 66 ? 4 : i < 76 ? 2 : 1;
}

// Pixels the opening gate moves in frame i: slow at first, then faster.
int openingStep(int i) {
    return i <= 9 ? 1 : i <= 19 ? 2 : i <= 29 ? 4 : i <= 39 ? 6 : i <= 49 ? 8 : i <= 59 ? 10 : 25;
}

// The shake offset in frame i (1..32): it swings and calms down, keeping its value in between.
int shakeOffset(int i, int previous) {
    switch (i) {
    case 1: return 9;
    case 4: return -9;
    case 7: return 5;
    case 10: return -5;
    case 13: return 3;
    case 16: return -3;
    case 19: return 2;
    case 22: return -2;
    case 25: return 1;
    case 29: return -1;
    case 32: return 0;
    default: return previous;
    }
}

} // namespace

std::string captionWorldLine(const GateCaption& caption) { return caption.world; }

std::string captionLevelLine(const GateCaption& caption) {
    return (caption.level < 10 ? "0" : "") + std::to_string(caption.level) + ": " + caption.levelName;
}

std::string captionDiamondsLine(const GateCaption& caption) {
    return "Diamonds to Win : " + std::to_string(caption.diamondsToWin);
}

LevelGates::LevelGates(ScreenCanvas& canvas, PlayScene& scene, const engine::CaveDrawing& cave,
                       const engine::AudioSetup& audio, std::function<void()> present)
    : canvas_(canvas), scene_(scene), cave_(cave), audio_(audio), present_(std::move(present)) {}

void LevelGates::drawCaption(double gateX, int k) {
    if (scene_.textColour == 0 || !scene_.caption.on)
        return;
    const int a = static_cast<int>(std::lround(gateX));
    const std::string lines[3] = {captionWorldLine(scene_.caption), captionLevelLine(scene_.caption),
                                  captionDiamondsLine(scene_.caption)};
    for (int line = 0; line < 3; ++line) {
        const int y = 358 + 25 * line;
        canvas_.drawText(a + 218 + k, y + k, lines[line], {kCaptionFont, 16, 0x000000, true});
        canvas_.drawText(a + 220 + k, y + 2 + k, lines[line], {kCaptionFont, 16, scene_.textColour, true});
    }
}

void LevelGates::playSound(int slot) {
    if (audio_.soundOn && audio_.library)
        audio_.library->samplePlayEx(audio_.soundTable[slot].sample, 0, -1, -1, -1, false);
}

void LevelGates::endFrame() {
    canvas_.flip();
    if (present_)
        present_();
}

void LevelGates::torzuClick() {
    PlayScene::Gate& gate = scene_.gate;
    gate.visible = true;
    gate.x = 930;
    playSound(kTorlaufSlot);
    // The back surface is not cleared: the gate leaves its picture behind as it moves.
    for (int i = 0; i < kGateFrames; ++i) {
        gate.x -= closingStep(i);
        drawSprites(scene_, canvas_, cave_);
        drawCaption(gate.x, 0);
        endFrame();
    }
    playSound(kTorzuSlot);
    const double restX = gate.x, restY = gate.y;
    int k = 0;
    for (int i = 1; i <= kShakeFrames; ++i) {
        k = shakeOffset(i, k);
        gate.x = restX + k;
        gate.y = restY + k;
        drawSprites(scene_, canvas_, cave_);
        drawCaption(restX, k); // the caption shakes with the gate around its resting place
        endFrame();
    }
    gate.x = restX;
    gate.y = restY;
}

void LevelGates::toraufClick() {
    PlayScene::Gate& gate = scene_.gate;
    gate.x = -30;
    playSound(kTorlaufSlot);
    for (int i = 0; i < kGateFrames; ++i) {
        canvas_.fill(0x000000);
        gate.x += openingStep(i);
        drawSprites(scene_, canvas_, cave_);
        drawCaption(gate.x, 0);
        endFrame();
    }
}

} // namespace game
