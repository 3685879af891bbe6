#pragma once
// A small but complete world drawn with the art kit, for the window's end-to-end run and the
// benchmarks: the first main world's pictures, sounds, music, loading and gate pictures, an
// object file that uses them, and a test level in the game folder whose solution is a
// direction script.

#include <filesystem>
#include <string>

namespace windowtest {

// The test level: 40 x 22 cells, the start at (3, 3), five gems along row 3 and the exit at
// (35, 18); the script walks right along row 3 and then down to the exit.
inline constexpr const char* kArtWorldSolution = "R*32 D*15";

// Writes gameFolder/worlds/<world> (graphics.dat, sounds.dat, music.dat, main.cfg, sfx.cfg,
// color.cfg, mainpic.jpg, change.jpg, torzu.wav, torlauf.wav), the test pair
// "test.cfg"/"test.dat" in the game folder, and "data" with windowed options.
void writeArtWorld(const std::filesystem::path& gameFolder, const std::string& world);

} // namespace windowtest
