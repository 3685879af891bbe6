/*
 * Tests nextStep, which decides what follows a finished level: the next level of the same world,
 * the next main world, the ending, the title or closing the window. Finishing a main world also
 * unpacks its bonus worlds from data/classic.dat and reports them in a three-line message.
 * Problems such as a missing next world are collected and returned instead of thrown. The helper
 * builds classic.dat out of password-protected nested archives.
 */
#include "gamefolder.h"

#include "gemtrove/progression.h"
#include "platform/archive.h"

using game::GameMode;
using game::NextOutcome;
using game::Progression;
using Then = NextOutcome::Then;

namespace {

const std::string kPassword = "testpwd";

class ProgressionTest : public GameFolderTest {
protected:
    // Each world goes into classic.dat as an inner archive named in lower case plus ".zip",
    // holding one level; the same temporary file is written again for each world.
    void writeClassicArchive(std::initializer_list<std::string> worlds) {
        platform::ArchiveWriter classic(kPassword);
        classic.add("main.cfg", {'x'});
        for (const auto& world : worlds) {
            platform::ArchiveWriter inner(kPassword);
            inner.add("level01.cfg", {'c'});
            inner.add("level01.dat", {'d'});
            inner.write(game / "inner.tmp");
            std::string lower;
            for (char c : world)
                lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            classic.addFile(lower + ".zip", game / "inner.tmp");
        }
        classic.write(game / "data" / "classic.dat");
    }
};

} // namespace

TEST_F(ProgressionTest, NextLevelOfTheSameWorldSkipsMissingNumbers) {
    makeWorld("Classic-World", {1, 2, 5});
    Progression p{GameMode::normal, 1, 1, "Classic-World", 2, false};
    auto out = game::nextStep(p, game, kPassword);
    EXPECT_EQ(out.then, Then::loadLevel);
    // The same world continues at its next existing level, skipping 3 and 4.
    EXPECT_EQ(p.currentLevel, 5);
    EXPECT_FALSE(out.showMessage());
}

TEST_F(ProgressionTest, TestModeClosesTheWindow) {
    Progression p;
    p.testMode = true;
    // Test mode closes the window without looking at any world files.
    EXPECT_EQ(game::nextStep(p, game, kPassword).then, Then::closeWindow);
}

TEST_F(ProgressionTest, FinishingAMainWorldUnlocksBonusWorldsAndMovesOn) {
    makeWorld("Tech-World", {1});
    makeWorld("Scary-Undergrounds", {2, 3});
    writeClassicArchive({"B-Vosk-XI"});
    Progression p{GameMode::normal, 6, 1, "Tech-World", 1, false};
    // World index 6 unlocks B-Vosk-XI, the only bonus world in the unlock table for 6.
    auto out = game::nextStep(p, game, kPassword);
    EXPECT_EQ(out.message, (std::array<std::string, 3>{"You Unlocked :", "B-Vosk-XI", ""}));
    EXPECT_TRUE(std::filesystem::exists(game / "worlds" / "B-Vosk-XI" / "level01.dat"));
    EXPECT_EQ(out.then, Then::loadLevel);
    EXPECT_EQ(p.mainWorldIndex, 7);
    EXPECT_EQ(p.currentWorld, "Scary-Undergrounds");
    // The next main world starts at its first existing level, here 2.
    EXPECT_EQ(p.currentLevel, 2);
}

TEST_F(ProgressionTest, FinishingTheLastMainWorldLeadsToTheEnding) {
    makeWorld("MasterCaves", {1});
    writeClassicArchive({"BrutaloVosk"});
    Progression p{GameMode::normal, 10, 1, "MasterCaves", 1, false};
    auto out = game::nextStep(p, game, kPassword);
    EXPECT_EQ(out.message[1], "BrutaloVosk");
    // Index 10 is the last main world, so after its bonus message the ending follows.
    EXPECT_EQ(out.then, Then::ending);
}

TEST_F(ProgressionTest, AMissingNextMainWorldReturnsToTheTitleWithAReport) {
    makeWorld("Classic-World", {1});
    Progression p{GameMode::normal, 1, 1, "Classic-World", 1, false};
    auto out = game::nextStep(p, game, kPassword);
    EXPECT_EQ(out.then, Then::title);
    ASSERT_FALSE(out.problems.empty());
    // Only the last problem is checked, and it names Frozen-Times, the main world after
    // Classic-World that has no folder.
    EXPECT_NE(out.problems.back().find("Frozen-Times"), std::string::npos);
}

TEST_F(ProgressionTest, ClassicCavesRewardAndCustomGamesReturnToTheTitle) {
    makeWorld("B-Vosk-I", {1});
    Progression classic{GameMode::classic, 1, 1, "B-Vosk-I", 1, false};
    auto out = game::nextStep(classic, game, kPassword);
    EXPECT_EQ(out.then, Then::title);
    EXPECT_EQ(out.message[0], "Next Game Unlocks :");
    // A finished classic cave reports its reward, the same texts as rewardFor(1).
    EXPECT_EQ(out.message[1], "    Wallpaper 1");

    makeWorld("Mine", {1});
    Progression custom{GameMode::custom, 1, 1, "Mine", 1, false};
    out = game::nextStep(custom, game, kPassword);
    EXPECT_EQ(out.then, Then::title);
    // A custom game goes back to the title without any message.
    EXPECT_FALSE(out.showMessage());
}
