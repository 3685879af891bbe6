/*
 * Exercises the password-protected archive. It covers writing entries with ArchiveWriter and
 * extracting chosen or all entries. It checks the errors for a wrong password, a damaged or
 * missing file, and entry names that would land outside the target. It also checks that program
 * entries keep their executable bit and that the built-in password has the expected shape. Each
 * fixture test works in its own temporary folder named after the test.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is cleared first so leftovers from an aborted run can neither satisfy nor
        // break a check; then out is made for extraction.
        root = fs::temp_directory_path() / ("gt-archive-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "out");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

} // namespace

TEST_F(ArchiveTest, ExtractsNamedFilesWithThePasswordAndSkipsMissingOnes) {
    ArchiveWriter writer("secretx");
    writer.add("main.cfg", bytesOf("[Explosion]\r\n"));
    writer.add("level01.cfg", bytesOf("Name : One\r\n"));
    writer.add("inner/deep.txt", bytesOf("deep"));
    writer.write(root / "classic.dat");

    // Three names are asked for and one is absent. The result lists only the two that exist, in
    // request order, and the nested entry gets its inner folder made.
    auto got = extractFiles(root / "classic.dat", "secretx", root / "out", {"main.cfg", "nothere.cfg", "inner/deep.txt"});
    EXPECT_EQ(got, (std::vector<std::string>{"main.cfg", "inner/deep.txt"}));
    EXPECT_EQ(readText(root / "out" / "main.cfg"), "[Explosion]\r\n");
    EXPECT_EQ(readText(root / "out" / "inner" / "deep.txt"), "deep");
    EXPECT_FALSE(fs::exists(root / "out" / "level01.cfg"));

    // The target "all" was not created beforehand, yet its files must be readable afterwards.
    EXPECT_EQ(extractAll(root / "classic.dat", "secretx", root / "all").size(), 3u);
    EXPECT_EQ(readText(root / "all" / "level01.cfg"), "Name : One\r\n");
}

TEST_F(ArchiveTest, WrongPasswordOrDamagedArchiveIsAnError) {
    ArchiveWriter writer("secretx");
    writer.add("a.txt", bytesOf(std::string(1000, 'a')));
    writer.write(root / "a.dat");
    EXPECT_THROW(extractFiles(root / "a.dat", "wrongpw", root / "out", {"a.txt"}), ArchiveError);
    // A failed password check must leave no partly written file behind.
    EXPECT_FALSE(fs::exists(root / "out" / "a.txt"));

    std::ofstream(root / "junk.dat") << "this is not a zip archive";
    EXPECT_THROW(extractAll(root / "junk.dat", "secretx", root / "out"), ArchiveError);
    EXPECT_THROW(extractAll(root / "missing.dat", "secretx", root / "out"), ArchiveError);
}

TEST_F(ArchiveTest, EntriesThatTryToLeaveTheTargetAreRefused) {
    // The four names are a parent step, a parent step hidden behind a folder, an absolute path and
    // a backslash parent step. Both extraction calls must refuse each one.
    for (const char* evil : {"../escape.txt", "a/../../escape.txt", "/tmp/gt-absolute-escape.txt", "..\\escape.txt"}) {
        ArchiveWriter writer("pw");
        writer.add(evil, bytesOf("gotcha"));
        writer.write(root / "evil.dat");
        EXPECT_THROW(extractAll(root / "evil.dat", "pw", root / "out"), ArchiveError) << evil;
        EXPECT_THROW(extractFiles(root / "evil.dat", "pw", root / "out", {evil}), ArchiveError) << evil;
    }
    EXPECT_FALSE(fs::exists(root / "escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/gt-absolute-escape.txt"));
    // Harmless names come back as relative paths with "." steps removed.
    EXPECT_EQ(safeEntryPath("a/./b.txt"), fs::path("a/b.txt"));
    EXPECT_EQ(safeEntryPath("Gif1/x.gif"), fs::path("Gif1/x.gif"));
}

TEST_F(ArchiveTest, ProgramsKeepTheirExecutableBit) {
    // One entry's bytes begin like a program and the other has a picture name. Only the first may
    // come out with the owner's execute bit set.
    std::vector<std::uint8_t> program = {0x7F, 'E', 'L', 'F', 2, 1, 1, 0};
    ArchiveWriter writer("pw");
    writer.add("GT Memory", program);
    writer.add("GT-Wallpaper 1.jpg", bytesOf("jpeg"));
    writer.write(root / "extra.dat");
    extractAll(root / "extra.dat", "pw", root / "out");
    auto perms = [&](const char* name) { return fs::status(root / "out" / name).permissions(); };
    EXPECT_NE(perms("GT Memory") & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(perms("GT-Wallpaper 1.jpg") & fs::perms::owner_exec, fs::perms::none);
}

TEST(ArchivePassword, IsSevenLowerCaseLetters) {
    const std::string& password = archivePassword();
    // Only the length and the letter range are checked, never the value itself.
    ASSERT_EQ(password.size(), 7u);
    for (char c : password)
        EXPECT_TRUE(c >= 'a' && c <= 'z');
}
