/*
 * Tests for the graphics and sound lists: default entries, case-insensitive lookup by name, the
 * binary list files they save and load, and the RIFF WAVE checks that guard sound data. Helpers
 * build pictures with predictable pixels, PCM tones through buildPcm16Wave, and entries that wrap
 * them, while the MediaLists fixture gives each file test an empty folder of its own. Most file
 * tests save a list, read or damage the bytes, load again, and compare the entries or the error
 * text. Error cases only require the FileError or WaveError message to contain a given fragment,
 * usually a byte offset and the problem.
 */
#include "worlddata/fileerror.h"
#include "worlddata/medialist.h"
#include "worlddata/textfile.h"
#include "worlddata/wavefile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <unistd.h>

using namespace worlddata;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the bytes in binary mode, replacing any earlier content, so a damaged copy fully takes
// the place of the good file.
void put(const fs::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Stores value little-endian at offset at, low byte first: set32(b, 34, 0x10000) writes 00 00 01
// 00. The caller must leave four bytes of room.
void set32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Each pixel is the previous one plus 0x010203, masked to 24 bits. For firstPixel 0x112233 the
// second pixel is 0x122436, which the layout test expects as bytes 0x12 0x24 0x36.
Picture picture(int width, int height, std::uint32_t firstPixel) {
    Picture p;
    p.width = width;
    p.height = height;
    for (int i = 0; i < width * height; ++i)
        p.pixels.push_back((firstPixel + static_cast<std::uint32_t>(i) * 0x010203) & 0xFFFFFF);
    return p;
}

GraphicsEntry graphic(const std::string& name, Picture pic) {
    GraphicsEntry entry;
    entry.name = name;
    entry.picture = std::move(pic);
    return entry;
}

// samples counts single 16-bit values, not frames: they run -3000, -2000, -1000 and so on, so
// tone(22050, 2, 6) holds 12 data bytes, or 3 stereo frames.
Bytes tone(std::uint32_t rate, std::uint16_t channels, int samples) {
    std::vector<std::int16_t> s;
    for (int i = 0; i < samples; ++i)
        s.push_back(static_cast<std::int16_t>(i * 1000 - 3000));
    return buildPcm16Wave(s, rate, channels);
}

SoundEntry sound(const std::string& name, Bytes wave) {
    SoundEntry entry;
    entry.name = name;
    entry.wave = std::move(wave);
    return entry;
}

// Compares every stored field, including the ones that width() and height() derive from, so a
// round trip that drops any flag fails here.
void expectSame(const GraphicsEntry& a, const GraphicsEntry& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.picture.width, b.picture.width);
    EXPECT_EQ(a.picture.height, b.picture.height);
    EXPECT_EQ(a.picture.pixels, b.picture.pixels);
    EXPECT_EQ(a.patternWidth, b.patternWidth);
    EXPECT_EQ(a.patternHeight, b.patternHeight);
    EXPECT_EQ(a.transparent, b.transparent);
    EXPECT_EQ(a.transparentColor, b.transparentColor);
    EXPECT_EQ(a.systemMemory, b.systemMemory);
}

} // namespace

