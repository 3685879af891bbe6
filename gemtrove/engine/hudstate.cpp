/*
 * Slides the HUD one unit a tick and counts the shown score towards the real score, granting extra
 * lives.
 */
#include "gemtrove/engine/hudstate.h"

#include "gemtrove/engine/context.h"

#include <algorithm>

namespace engine {

void slideHud(PlayState& s) {
    if (s.gameState == GameState::ingame || s.gameState == GameState::finishing)
        s.hudY = std::min(s.hudY + 1, 0);
    else
        s.hudY = std::max(s.hudY - 1, -60);
}

void countScore(CaveContext& ctx) {
    PlayState& s = ctx.level.state;
    // The display catches up by 2 while the gap is at least 2, else by 1: from 100 towards 105 it
    // shows 102, 104, 105.
    if (s.displayedScore < s.currentScore - 1) {
        s.displayedScore += 2;
        s.extraLifePoints += 2;
    } else if (s.displayedScore < s.currentScore) {
        s.displayedScore += 1;
        s.extraLifePoints += 1;
    }
    // At 10001 a life is added and 1 point carries over.
    if (s.extraLifePoints > 10000) {
        ctx.queueSound(ctx.level.hudSection.liveUp, kNoVariant, kCentred);
        ++s.lives;
        s.extraLifePoints -= 10000;
    }
}

} // namespace engine
