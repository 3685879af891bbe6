// Import and export of pictures and waves: what users have is taken, every imported sound is
// playable by the game's decoder, and a bad file is refused with its name and the reason while
// the list stays as it was.

#include "mediafixtures.h"
#include "mediasmith/picturefile.h"
#include "platform/audiosample.h"
#include "worlddata/fileerror.h"
#include "worlddata/wavefile.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace mediatest;

// Six colours packed as 0xRRGGBB with no alpha byte, enough for a 3 x 2 or 2 x 3 picture; the PNG
// test shows the packing, where qRgba(10, 20, 30) comes back as 0x0A141E.
const std::vector<std::uint32_t> kPixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};

// Adds one sound and one picture so both editors have a selected entry 0 to import into; the tests
// below read that entry back and expect its name from add(), "-new entry- 1".
mediasmith::MediaWorld worldWithOneEntryEach(const GameFolder& game) {
    mediasmith::MediaWorld world = game.open();
    world.sounds().add();
    world.graphics().add();
    return world;
}

// Each depth gets a fresh GameFolder so one run cannot affect the next. The import replaces only
// the picture, so the name, transparency and magenta key that add() set must survive. The streamed
// bits value labels a failure with its depth.
TEST(ImportBitmap, EveryDepthGivesTheSamePixels) {
    for (const int bits : {8, 24, 32}) {
        GameFolder game;
        mediasmith::MediaWorld world = worldWithOneEntryEach(game);
        writeFile(game.file("picture.bmp"), bitmapFile(bits, 3, 2, kPixels));
        world.graphics().importBitmap(game.file("picture.bmp"));
        const worlddata::GraphicsEntry& entry = world.graphics().list().entry(0);
        EXPECT_EQ(entry.picture.width, 3) << bits;
        EXPECT_EQ(entry.picture.height, 2) << bits;
        EXPECT_EQ(entry.picture.pixels, kPixels) << bits;
        // Name and the other fields stay.
        EXPECT_EQ(entry.name, "-new entry- 1");
        EXPECT_TRUE(entry.transparent);
        EXPECT_EQ(entry.transparentColor, worlddata::kMagenta);
        EXPECT_EQ(entry.width(), 3);
        EXPECT_TRUE(world.graphics().changed());
    }
}

// A 2 x 1 PNG built in memory: one opaque pixel and one with alpha 0. Given a colour key, the
// see-through pixel takes the key; given std::nullopt, it comes back as 0x000000, which is also
// the RGB of qRgba(0, 0, 0, 0).
TEST(ImportBitmap, SeeThroughPixelsOfAPngTakeTheColourKey) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Stops here if Qt cannot encode PNG, since the rest would read an empty file.
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    GameFolder game;
    // Named .bmp on purpose: the content decides.
    writeFile(game.file("sprite.bmp"), std::string(png.constData(), static_cast<std::size_t>(png.size())));

    EXPECT_EQ(mediasmith::readPictureFile(game.file("sprite.bmp"), worlddata::kMagenta).pixels,
              (std::vector<std::uint32_t>{0x0A141E, worlddata::kMagenta}));
    EXPECT_EQ(mediasmith::readPictureFile(game.file("sprite.bmp"), std::nullopt).pixels,
              (std::vector<std::uint32_t>{0x0A141E, 0x000000}));
}

// The cases cover 8 and 16 bits, mono and stereo, and rates from 8000 up to 96000, so the
// decoder's target of 44100 is reached by both upsampling and downsampling.
TEST(ImportWave, EightAndSixteenBitMonoAndStereoAtCommonRatesPlayInTheGame) {
    struct Case {
        int bits;
        int channels;
        std::uint32_t rate;
    };
    const Case cases[] = {
        {8, 1, 8000}, {8, 2, 22050}, {16, 1, 44100}, {16, 2, 48000}, {16, 2, 11025}, {8, 1, 96000},
    };
    for (const Case& c : cases) {
        GameFolder game;
        mediasmith::MediaWorld world = worldWithOneEntryEach(game);
        // The fourth argument is the frame count. The import must store these bytes unchanged,
        // which the next check compares.
        const Bytes wave = pcmWave(c.bits, c.channels, c.rate, 400);
        writeFile(game.file("in.wav"), wave);
        world.sounds().importWave(game.file("in.wav"));
        ASSERT_EQ(world.sounds().list().count(), 1);
        EXPECT_EQ(world.sounds().list().entry(0).wave, wave) << c.bits << " " << c.rate;

        // The game's decoder takes it: the length follows the rate, the first frame the samples.
        const platform::AudioSample decoded = platform::decodeWave(world.sounds().list().entry(0).wave, 44100);
        // Converting n frames from rate r to 44100 gives about (n - 1) * 44100 / r + 1 frames. For
        // example, 8000 Hz gives 399 * 44100 / 8000 + 1 = 2200.5, and 96000 Hz gives 184.3, each
        // allowed to be off by one.
        EXPECT_NEAR(static_cast<double>(decoded.frameCount()), 399.0 * 44100 / c.rate + 1, 1.0) << c.rate;
        // Decoded frames are interleaved stereo: frames[0] is the left slot and frames[1] the
        // right. For mono, channels - 1 is 0, so both slots are expected to hold channel 0's first
        // sample.
        EXPECT_EQ(decoded.frames[0], firstSample(c.bits, 0)) << c.bits;
        EXPECT_EQ(decoded.frames[1], firstSample(c.bits, c.channels - 1)) << c.bits;
    }
}

