#pragma once
// Every picture name a running level can draw, resolved to its position in the image list
// once when the level is loaded, so drawing a frame compares no names. A name the image list
// does not hold resolves to Canvas::kNoPicture and draws nothing.

#include "gemtrove/engine/cave.h"

#include <array>
#include <cstdint>

namespace engine {

class Canvas;

struct LevelPictures {
    using Index = std::int16_t;
    using Steps = std::array<Index, worlddata::kMaxAniSteps + 1>;             // [step 1..15]
    using Variants = std::array<Steps, worlddata::kMaxAniVariants + 1>;       // [variant 1..10]

    std::array<Variants, kObjectTableSize> ani;     // an object's pictures
    std::array<Variants, kObjectTableSize> openAni; // the open exit, a transformer that is on
    std::array<std::array<Steps, 4>, kObjectTableSize> dig; // earth dug [Facing][step 1..3]
    std::array<Steps, kPlayerAnimationCount> player;         // [animation 0..14][step]
    std::array<std::array<Index, 7>, 4> explosion;           // [type 1..3][step 1..6]
    std::array<Steps, worlddata::kEffectTableSize> effects;  // [effect][step 1..15]
    std::array<Index, 11> background;                        // [1..10]
    std::array<bool, 11> backgroundShown;                    // its name is not "blank"
    std::array<Index, 11> digits;                            // 0..9, then the separator
    Index hudCave, hudDiamonds, hudTime, hudLives, gameOver;
};

// Looks every name of the level up in the canvas's image list.
void resolvePictures(LevelPictures& pictures, const Level& level, const Canvas& canvas);

} // namespace engine
