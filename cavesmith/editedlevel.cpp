/*
 * Turns the edited level into level data, its pace set through worlddata::setPace, and formats
 * level numbers as at least two digits with a leading zero.
 */
#include "cavesmith/editedlevel.h"

#include <cstdio>

namespace cavesmith {

worlddata::leveldata EditedLevel::toLeveldata() const {
    worlddata::leveldata level;
    level.name = values.name;
    level.mapsizeX = sizeX;
    level.mapsizeY = sizeY;
    level.diamondsToWin = values.diamonds;
    level.timeLeft = values.time;
    worlddata::setPace(level, values.pace);
    level.intermission = values.intermission;
    return level;
}

std::string twoDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

} // namespace cavesmith