// Both truncated files are cut to 60 bytes. The wave has a 44-byte header and claims 20 data bytes
// (10 16-bit samples), leaving 16. The 24-bit 3 x 2 bitmap has rows of 9 bytes padded to 12, so 54
// + 24 = 78 bytes in full.
TEST(Import, BadFilesAreRefusedWithNameAndReasonAndTheListsStay) {
    const Bytes goodWave = pcmWave(16, 1, 22050, 10);
    Bytes truncatedWave = goodWave;
    truncatedWave.resize(60);
    Bytes truncatedBitmap = bitmapFile(24, 3, 2, kPixels);
    truncatedBitmap.resize(60);
    struct Case {
        const char* file;
        // An empty content writes no file, which gives the two "cannot open" cases.
        Bytes content; // none written when empty
        bool wave;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.wav", {}, true, "missing.wav: cannot open"},
        {"float.wav", pcmWave(32, 1, 44100, 4, 3), true, "float.wav: byte 20: sample format 3 is not PCM (1)"},
        {"adpcm.wav", pcmWave(16, 1, 44100, 4, 2), true, "adpcm.wav: byte 20: sample format 2 is not PCM (1)"},
        {"cut.wav", truncatedWave, true, "cut.wav: byte 36: chunk \"data\" claims 20 bytes, but only 16 remain"},
        {"slow.wav", pcmWave(16, 1, 100, 4), true, "slow.wav: sample rate 100 Hz is not supported"},
        {"text.wav", {'h', 'e', 'l', 'l', 'o'}, true, "text.wav: byte 0: too short"},
        {"missing.bmp", {}, false, "missing.bmp: cannot open"},
        {"text.bmp", {'h', 'e', 'l', 'l', 'o'}, false, "text.bmp: is not a BMP or PNG picture"},
        {"cut.bmp", truncatedBitmap, false, "cut.bmp: cannot read the BMP picture: the file ends after 60 of its 78 bytes"},
    };
    for (const Case& c : cases) {
        GameFolder game;
        mediasmith::MediaWorld world = worldWithOneEntryEach(game);
        world.sounds().add(); // two sounds, the last one selected
        world.sounds().select(0);
        world.graphics().add();
        // Copies of both lists taken before the import, so every field can be compared afterwards.
        const worlddata::SoundList soundsBefore = world.sounds().list();
        const worlddata::GraphicsList graphicsBefore = world.graphics().list();
        if (!c.content.empty())
            writeFile(game.file(c.file), c.content);
        try {
            if (c.wave)
                world.sounds().importWave(game.file(c.file));
            else
                world.graphics().importBitmap(game.file(c.file));
            // Reached only when the import threw nothing.
            ADD_FAILURE() << "accepted " << c.file;
        } catch (const worlddata::FileError& e) {
            // An rfind at position 0 is a prefix test: the message must begin with the file name
            // and reason but may carry more text after them.
            EXPECT_EQ(std::string(e.what()).rfind(c.reason, 0), 0u) << e.what();
        }
        expectSameEntries(world.sounds().list(), soundsBefore);
        expectSameEntries(world.graphics().list(), graphicsBefore);
        EXPECT_EQ(world.sounds().selectedLine(), 0) << c.file;
    }
}

// The typed name "door/open" comes back from proposedExportName() as "door_open.wav". The picture
// keeps the name add() gave it, because importing does not rename.
TEST(Export, WritesTheEntryAndProposesItsName) {
    GameFolder game;
    mediasmith::MediaWorld world = worldWithOneEntryEach(game);
    const Bytes wave = pcmWave(16, 2, 44100, 8);
    writeFile(game.file("in.wav"), wave);
    world.sounds().importWave(game.file("in.wav"));
    world.sounds().typeName("door/open");
    EXPECT_EQ(world.sounds().proposedExportName(), "door_open.wav");
    world.sounds().exportWave(game.file("out.wav"));
    EXPECT_EQ(readFile(game.file("out.wav")), wave);

    writeFile(game.file("in.bmp"), bitmapFile(8, 2, 3, kPixels));
    world.graphics().importBitmap(game.file("in.bmp"));
    EXPECT_EQ(world.graphics().proposedExportName(), "-new entry- 1.bmp");
    world.graphics().exportBitmap(game.file("out.bmp"));
    const worlddata::Picture back = mediasmith::readPictureFile(game.file("out.bmp"), std::nullopt);
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, kPixels);
    // Byte 28 of a BMP file is the bits-per-pixel field of the info header. An 8-bit import is
    // exported as 24-bit while keeping the same pixels.
    EXPECT_EQ(readFile(game.file("out.bmp"))[28], 24); // bits per pixel
}

} // namespace
