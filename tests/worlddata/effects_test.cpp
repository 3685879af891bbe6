/*
 * Tests reading and writing the effects table file: CR LF text in numbered sections of "Key :
 * value" lines, each with a name, middle point, step count, speed and one picture per step. A
 * missing file loads as the single blank entry, and a parsed table writes back byte for byte,
 * writing only the pictures up to each entry's step count. Lookup by name is exact and skips
 * entries that are not in use. Faulty text raises a FileError whose message names the file, the
 * line and the key.
 */
#include "worlddata/effects.h"
#include "worlddata/fileerror.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

using namespace worlddata;
namespace fs = std::filesystem;

namespace {

// "a\nb\n" written readably in the test, turned into CR LF lines.
std::string crlf(const std::string& lfText) {
    // getline splits on '\n' and drops it, and each line gets "\r\n" instead. A last line without
    // '\n' still gets one, and empty input gives an empty string.
    std::string text;
    std::istringstream in(lfText);
    for (std::string line; std::getline(in, line);)
        text += line + "\r\n";
    return text;
}

// An empty folder of its own for one test, removed afterwards.
struct ScratchFolder {
    fs::path path;
    // The process id in the name keeps parallel test processes apart, and remove_all clears
    // leftovers from an earlier run.
    explicit ScratchFolder(const std::string& name)
        : path(fs::path(testing::TempDir()) / ("effects_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        // The error_code overload means the destructor never throws.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Binary mode keeps the "\r\n" pairs, so files are compared exactly as written.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The entry expected for a missing file, written with '\n' and passed through crlf where used.
const std::string kBlankEntry =
    "[1]\nName : blank\nMiddle X : 20\nMiddle Y : 20\nAni_Steps : 1\nAni_Speed : 6\nAni_Pic (1) : blank\n";

} // namespace

TEST(EffectsFile, MissingFileGivesTheBlankEntryAndSavesIt) {
    ScratchFolder scratch("missing");
    const fs::path& folder = scratch.path;
    // A missing file does not throw; it yields one entry in use, "blank" at index 1.
    EffectTable table = loadEffectsFile(folder / "sfx.cfg");
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(findEffect(table, "blank"), 1);
    saveEffectsFile(folder / "sfx.cfg", table);
    EXPECT_EQ(fileBytes(folder / "sfx.cfg"), crlf(kBlankEntry));
}

TEST(EffectsFile, EntriesInUseRoundTripWithOnlyTheirStepsWritten) {
    const std::string text = crlf(kBlankEntry +
                                  "[2]\nName : Dust: light\nMiddle X : 0\nMiddle Y : 40\nAni_Steps : 1\n"
                                  "Ani_Speed : 15\nAni_Pic (1) : dust\n"
                                  "[7]\nName : spark\nMiddle X : -56\nMiddle Y : 20\nAni_Steps : 3\n"
                                  "Ani_Speed : 2\nAni_Pic (1) : s1\nAni_Pic (2) : s2\nAni_Pic (3) : s3\n");
    // The first argument only names the file in error messages; the text is parsed as given.
    EffectTable table = parseEffectsFile("sfx.cfg", text);
    EXPECT_EQ(table.count, 3);
    // Sections 3 to 6 are absent, so they stay unused, and count is 3, the number of sections
    // read.
    for (int n = 3; n <= 6; ++n)
        EXPECT_FALSE(table.entries[n].exists) << n;
    const specialfx& spark = table.entries[7];
    EXPECT_EQ(spark.aniPic[3], "s3");
    // Steps past Ani_Steps read as "blank".
    EXPECT_EQ(spark.aniPic[4], "blank");
    // Only the low byte is compared: -56 and 200 both give 200.
    EXPECT_EQ(static_cast<std::uint8_t>(spark.middleX), 200);
    // The value is everything after the key's separator, so the colon inside "Dust: light" stays
    // part of the name.
    EXPECT_EQ(table.entries[2].name, "Dust: light");

    // Step 9 is past the three steps, so it is not written and the text still matches.
    table.entries[7].aniPic[9] = "never saved"; // beyond the step count
    EXPECT_EQ(effectsFileText(table), text);

    ScratchFolder scratch("roundtrip");
    const fs::path& folder = scratch.path;
    saveEffectsFile(folder / "sfx.cfg", table);
    // Loading the saved file and saving it again leaves the bytes unchanged.
    saveEffectsFile(folder / "sfx.cfg", loadEffectsFile(folder / "sfx.cfg"));
    EXPECT_EQ(fileBytes(folder / "sfx.cfg"), text);
}

TEST(EffectsFile, LoadingStartsFromTheBlankEntryAndCountsSections) {
    // A file without [1] still has the blank entry; entry 0 is used when defined.
    EffectTable table = parseEffectsFile(
        "sfx.cfg", crlf("[0]\nName : zero\nMiddle X : 1\nMiddle Y : 2\nAni_Steps : 0\nAni_Speed : 5\n"
                        "[300]\nName : last\nMiddle X : 1\nMiddle Y : 2\nAni_Steps : 1\nAni_Speed : 5\n"
                        "Ani_Pic (1) : p\n"));
    EXPECT_EQ(table.count, 2);
    EXPECT_TRUE(table.entries[0].exists);
    EXPECT_TRUE(table.entries[1].exists);
    EXPECT_TRUE(table.entries[300].exists);
    // Empty text gives count 0, unlike a missing file, which counts its blank entry.
    EXPECT_EQ(parseEffectsFile("sfx.cfg", "").count, 0);
}

TEST(EffectsFile, LookupIsCaseSensitiveAndFirstOfTwinsWins) {
    // Entry 3 has a name but is not in use, so lookup skips it. Of the two "Spark" entries the
    // lower index, 5, is found first.
    EffectTable table;
    table.entries[5].exists = true;
    table.entries[5].name = "Spark";
    table.entries[9].exists = true;
    table.entries[9].name = "Spark";
    table.entries[3].name = "unused";
    EXPECT_EQ(findEffect(table, "Spark"), 5);
    EXPECT_EQ(findEffect(table, "spark"), -1);
    EXPECT_EQ(findEffect(table, "unused"), -1);
    EXPECT_EQ(findEffect(table, "-999"), -1);
}

TEST(EffectsFile, MalformedFilesAreRejected) {
    struct Case { std::string text; std::vector<std::string> fragments; };
    // Every fragment must appear in the message; the last one is printed if a case is wrongly
    // accepted.
    const std::vector<Case> cases = {
        {crlf("[1]\nName : a\nMiddle X : left\n"), {"sfx.cfg", "line 3", "Middle X", "not a whole number"}},
        {crlf("[1]\nName : a\nMiddle X : 1\nMiddle Y : 1\nAni_Steps : 2\nAni_Speed : 5\nAni_Pic (1) : a\n"),
         {"file ends early (expected Ani_Pic (2))"}},
        {crlf("[301]\nName : a\n"), {"line 1", "section number 301 is above 300"}},
        {crlf("Name : a\n"), {"line 1", "expected a section header"}},
        {crlf("[1]\nName : a\nMiddle X : 1\nMiddle Y : 1\nAni_Steps : 16\n"),
         {"line 5", "Ani_Steps: 16 is more than 15"}},
    };
    for (const auto& c : cases) {
        try {
            parseEffectsFile("sfx.cfg", c.text);
            ADD_FAILURE() << "accepted: " << c.fragments.back();
        } catch (const FileError& e) {
            for (const auto& fragment : c.fragments)
                EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos)
                    << e.what() << " lacks " << fragment;
        }
    }
    EffectTable table;
    // The writer checks the step count too: 16 is above 15, so producing the text throws.
    table.entries[1].aniSteps = 16;
    EXPECT_THROW(effectsFileText(table), FileError);
}