// Gives each test that touches files an empty folder named after the test and the process id, so
// different tests and parallel runs never share files.
class MediaLists : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("gt-media-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        // Clears anything left under the same name before the folder is created, so the test
        // starts from an empty folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // Removes the folder and everything the test wrote, including damaged copies.
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST(MediaList, AddGivesDefaultFields) {
    GraphicsList graphics;
    // add() with no argument returns the index of the new entry, which entry() then looks up.
    const GraphicsEntry& g = graphics.entry(graphics.add());
    EXPECT_EQ(g.name, "");
    EXPECT_EQ(g.patternWidth, 0);
    EXPECT_EQ(g.patternHeight, 0);
    EXPECT_TRUE(g.transparent);
    EXPECT_EQ(g.transparentColor, 0u); // black
    EXPECT_FALSE(g.systemMemory);

    SoundList sounds;
    const SoundEntry& s = sounds.entry(sounds.add());
    EXPECT_TRUE(s.wave.empty());
    EXPECT_FALSE(s.looped);
    EXPECT_EQ(s.maxPlayingCount, 0);
}

TEST(MediaList, LookupIgnoresCaseAndTheNameSetLastWins) {
    GraphicsList list;
    list.add(graphic("blank", picture(40, 40, 0)));
    list.add(graphic("stone", picture(1, 1, 0x111111)));
    list.add(graphic("Stone", picture(1, 1, 0x222222)));
    list.add(graphic("\xE4pfel", picture(1, 1, 0))); // a-umlaut in the 8-bit code page

    // Lookup folds case for ASCII and for the 8-bit letters, so the upper-case byte 0xC4 finds the
    // name stored with 0xE4. Only whole names match, never prefixes.
    EXPECT_EQ(list.find("BLANK"), 0);
    EXPECT_EQ(list.find("\xC4PFEL"), 3);
    EXPECT_EQ(list.find("ston"), std::nullopt);
    EXPECT_EQ(list.find("stone"), 2); // the later one

    // Setting the name twice shows it is the most recent setName or add that decides, not whether
    // the name changed: entry 1 becomes the latest "stone" again.
    list.setName(1, "other");
    list.setName(1, "stone");
    EXPECT_EQ(list.find("STONE"), 1); // renamed last, so it wins again
    EXPECT_EQ(list.byName("stone").picture.pixels[0], 0x111111u);

    // Removing entry 0 moves the former entry 1 to index 0, and lookup still returns that same
    // entry.
    list.remove(0);
    EXPECT_EQ(list.find("stone"), 0); // positions shift, the winner stays the same entry
    EXPECT_EQ(list.find("blank"), std::nullopt);
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(MediaList, MissingNamesRaiseMediaNotFound) {
    GraphicsList graphics;
    SoundList sounds;
    try {
        // The error text names the kind of media: "Image" for graphics and "Wave" for sounds.
        graphics.byName("ghost");
        FAIL();
    } catch (const MediaNotFound& e) {
        EXPECT_STREQ(e.what(), "Image 'ghost' not found");
    }
    try {
        sounds.byName("boom1");
        FAIL();
    } catch (const MediaNotFound& e) {
        EXPECT_STREQ(e.what(), "Wave 'boom1' not found");
    }
}

TEST(MediaList, ZeroPatternSizeMeansThePictureSize) {
    // width() and height() take the pattern size where it is nonzero and fall back to the picture
    // size for each axis on its own.
    GraphicsEntry entry = graphic("wall", picture(40, 40, 0));
    EXPECT_EQ(entry.width(), 40);
    EXPECT_EQ(entry.height(), 40);
    entry.patternWidth = 20;
    entry.patternHeight = 0;
    EXPECT_EQ(entry.width(), 20);
    EXPECT_EQ(entry.height(), 40);
}

TEST_F(MediaLists, GraphicsListSurvivesSaveAndLoad) {
    GraphicsList list;
    list.add(graphic("blank", picture(40, 40, 0)));
    GraphicsEntry anim = graphic("\xE4pfel", picture(80, 40, 0xFF00FF));
    anim.patternWidth = 40;
    anim.patternHeight = 40;
    anim.transparent = false;
    anim.transparentColor = kMagenta;
    anim.systemMemory = true;
    list.add(anim);
    list.add(GraphicsEntry{}); // no name, empty picture
    list.add(graphic("blank", picture(1, 2, 0x123456)));
    list.save(folder / "graphics.dat");

    GraphicsList back;
    // The entry added here must vanish: load replaces the list instead of appending to it.
    back.add(graphic("old", picture(1, 1, 0)));
    back.load(folder / "graphics.dat");
    ASSERT_EQ(back.count(), list.count());
    for (int i = 0; i < list.count(); ++i)
        expectSame(back.entry(i), list.entry(i));
    EXPECT_EQ(back.find("blank"), 3); // after loading the later duplicate wins
    EXPECT_EQ(back.find("old"), std::nullopt);
}

// Pins the byte layout: the magic, version and entry count, then per entry a length-prefixed name,
// pattern size, flag bytes, an R G B colour, the picture size and 3-byte R G B pixels, with
// numbers as little-endian 32-bit values.
TEST_F(MediaLists, GraphicsFileLayoutIsAsDocumented) {
    GraphicsList list;
    GraphicsEntry entry = graphic("a", picture(2, 1, 0x112233));
    entry.transparentColor = kMagenta;
    entry.patternWidth = 1;
    list.add(entry);
    list.save(folder / "graphics.dat");
    const Bytes expected = {'G', 'T', 'G', 'R', 'A', 'P', 'H', 'S', 1, 0, 0, 0, 1, 0, 0, 0,
                            1, 0, 0, 0, 'a',              // name
                            1, 0, 0, 0, 0, 0, 0, 0,       // pattern width, height
                            1, 0xFF, 0x00, 0xFF, 0,       // transparent, colour R G B, system memory
                            2, 0, 0, 0, 1, 0, 0, 0,       // picture width, height
                            0x11, 0x22, 0x33, 0x12, 0x24, 0x36};
    EXPECT_EQ(readBytes(folder / "graphics.dat"), expected);
}

TEST_F(MediaLists, SoundListSurvivesSaveAndLoad) {
    SoundList list;
    list.add(sound("boom1", tone(22050, 1, 10)));
    // A stereo tone at a different rate checks that wave bytes are stored as given, whatever their
    // format.
    SoundEntry loop = sound("Hum", tone(44100, 2, 8));
    loop.looped = true;
    loop.maxPlayingCount = 3;
    list.add(loop);
    list.add(SoundEntry{}); // added but never given a wave
    list.save(folder / "sounds.dat");

    SoundList back;
    back.load(folder / "sounds.dat");
    ASSERT_EQ(back.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.entry(i).name, list.entry(i).name);
        // Waves are compared byte for byte, and the entry that never received a wave comes back
        // with an empty one.
        EXPECT_EQ(back.entry(i).wave, list.entry(i).wave);
        EXPECT_EQ(back.entry(i).looped, list.entry(i).looped);
        EXPECT_EQ(back.entry(i).maxPlayingCount, list.entry(i).maxPlayingCount);
    }
    EXPECT_EQ(back.find("hum"), 1);
}

TEST_F(MediaLists, WritersRefuseEntriesTheirReaderWouldReject) {
    GraphicsList graphics;
    GraphicsEntry broken = graphic("bad", picture(2, 2, 0));
    // A 2 x 2 picture left with 3 pixels, and below a wave of just "RIFF", are entries the loader
    // would refuse.
    broken.picture.pixels.pop_back();
    graphics.add(broken);
    EXPECT_THROW(graphics.save(folder / "graphics.dat"), FileError);

    SoundList sounds;
    sounds.add(sound("bad", Bytes{'R', 'I', 'F', 'F'}));
    EXPECT_THROW(sounds.save(folder / "sounds.dat"), FileError);
    // Both saves failed before leaving any file in the folder.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(MediaLists, DamagedListsAreRejectedAndLeaveTheListUnchanged) {
    // Graphics: one entry "a" with a 2 x 1 picture. Name length at 16, flags at 29/33,
    // picture width at 34, height at 38, pixels from 42 to 48.
    GraphicsList graphics;
    graphics.add(graphic("a", picture(2, 1, 0)));
    graphics.save(folder / "graphics.dat");
    const Bytes goodGraphics = readBytes(folder / "graphics.dat");
    // Sounds: one entry "s"; wave size at 26, the wave from 30, its data size at 30 + 40.
    SoundList sounds;
    sounds.add(sound("s", tone(8000, 1, 4)));
    sounds.save(folder / "sounds.dat");
    const Bytes goodSounds = readBytes(folder / "sounds.dat");

    struct Case {
        bool sounds;
        std::function<void(Bytes&)> damage;
        const char* message;
    };
    // Each case damages a fresh copy of a good file and names a fragment of the expected error.
    // With the count raised to 2, for example, entry 1 starts at byte 48, the end of the file, so
    // its name length finds 0 bytes. A name length of 0xFFFFFFFF read at byte 16 leaves 48 - 20 =
    // 28 bytes.
    const Case cases[] = {
        {false, [](Bytes& b) { b.clear(); }, "graphics.dat: byte 0: the file header needs 8 bytes, but only 0 remain"},
        {false, [&](Bytes& b) { b = goodSounds; }, "byte 0: not a graphics list (wrong magic)"},
        {false, [](Bytes& b) { b[8] = 2; }, "byte 8: version 2 is not supported"},
        {false, [](Bytes& b) { b[12] = 2; }, "byte 48, entry 1: the name needs 4 bytes, but only 0 remain"},
        {false, [](Bytes& b) { set32(b, 16, 0xFFFFFFFF); }, "byte 20, entry 0: the name needs 4294967295 bytes, but only 28 remain"},
        {false, [](Bytes& b) { b[29] = 2; }, "byte 29, entry 0 ('a'): the transparent flag is 2, must be 0 or 1"},
        {false, [](Bytes& b) { b[33] = 7; }, "the system memory flag is 7"},
        {false, [](Bytes& b) { set32(b, 34, 0); }, "byte 34, entry 0 ('a'): picture size 0 x 1 is not valid"},
        {false, [](Bytes& b) { set32(b, 34, 0xFFFFFFFF); }, "picture size 4294967295 x 1 is not valid"},
        {false, [](Bytes& b) { set32(b, 34, 0x10000); set32(b, 38, 0x10000); }, "the picture's pixels needs 12884901888 bytes, but only 6 remain"},
        {false, [](Bytes& b) { b.resize(45); }, "byte 42, entry 0 ('a'): the picture's pixels needs 6 bytes, but only 3 remain"},
        {false, [](Bytes& b) { b.push_back(0); }, "byte 48: 1 unexpected bytes after the last entry"},
        {true, [&](Bytes& b) { b = goodGraphics; }, "sounds.dat: byte 0: not a sound list (wrong magic)"},
        {true, [](Bytes& b) { b[21] = 9; }, "the looped flag is 9"},
        {true, [](Bytes& b) { set32(b, 26, 0x7FFFFFFF); }, "byte 30, entry 0 ('s'): the wave needs 2147483647 bytes"},
        {true, [](Bytes& b) { b[30] = 'X'; }, "byte 30, entry 0 ('s'): wave: byte 0: no \"RIFF\" tag"},
        {true, [](Bytes& b) { set32(b, 70, 1000); }, "wave: byte 36: chunk \"data\" claims 1000 bytes, but only 8 remain"},
    };
    // Damage in the file that is not loaded in a case does not matter: that list keeps its good
    // entry.
    for (const Case& c : cases) {
        Bytes bytes = c.sounds ? goodSounds : goodGraphics;
        // The 65536 x 65536 case asks for 2^32 pixels at 3 bytes each, 12884901888 bytes, so the
        // needed size is computed without 32-bit overflow.
        c.damage(bytes);
        const fs::path file = folder / (c.sounds ? "sounds.dat" : "graphics.dat");
        put(file, bytes);
        try {
            if (c.sounds)
                sounds.load(file);
            else
                graphics.load(file);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const FileError& e) {
            // Sound errors for a bad wave add "wave:" and offsets counted from the start of the
            // wave, not of the list file.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A failed load must leave the list exactly as before. ASSERT stops the loop, since later
        // cases rely on the single entries.
        ASSERT_EQ(graphics.count(), 1);
        ASSERT_EQ(sounds.count(), 1);
        EXPECT_EQ(graphics.entry(0).name, "a");
        EXPECT_EQ(sounds.entry(0).name, "s");
    }
}

TEST(WaveFile, BuiltWaveParsesBack) {
    // 6 samples of 16 bits make 12 data bytes after the 44-byte header. Two channels give a block
    // of 4 bytes, so 12 / 4 = 3 frames.
    const Bytes wave = tone(22050, 2, 6);
    ASSERT_EQ(wave.size(), 44u + 12u);
    const WaveInfo info = parseWave(wave);
    EXPECT_EQ(info.formatTag, kWaveFormatPcm);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.sampleRate, 22050u);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.blockAlign, 4);
    EXPECT_EQ(info.dataOffset, 44u);
    EXPECT_EQ(info.dataSize, 12u);
    EXPECT_EQ(info.frameCount(), 3u);
    // The first sample is -3000, and its low byte comes first.
    EXPECT_EQ(wave[44], static_cast<std::uint8_t>(-3000 & 0xFF)); // first sample, little-endian
}

