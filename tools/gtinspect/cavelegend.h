#pragma once
// Text views of a loaded level: the object list, the level's properties, and the cave as a
// grid of one character per cell (with a legend) or of object numbers.

#include "gemtrove/engine/cave.h"

#include <array>
#include <ostream>

// One distinct character per object number, chosen by type where possible.
std::array<char, engine::kObjectTableSize> cellCharacters(const engine::ObjectTable& objects);

void printObjects(std::ostream& out, const engine::Level& level);
void printLevelSummary(std::ostream& out, const engine::Level& level);
void printCaveGrid(std::ostream& out, const engine::Level& level);
void printCaveNumbers(std::ostream& out, const engine::Level& level);
