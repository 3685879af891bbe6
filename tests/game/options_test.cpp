/*
 * Tests reading and writing options.dat, six CRLF lines in the order sound, stereo, fullscreen,
 * music, sound volume and music volume. A missing file gives the default Options, while an
 * unreadable volume or a short file throws FileError.
 */
#include "gamefolder.h"

#include "gemtrove/options.h"
#include "worlddata/fileerror.h"

using game::Options;

using OptionsTest = GameFolderTest;

TEST_F(OptionsTest, MissingFileGivesDefaults) {
    EXPECT_EQ(game::readOptions(game / "data" / "options.dat"), Options{});
}

TEST_F(OptionsTest, ChecksAreAnythingButZeroAndVolumesAreNumbers) {
    // "yes" counts as on, because any check value other than "0" is on.
    std::ofstream(game / "data" / "options.dat", std::ios::binary) << "0\r\n1\r\nyes\r\n0\r\n45\r\n30\r\n";
    Options o = game::readOptions(game / "data" / "options.dat");
    EXPECT_FALSE(o.sound);
    EXPECT_TRUE(o.stereo);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_FALSE(o.music);
    EXPECT_EQ(o.soundVolume, 45);
    EXPECT_EQ(o.musicVolume, 30);
}

TEST_F(OptionsTest, WritesSixCrLfLinesThatReadBack) {
    // The fields follow the file's line order, so this writes 0, 1, 0, 1, 12, 80.
    Options o{false, true, false, true, 12, 80};
    game::writeOptions(game / "data" / "options.dat", o);
    EXPECT_EQ(readFile(game / "data" / "options.dat"), "0\r\n1\r\n0\r\n1\r\n12\r\n80\r\n");
    EXPECT_EQ(game::readOptions(game / "data" / "options.dat"), o);
}

TEST_F(OptionsTest, MalformedVolumeOrShortFileIsReported) {
    // Each text is written in turn: one has a volume that is not a number, and the other has only
    // three of the six lines.
    for (const char* text : {"1\r\n1\r\n1\r\n1\r\nloud\r\n60\r\n", "1\r\n1\r\n1\r\n"}) {
        std::ofstream(game / "data" / "options.dat", std::ios::binary) << text;
        EXPECT_THROW(game::readOptions(game / "data" / "options.dat"), worlddata::FileError) << text;
    }
}
