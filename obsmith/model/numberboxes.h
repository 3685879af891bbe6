#pragma once
// The twelve number boxes of the Objects page. A key released in any of them cleans all twelve
// to their digits and stores every box into the selected object.

#include "worlddata/objectdef.h"

#include <array>
#include <string>

namespace obsmith {

enum class NumberBox { Delay, Ratio, FullTime, Activate, Spawn, ClosedSpawn, Transform, UpDiamonds, UpLives, UpTime,
                       UpScore1, UpScore2, Count };
inline constexpr int kNumberBoxes = static_cast<int>(NumberBox::Count);
using NumberTexts = std::array<std::string, kNumberBoxes>;

struct NumberBoxInfo {
    const char* objectName; // the control's name
    const char* label;
    int maxLength;
};
const NumberBoxInfo& numberBoxInfo(NumberBox box);

// Only the characters "0" to "9" of the text.
std::string digitsOnly(const std::string& text);

// Cleans every text and stores each box into `def` by its rule (an empty "Activate" stores
// 999, any other empty box 0; "Ratio" goes to the amoeba's growing ratio or the slime's
// permeability and nowhere for other types; "Spawn" keeps its low 8 bits, and an amoeba also
// takes it as its opened spawn). Returns the cleaned texts to put back into the boxes.
NumberTexts storeNumberBoxes(worlddata::ObjectDef& def, const NumberTexts& texts);

// What the boxes show for an object: every box the object's value (8-bit values as 0..255).
NumberTexts numberBoxTexts(const worlddata::ObjectDef& def);

} // namespace obsmith
