#pragma once
// The ending's pictures for "data": "ending.jpg" (800 x 600: the miner resting on the treasure,
// with a calm band on the right for the scrolling credits) and the three small pictures the
// ending lays over it: "eye1.jpg" (eyes half shut) and "eye2.jpg" (shut) at (176, 212), and
// "foot.jpg" (the foot tapping) at (134, 482).

#include "worlddata/medialist.h"

namespace content {

struct EndingPictures {
    worlddata::Picture ending, eye1, eye2, foot;
};

constexpr int kEyeX = 176, kEyeY = 212, kFootX = 134, kFootY = 482;
// The calm panel the credits scroll in: it holds the whole band the game writes them in (each
// line's top from y 205 to 445, from x 410), with room for the lines' height below.
constexpr int kCreditsPanelLeft = 392, kCreditsPanelTop = 186, kCreditsPanelRight = 792, kCreditsPanelBottom = 482;

EndingPictures renderEndingPictures();

} // namespace content
