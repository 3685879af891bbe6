#pragma once
// The level gates: the level-change picture slides in from the right over the screen and
// settles with a shake (`torzuClick`), or slides out to the right (`toraufClick`), 86 frames
// each plus 32 for the shake, with the coming level's caption when the scene asks for it and
// the gate sounds when sound is on. Both run to completion; each frame is drawn and presented.

#include "gemtrove/engine/soundqueue.h"
#include "gemtrove/playscene.h"

#include <functional>

namespace engine {
class CaveDrawing;
}

namespace game {

class ScreenCanvas;

// The three caption lines, in order.
std::string captionWorldLine(const GateCaption& caption);
std::string captionLevelLine(const GateCaption& caption);
std::string captionDiamondsLine(const GateCaption& caption);

class LevelGates {
public:
    // `present` shows each finished frame (the canvas is flipped first).
    LevelGates(ScreenCanvas& canvas, PlayScene& scene, const engine::CaveDrawing& cave,
               const engine::AudioSetup& audio, std::function<void()> present = {});

    void torzuClick();  // closing
    void toraufClick(); // opening

private:
    void drawCaption(double gateX, int offset);
    void playSound(int slot);
    void endFrame();

    ScreenCanvas& canvas_;
    PlayScene& scene_;
    const engine::CaveDrawing& cave_;
    const engine::AudioSetup& audio_;
    std::function<void()> present_;
};

} // namespace game
