#pragma once
// A tiny game folder written by the test: world "Tiny" with steel, earth and diamonds, and
// level 1, a 20 x 15 cave where the start, two diamonds and the exit lie in one row.

#include <filesystem>

namespace enginetest {

// A fresh folder under the temp folder, removed again when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes worlds/Tiny into `gameFolder`. Collecting a diamond sounds "ping" in one of three
// variants. Level 1 (speed 1, 30 time units, 2 diamonds to win):
//   row 3: S . * . * . . E   (start at column 3, exit at column 10)
// so the script "R*7" walks from the start into the open exit.
void writeTinyWorld(const std::filesystem::path& gameFolder);

// Writes worlds/Lively into `gameFolder`: level 1 (20 x 15, speed 1) with a transformer under a
// rock held by earth, a walking enemy circling a pillar below a shaft with a rock above it (both
// released by snapping the earth that holds them), and a slowly growing amoeba in a steel
// pocket closed by a diamond, which turns into diamonds 4 time units after the level starts:
//   ####################
//   #........o........E#
//   #S.................#
//   #...o..## ##.......#
//   #......#   ........#
//   #...T..# #>#.......#
//   #... ..#   #.......#
//   #... ..#####.......#
//   #..##############..#
//   #..#a           *..#
//   #..##############..#
//   #..................#   (three rows of earth)
//   ####################
void writeLivelyWorld(const std::filesystem::path& gameFolder);

} // namespace enginetest