TEST(WaveFile, SkipsUnknownChunksWithTheirPadByte) {
    Bytes wave = tone(8000, 1, 2);
    // Insert a 3-byte "LIST" chunk (padded to 4) before "data" and grow the RIFF size by 12.
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is the header of the "data" chunk. The 3-byte body plus one pad byte makes the
    // chunk 12 bytes, which moves the data from 44 to 56.
    wave.insert(wave.begin() + 36, list.begin(), list.end());
    // The test shows the parser tolerates a RIFF size larger than the bytes actually present.
    set32(wave, 4, static_cast<std::uint32_t>(wave.size() - 8 + 1)); // claims one byte more than present
    const WaveInfo info = parseWave(wave);
    EXPECT_EQ(info.dataOffset, 44u + 12u);
    EXPECT_EQ(info.dataSize, 4u);
}

TEST(WaveFile, DamagedWavesAreRejectedWithPlaceAndProblem) {
    const Bytes good = tone(22050, 2, 2); // fmt body at 20, data chunk at 36
    struct Case { std::function<void(Bytes&)> damage; const char* message; };
    // Offsets in the good wave: format tag at 20, channels at 22, rate at 24, block align at 32,
    // bits at 34, and the "data" chunk header at 36 with its size at 40.
    const Case cases[] = {
        {[](Bytes& b) { b.resize(10); }, "byte 0: too short for a RIFF WAVE header (10 bytes)"},
        {[](Bytes& b) { b[3] = 'X'; }, "byte 0: no \"RIFF\" tag"},
        {[](Bytes& b) { b[11] = 'X'; }, "byte 8: no \"WAVE\" tag"},
        {[](Bytes& b) { set32(b, 16, 14); }, "byte 20: \"fmt \" chunk is 14 bytes, needs at least 16"},
        {[](Bytes& b) { b[20] = 3; }, "byte 20: sample format 3 is not PCM (1)"},
        {[](Bytes& b) { b[22] = 0; }, "byte 22: 0 channels; 1 to 8 are supported"},
        {[](Bytes& b) { set32(b, 24, 0); }, "byte 24: sample rate is 0"},
        {[](Bytes& b) { b[32] = 3; }, "byte 32: frame size 3 does not match 2 channels of 16 bits (4)"},
        {[](Bytes& b) { b[34] = 12; }, "byte 34: 12 bits per sample"},
        {[](Bytes& b) { b[36] = 'j'; }, "byte 12: no \"data\" chunk"},
        {[](Bytes& b) { set32(b, 40, 1000); }, "byte 36: chunk \"data\" claims 1000 bytes, but only 4 remain"},
    };
    // A wave fault is reported as WaveError, not as the FileError the list loaders throw.
    for (const Case& c : cases) {
        Bytes wave = good;
        c.damage(wave);
        try {
            parseWave(wave);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const WaveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(MediaNames, LowerCaseFollowsTheLookupRule) {
    EXPECT_EQ(lowerCaseName("Rock BLANK-1"), "rock blank-1");
    // lowerCaseName uses the same folding that find() relies on, so two names that differ only in
    // these letters count as equal.
    EXPECT_EQ(lowerCaseName("\xC4\xD6\xDC\x8A\xD7"), "\xE4\xF6\xFC\x9A\xD7"); // umlauts, S caron; the times sign stays
}

TEST(WaveFile, ImportTakesEveryCommonRateAndNamesTheFileOtherwise) {
    // All cases share one file in the temporary directory, overwritten on each pass and removed at
    // the end.
    const fs::path file = fs::temp_directory_path() / ("import-rate-" + std::to_string(getpid()) + ".wav");
    // Rates just inside the import bounds are accepted and the values just outside are rejected,
    // so both bounds are inclusive.
    const std::pair<std::uint32_t, bool> cases[] = {
        {kLowestImportRate, true}, {8000, true}, {22050, true}, {48000, true}, {kHighestImportRate, true},
        {kLowestImportRate - 1, false}, {1, false}, {kHighestImportRate + 1, false},
    };
    for (const auto& [rate, accepted] : cases) {
        put(file, tone(rate, 1, 4));
        try {
            // An accepted import returns the file's bytes unchanged.
            EXPECT_EQ(readImportedWave(file), tone(rate, 1, 4)) << rate;
            EXPECT_TRUE(accepted) << rate;
        } catch (const FileError& e) {
            EXPECT_FALSE(accepted) << rate;
            // A rejected rate produces a message that starts with the file name alone, without its
            // folder.
            EXPECT_EQ(std::string(e.what()), file.filename().string() + ": sample rate " + std::to_string(rate) +
                                                 " Hz is not supported (1000 to 384000 Hz)");
        }
    }
    fs::remove(file);
}
