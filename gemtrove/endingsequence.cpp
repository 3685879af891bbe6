/*
 * Runs the ending as a state machine, advanced once per tick. In "start", endingOffset counts up
 * to 1301 as a wait. In "go", the picture falls from -860 in steps of 20, then bounces to 0. In
 * "text", the credits scroll one pixel every third tick until fire. In "abbau", the picture rises
 * and the music fades. tick() reports effects through EndingTick, and visibleCredits derives the
 * drawn lines from creditsTop and creditsScroll.
 */
#include "gemtrove/endingsequence.h"

#include "gemtrove/bounce.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <cmath>

namespace game {

std::string_view text(EndingState s) {
    static constexpr std::string_view texts[] = {"start", "go", "text", "abbau"};
    // Indexed by enumerator order, so the names must stay in the order of EndingState.
    return texts[static_cast<int>(s)];
}

namespace {

constexpr int kVisibleLines = 8;

} // namespace

EndingSequence::EndingSequence(const std::filesystem::path& creditsFile, int musicSlider) : musicSlider_(musicSlider) {
    worlddata::LineReader in(creditsFile);
    while (!in.atEnd())
        credits_.push_back(in.next("credits line"));
    // Eight lines are drawn at once; a shorter file would show lines that do not exist.
    if (credits_.size() < kVisibleLines)
        throw worlddata::FileError(creditsFile, "holds " + std::to_string(credits_.size()) +
                                                    " lines; the credits need at least 8");
}

EndingTick EndingSequence::tick(const engine::InputState& input) {
    EndingTick out;
    switch (state) {
    case EndingState::start:
        // Counting from 0, the switch comes on the 1302nd tick.
        if (endingOffset < 1301) {
            ++endingOffset;
        } else {
            endingOffset = -860;
            state = EndingState::go;
        }
        break;
    case EndingState::go:
        if (endingOffset == -20)
            out.playBong = true;
        // From -860, 42 steps of 20 reach -20 exactly; then dropBounce runs 15, -11, ..., -1, 0 in
        // nine more ticks.
        endingOffset = endingOffset < -20 ? endingOffset + 20 : dropBounce(endingOffset);
        if (endingOffset == 0) {
            state = EndingState::text;
            // The first scroll step then comes two ticks later, when the divider passes 2.
            scrollDivider = 1;
        }
        break;
    case EndingState::text: {
        // The divider cycles 1, 2, 3, so the credits move on every third tick.
        if (scrollDivider > 2) {
            scrollDivider = 1;
            // creditsScroll runs 0 down to -29, 30 one-pixel steps, which equals the 30-pixel line
            // spacing. Then it resets and the next line becomes the top one.
            if (creditsScroll < -28) {
                creditsScroll = 0;
                // The top line goes back to 0 once it would pass size - 9. With 12 lines, it
                // counts 0..3 and then wraps.
                if (++creditsTop > static_cast<int>(credits_.size()) - 9)
                    creditsTop = 0;
            } else {
                --creditsScroll;
            }
        } else {
            ++scrollDivider;
        }
        if (input.fire) {
            state = EndingState::abbau;
            // From here creditsScroll is reused to count the music fade.
            creditsScroll = 0;
        }
        break;
    }
    case EndingState::abbau:
        // The picture rises; from the tick in which it is fully up, the music fades.
        if (endingOffset > -860)
            endingOffset -= 20;
        if (endingOffset > -860)
            break;
        // With a slider of 5, the volumes 4, 3, 2, 1, 0 are sent and the next tick opens the
        // title. A slider of 0 opens it at once.
        if (musicSlider_ - creditsScroll < 1) {
            out.openTitle = true;
        } else {
            ++creditsScroll;
            out.musicVolume = musicSlider_ - creditsScroll;
        }
        break;
    }
    // The foot counter cycles 0..50, and the foot shows for its upper half.
    footCounter = footCounter > 49 ? 0 : footCounter + 1;
    // The eye counter cycles -150..170, 321 ticks, so the blinks are rare.
    eyeCounter = eyeCounter > 169 ? -150 : eyeCounter + 1;
    return out;
}

// Ramps the grey up from 0 at y = 205 to 255 at y = 265, and down from 255 at y = 385 to 0 at y =
// 445. The lines drawn lie between y = 206 (grey 4) and y = 445 (grey 0), so the result stays
// within 0..255.
int EndingSequence::creditsGrey(int y) {
    if (y < 266)
        return static_cast<int>(std::nearbyint((y - 205) * 4.25));
    if (y > 384)
        return 255 - static_cast<int>(std::nearbyint((y - 385) * 4.25));
    return 255;
}

std::vector<CreditsLine> EndingSequence::visibleCredits() const {
    std::vector<CreditsLine> lines;
    for (int i = 0; i < kVisibleLines; ++i) {
        const std::size_t index = static_cast<std::size_t>(creditsTop + i);
        if (index >= credits_.size())
            break;
        const std::string& source = credits_[index];
        CreditsLine line;
        // An empty line is never a heading, which also keeps source[0] in range.
        line.heading = !source.empty() && source[0] == '#';
        line.text = line.heading ? source.substr(1) : source;
        line.size = line.heading ? 18 : 16;
        line.y = 235 + 30 * i + creditsScroll;
        line.grey = creditsGrey(line.y);
        lines.push_back(line);
    }
    return lines;
}

} // namespace game
