/*
 * Tests the reward table and the unpacking of rewards from password-protected archives in the data
 * folder. A bonus world is built from the shared files in classic.dat plus the level files of its
 * own inner archive. Single files, collections and the beta world come from extra.dat and go under
 * extra or worlds. unpacked tells whether anything was done, and problems lists what went wrong
 * without stopping the game.
 */
#include "gamefolder.h"

#include "gemtrove/rewards.h"
#include "platform/archive.h"

using RewardsTest = GameFolderTest;

namespace {

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

const std::string kPassword = "testpwd";

} // namespace

TEST(Rewards, TableKeepsItsTextsAndKinds) {
    EXPECT_EQ(game::rewardFor(1).firstLine, "Next Game Unlocks :");
    EXPECT_EQ(game::rewardFor(1).secondLine, "    Wallpaper 1");
    // A reward can carry message texts and still have nothing to unpack.
    EXPECT_EQ(game::rewardFor(1).kind, game::RewardKind::nothing);
    EXPECT_EQ(game::rewardFor(2).file, "GT-Wallpaper 1.jpg");
    EXPECT_EQ(game::rewardFor(4).kind, game::RewardKind::collection);
    EXPECT_EQ(game::rewardFor(6).file, "GT Memory");
    EXPECT_EQ(game::rewardFor(15).file, "GT Four Wins");
    EXPECT_EQ(game::rewardFor(16).kind, game::RewardKind::betaWorld);
    EXPECT_EQ(game::rewardFor(17).secondLine, "   /secret.html");
    // An index outside the table gives the kind nothing.
    EXPECT_EQ(game::rewardFor(0).kind, game::RewardKind::nothing);
}

TEST_F(RewardsTest, BonusWorldComesFromSharedFilesAndItsInnerArchive) {
    platform::ArchiveWriter inner(kPassword);
    inner.add("level01.cfg", bytes("Name : One"));
    inner.add("level01.dat", bytes("map"));
    inner.add("level21.cfg", bytes("not taken"));
    inner.write(game / "inner.zip");
    platform::ArchiveWriter classic(kPassword);
    classic.add("main.cfg", bytes("objects"));
    classic.add("color.cfg", bytes("colour"));
    // The inner archive is stored under the world's name in lower case.
    classic.addFile("b-vosk-i.zip", game / "inner.zip");
    classic.write(game / "data" / "classic.dat");

    auto result = game::unpackBonusWorld(game, "B-Vosk-I", kPassword);
    EXPECT_TRUE(result.unpacked);
    EXPECT_TRUE(result.problems.empty());
    auto folder = game / "worlds" / "B-Vosk-I";
    EXPECT_EQ(readFile(folder / "main.cfg"), "objects");
    EXPECT_EQ(readFile(folder / "level01.cfg"), "Name : One");
    // Only level01 files are taken from the inner archive, so level21.cfg is left out, and the
    // inner zip itself is not copied into the world folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "level21.cfg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "b-vosk-i.zip"));

    // Never unpacked twice.
    std::filesystem::remove(folder / "main.cfg");
    // A second call unpacks nothing, even after a file has been removed.
    EXPECT_FALSE(game::unpackBonusWorld(game, "B-Vosk-I", kPassword).unpacked);
    EXPECT_FALSE(std::filesystem::exists(folder / "main.cfg"));
}

TEST_F(RewardsTest, MissingArchiveIsNotedButDoesNotStopTheGame) {
    auto result = game::unpackBonusWorld(game, "NoOne-1", kPassword);
    // unpacked is still true when classic.dat is missing, so the game goes on, but the problem is
    // noted.
    EXPECT_TRUE(result.unpacked);
    EXPECT_FALSE(result.problems.empty());
}

TEST_F(RewardsTest, SingleFilesCollectionsAndTheBetaWorld) {
    platform::ArchiveWriter gifs(kPassword);
    gifs.add("spin.gif", bytes("GIF89a"));
    gifs.write(game / "gif1.tmp");
    platform::ArchiveWriter beta(kPassword);
    beta.add("main.cfg", bytes("beta objects"));
    beta.write(game / "beta.tmp");
    platform::ArchiveWriter extra(kPassword);
    extra.add("GT-Wallpaper 1.jpg", bytes("jpeg"));
    extra.addFile("Gif1.zip", game / "gif1.tmp");
    extra.addFile("BetaWorld.zip", game / "beta.tmp");
    extra.write(game / "data" / "extra.dat");

    EXPECT_TRUE(game::unpackReward(game, game::rewardFor(2), kPassword).unpacked);
    EXPECT_EQ(readFile(game / "extra" / "GT-Wallpaper 1.jpg"), "jpeg");
    // A file that is already unpacked is not unpacked again.
    EXPECT_FALSE(game::unpackReward(game, game::rewardFor(2), kPassword).unpacked); // already there

    EXPECT_TRUE(game::unpackReward(game, game::rewardFor(4), kPassword).unpacked);
    EXPECT_EQ(readFile(game / "extra" / "Gifs" / "spin.gif"), "GIF89a");
    // A collection's inner zip is unpacked into extra/Gifs and not left behind in data.
    EXPECT_FALSE(std::filesystem::exists(game / "data" / "Gif1.zip"));

    EXPECT_TRUE(game::unpackReward(game, game::rewardFor(16), kPassword).unpacked);
    EXPECT_EQ(readFile(game / "worlds" / "BetaWorld" / "main.cfg"), "beta objects");
    EXPECT_FALSE(std::filesystem::exists(game / "data" / "BetaWorld.zip"));

    // A reward of kind nothing unpacks nothing.
    EXPECT_FALSE(game::unpackReward(game, game::rewardFor(1), kPassword).unpacked);
}
