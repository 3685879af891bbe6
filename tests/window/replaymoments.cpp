/*
 * Replays a recording in a headless game one tick at a time, stopping at the end of the input or
 * when the game is over. It keeps the first tick that meets each condition, and adds 20 to the
 * tick at which the finishing2 state was first seen.
 */
#include "tests/window/replaymoments.h"

#include "gemtrove/engine/headless.h"

namespace windowtest {

Moments findMoments(const std::filesystem::path& gameFolder, const engine::Replay& replay) {
    engine::HeadlessGame game(gameFolder, replay.world, replay.level, replay.seed, replay.lives);
    Moments m;
    // Ticks are counted from 1, and tick n plays the input replay.ticks[n - 1].
    for (long tick = 1; tick <= static_cast<long>(replay.ticks.size()) && !game.over(); ++tick) {
        game.tick(replay.ticks[tick - 1]);
        const engine::PlayState& s = game.level().state;
        if (m.walking < 0 && s.gameState == engine::GameState::ingame && s.hudY == 0 && s.playerX >= 20)
            m.walking = tick;
        if (m.exitReached < 0 && s.gameState == engine::GameState::finishing2)
            m.exitReached = tick + 20;
    }
    return m;
}

} // namespace windowtest
