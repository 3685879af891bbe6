#pragma once
// The ticks of a replay worth a screenshot in the end-to-end runs, found by playing it headless.

#include "gemtrove/engine/replay.h"

#include <filesystem>

namespace windowtest {

struct Moments {
    long walking = -1;     // in the cave, the HUD in place, the camera on its way
    long exitReached = -1; // a little after the exit was entered
};

Moments findMoments(const std::filesystem::path& gameFolder, const engine::Replay& replay);

} // namespace windowtest
