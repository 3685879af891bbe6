#pragma once
// The ending after the last main world: black while the music starts, the picture drops in
// and bounces, credits scroll until fire, then the picture rises and the music fades out.
// One tick() per tick of the ending timer; the window draws from the public state.

#include "gemtrove/engine/input.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class EndingState { start, go, text, abbau };
std::string_view text(EndingState s);

struct EndingTick {
    bool playBong = false;
    int musicVolume = -1;     // >= 0: set the music volume (fade-out)
    bool openTitle = false;   // the ending is over
};

// One credits line as drawn: its text without a heading's "#", bold for headings.
struct CreditsLine {
    std::string text;
    bool heading = false;
    int y = 0;
    int size = 16;
    int grey = 255; // the colour is RGB(grey, grey, grey)
};

class EndingSequence {
public:
    // Reads "cred.dat" (FileError when missing or shorter than eight lines).
    EndingSequence(const std::filesystem::path& creditsFile, int musicSlider);

    EndingTick tick(const engine::InputState& input);

    // The eight lines shown in state "text", top to bottom.
    std::vector<CreditsLine> visibleCredits() const;
    static int creditsGrey(int y);

    EndingState state = EndingState::start;
    int endingOffset = 0;
    int creditsTop = 0;
    int creditsScroll = 0;
    int scrollDivider = 1;
    int footCounter = 0;
    int eyeCounter = 0;

    bool showFoot() const { return footCounter > 25; }
    bool showEye1() const { return eyeCounter >= 157 && eyeCounter <= 162; }
    bool showEye2() const { return eyeCounter > 162; }
    const std::vector<std::string>& credits() const { return credits_; }

private:
    std::vector<std::string> credits_;
    int musicSlider_;
};

} // namespace game
