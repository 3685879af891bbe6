#pragma once
// Whether the pieces a player must tell apart at a glance differ in brightness: the player, the
// rock, the gem, the enemies, the exit, the wall and the earth, each drawn over the world's dug
// background, and the dug background itself. Pairs whose mean brightness lies closer than a set
// gap are reported; every world's art keeps them apart.

#include "content/art/worldart.h"

#include <string>
#include <vector>

namespace art {

// Brightness is luma on the 0..255 scale.
constexpr double kMinBrightnessGap = 12;

struct PieceBrightness {
    std::string piece; // "player", "rock", "gem", "enemy a", "enemy b", "exit", "open exit", "wall", "earth", "dug background"
    double brightness = 0;
};

struct BrightnessClash {
    std::string first, second;
    double difference = 0;
};

// The mean brightness of each piece over its animation steps, drawn over every cell of the
// first background picture. `pictures` is a world's art as renderWorldArt draws it.
std::vector<PieceBrightness> pieceBrightness(const std::vector<NamedPicture>& pictures);

// The pairs of different pieces (the two enemies, or the closed and the open exit, count as one
// piece each) whose brightness differs by less than `minGap`, closest first.
std::vector<BrightnessClash> brightnessClashes(const std::vector<PieceBrightness>& pieces,
                                               double minGap = kMinBrightnessGap);

} // namespace art
