#pragma once
// The damped bounce of a picture dropping into place from above: -20 -> 15 -> -11 -> 8 -> -6
// -> 4 -> -3 -> 2 -> -1 -> 0, one step per call; any other offset stays as it is. The title's
// panel and the ending's picture fall this way; the title's menu rises with the mirrored bounce.

namespace game {

constexpr int dropBounce(int offset) {
    switch (offset) {
    case -20: return 15;
    case 15: return -11;
    case -11: return 8;
    case 8: return -6;
    case -6: return 4;
    case 4: return -3;
    case -3: return 2;
    case 2: return -1;
    case -1: return 0;
    default: return offset;
    }
}

constexpr int riseBounce(int offset) { return -dropBounce(-offset); }

} // namespace game
