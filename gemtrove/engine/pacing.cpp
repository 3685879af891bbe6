#include "gemtrove/engine/pacing.h"

#include "gemtrove/engine/context.h"

namespace engine {

int quarterPoint(const PlayState& s, int quarter) {
    const int speed = s.stepBase / 4;
    switch (quarter) {
    case 0: return 0;
    case 1: return speed + s.quarterOffsets[0];
    case 2: return 2 * speed + s.quarterOffsets[1];
    default: return 3 * speed + s.finetuning;
    }
}

int quarterAt(const PlayState& s, int phase) {
    for (int q = 0; q < 4; ++q)
        if (phase == quarterPoint(s, q))
            return q;
    return -1;
}

void advancePhase(PlayState& s) {
    s.phase = static_cast<std::int8_t>(s.phase + 1 == s.stepBase + s.finetuning ? 0 : s.phase + 1);
}

void countTime(CaveContext& ctx) {
    Level& level = ctx.level;
    PlayState& s = level.state;
    if (s.gameState != GameState::ingame && s.gameState != GameState::death)
        return;
    // An armed Escape waits one whole time unit for the second press, wherever in the unit the
    // first one came: a double press as a person types it never falls apart at a unit's end.
    if (s.escapeArmed && --s.escapeTicksLeft <= 0)
        s.escapeArmed = false;
    if (s.timeTickCounter > 1)
        --s.timeTickCounter;
    if (s.timeTickCounter >= 2)
        return;
    s.timeTickCounter = level.stepLength() * 10;
    --s.timeRemaining;
    // The countdown of the last nine units; at the slowest speed only every other one.
    const int n = s.timeRemaining;
    if (n >= 1 && n <= 9 && (level.properties.speed >= 2 || n % 2 == 1))
        ctx.queueSound(level.hudSection.timeSounds[n], kNoVariant, kCentred);
}

} // namespace engine
