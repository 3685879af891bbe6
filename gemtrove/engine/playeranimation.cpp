// The player's animation at the quarter points of a step: bored after standing still for long,
// running, standing with an occasional blink, pushing and digging.

#include "gemtrove/engine/context.h"
#include "gemtrove/engine/player.h"
#include "gemtrove/engine/random.h"

namespace engine {

namespace {

constexpr int kBoredAfter = 500; // quarter points spent standing

// The bored animation: frames 2..5 are one sequence and 6..8 another; each plays twice.
void advanceBoredFrame(PlayState& s, Random& random, std::int32_t& frame) {
    if (frame == 5 || frame == 8) {
        if (!s.boredRepeat) {
            s.boredRepeat = true;
            frame = frame == 5 ? 2 : 6;
        } else {
            s.boredRepeat = false;
            frame = 1;
        }
    } else if ((frame >= 2 && frame <= 4) || frame == 6 || frame == 7) {
        ++frame;
    } else if (frame == 1) {
        const int r = random.below(47);
        if (r == 46)
            frame = 2;
        else if (r == 24)
            frame = 6;
    }
}

// Counts 2, 3, ..., last, then 1.
void countOn(std::int32_t& ticker, int last) { ticker = ticker >= last ? 1 : ticker + 1; }

} // namespace

void playerAnimationPass(CaveContext& ctx, int x, int y) {
    PlayState& s = ctx.level.state;
    maps& cell = ctx.level.cave.at(x, y);
    std::int32_t& frame = cell.aniFrame;
    auto number = [&cell] { return animationNumber(cell.motion); };

    const bool standing = number() >= 4 && number() <= kBoredAnimation;
    s.boredCounter = standing ? s.boredCounter + 1 : 1;

    if (s.gameState != GameState::timeup && s.boredCounter > kBoredAfter) {
        cell.motion = playerAnimation(kBoredAnimation);
        if (s.boredTicker == 1) {
            s.boredTicker = 2;
            advanceBoredFrame(s, ctx.random, frame);
        }
    }
    if (s.boredTicker > 1)
        countOn(s.boredTicker, 4);

    // Run
    if (s.runTicker == 1) {
        if (number() < 4)
            frame = frame >= 8 ? 1 : frame + 1;
        s.runTicker = 2;
    } else {
        countOn(s.runTicker, 3);
    }

    // Stand, with a blink now and then
    if (number() >= 4 && number() <= 7) {
        if (frame == 2)
            frame = 3;
        else if (frame >= 3)
            frame = 1;
        else if (ctx.random.below(47) == 46)
            frame = 2;
    }

    // Push
    if (s.pushTicker == 1) {
        if (number() > 12)
            frame = frame >= 4 ? 1 : frame + 1;
        s.pushTicker = 2;
    } else {
        if (number() > 12 && frame > 3)
            frame = 1;
        countOn(s.pushTicker, 3);
    }

    // Dig
    if (number() >= 9 && number() <= 12) {
        if (s.phase == 0)
            frame = 1;
        else
            ++frame;
    }
}

} // namespace engine
