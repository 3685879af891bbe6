// Replay files and scripts, and whole levels played headless through gtreplay.

#include "fixtureworld.h"

#include "gemtrove/engine/headless.h"
#include "gemtrove/engine/outcome.h"
#include "gemtrove/engine/replay.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>

using namespace enginetest;
using engine::InputState;

namespace {

// The seed is the largest unsigned 64-bit value, so the round trip must keep all 64 bits. The
// ticks are 40 empty ones, 3 of up with fire, and 1 of right.
TEST(ReplayFile, WrittenAndReadBack) {
    engine::Replay replay{"Tiny", 7, 18446744073709551615ull, 3, {}};
    replay.ticks.assign(40, InputState{});
    replay.ticks.insert(replay.ticks.end(), 3, InputState{.up = true, .fire = true});
    replay.ticks.push_back(InputState{.right = true});
    // Equal ticks in a row become one run line of letters and a count, with "-" for no input. The
    // Ticks header is the total, 40+3+1 = 44, and every line ends in CRLF.
    const std::string text = engine::replayText(replay);
    EXPECT_EQ(text,
              "GTREPLAY 1\r\nWorld : Tiny\r\nLevel : 7\r\nSeed : 18446744073709551615\r\nLives : 3\r\n"
              "Ticks : 44\r\n- 40\r\nUF 3\r\nR 1\r\n");
    EXPECT_EQ(engine::parseReplay("r.gtr", text), replay);

    // With no level, the text must still parse back to a replay whose level is empty.
    engine::Replay test{"Tiny", std::nullopt, 5, 4, {}};
    EXPECT_EQ(engine::parseReplay("r.gtr", engine::replayText(test)), test);
}

// Each case must throw a FileError whose message starts with the file name and, where one applies,
// the line number. The last case has no line, because the mismatch between the run total and the
// header only shows once the whole file has been read.
TEST(ReplayFile, MalformedFilesAreRejectedWithTheirLine) {
    const std::string header = "GTREPLAY 1\nWorld : Tiny\nLevel : 1\nSeed : 5\nLives : 4\n";
    const std::pair<std::string, std::string> cases[] = {
        {"GTREPLAY 2\n", "r.gtr, line 1: not a replay file"},
        {"GTREPLAY 1\nWorld : Tiny\nLevel : 100\n", "r.gtr, line 3: Level \"100\""},
        {"GTREPLAY 1\nWorld : Tiny\nLevel : 1\nSeed : x\n", "r.gtr, line 4: Seed \"x\""},
        {"GTREPLAY 1\nWorld : Tiny\nLevel : 1\nSeed : 5\n", "r.gtr, line 5: file ends early"},
        {header + "Ticks : 2\nRU 2\n", "r.gtr, line 7: expected an input"},
        {header + "Ticks : 2\nR 0\n", "r.gtr, line 7: expected an input"},
        {header + "Ticks : 2\nR\n", "r.gtr, line 7: expected an input"},
        {header + "Ticks : 2\nR 3\n", "r.gtr, line 7: more ticks than the 2"},
        {header + "Ticks : 5\nR 3\n", "r.gtr: the runs hold 3 ticks, the header announces 5"},
    };
    // The message is compared by prefix only, so extra detail after it is allowed. Parsing that
    // succeeds is a failure of the test.
    for (const auto& [text, message] : cases) {
        try {
            engine::parseReplay("r.gtr", text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const worlddata::FileError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << e.what();
        }
    }
}

// The fields are, in order, ticks, exit reached, time, gems, score, lives and cave hash. The hash
// is written as 16 lowercase hex digits.
TEST(OutcomeFile, WrittenReadBackAndComparedValueByValue) {
    const engine::Outcome outcome{976, true, 0, 6, 312, 4, 0x00a1b2c3d4e5f607ull};
    const std::string text = engine::outcomeText(outcome);
    EXPECT_EQ(text, "GTOUTCOME 1\r\nTicks : 976\r\nExit : yes\r\nTime : 0\r\nGems : 6\r\nScore : 312\r\nLives : 4\r\n"
                    "Cave : 00a1b2c3d4e5f607\r\n");
    EXPECT_EQ(engine::parseOutcome("o", text), outcome);

    // Identical outcomes give an empty string, so an empty result can serve as the test for a
    // match.
    EXPECT_EQ(engine::outcomeDifferences(outcome, outcome), "");
    // Three fields are changed. The report gives one line per difference in field order, and the
    // hash 1 is zero-padded to 16 digits.
    engine::Outcome played = outcome;
    played.exitReached = false;
    played.score = 330;
    played.caveHash = 1;
    EXPECT_EQ(engine::outcomeDifferences(outcome, played),
              "exit reached: stored yes, played no\nscore: stored 312, played 330\n"
              "cave hash: stored 00a1b2c3d4e5f607, played 0000000000000001\n");
}

TEST(OutcomeFile, MalformedFilesAreRejectedWithTheirLine) {
    const std::string start = "GTOUTCOME 1\nTicks : 9\nExit : no\nTime : 3\nGems : 1\nScore : 10\nLives : 4\n";
    const std::pair<std::string, std::string> cases[] = {
        {"GTREPLAY 1\n", "o, line 1: not an outcome file"},
        {"GTOUTCOME 1\nTicks : -1\n", "o, line 2: Ticks \"-1\""},
        {"GTOUTCOME 1\nTicks : 9\nExit : maybe\n", "o, line 3: Exit \"maybe\""},
        {"GTOUTCOME 1\nTicks : 9\nExit : no\nTime : 3\nScore : 10\n", "o, line 5: expected \"Gems : ...\""},
        {start, "o, line 8: file ends early (expected Cave)"},
        {start + "Cave : 12g4\n", "o, line 8: Cave \"12g4\" is not a hexadecimal number"},
        {start + "Cave : 1\nLives : 4\n", "o, line 9: more lines than an outcome holds"},
    };
    for (const auto& [text, message] : cases) {
        try {
            engine::parseOutcome("o", text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const worlddata::FileError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << e.what();
        }
    }
}

// Tokens are separated by any run of spaces or newlines, "*n" repeats a step n times, and "-" is a
// tick without input. A missing, zero or non-numeric count is rejected, and so is an unknown
// letter, a repeated letter, or F before a direction letter.
TEST(ReplayScript, StepsAndRepeats) {
    const auto steps = engine::parseScript("s", " R*2 UF\n-  DL*1 ");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0], InputState{.right = true});
    EXPECT_EQ(steps[1], InputState{.right = true});
    EXPECT_EQ(steps[2], (InputState{.up = true, .fire = true}));
    EXPECT_EQ(steps[3], InputState{});
    EXPECT_EQ(steps[4], (InputState{.down = true, .left = true}));
    for (const char* bad : {"X", "R*", "R*0", "FR", "RR", "R*x"})
        EXPECT_THROW(engine::parseScript("s", bad), worlddata::FileError) << bad;
}

// Runs gtreplay with `arguments` and returns its standard output; `status` gets its exit status.
std::string gtreplay(const std::string& arguments, int& status) {
    // Appending 2>&1 sends the tool's error messages into the captured output too, which
    // ReportsBadArgumentsAndFiles relies on.
    const std::string command = std::string(GTREPLAY_PATH) + " " + arguments + " 2>&1";
    // The pclose deleter closes the pipe if anything below throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 512> buffer;
    // Reads until fread returns 0, that is, until the tool has closed its output.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), n);
    // release() takes the FILE from the unique_ptr so it is closed only once, here. WEXITSTATUS
    // pulls the exit code out of the wait status that pclose returns.
    status = WEXITSTATUS(pclose(pipe.release()));
    return output;
}

// Each test gets its own temporary folder with the Tiny and Lively worlds written into it, and
// passes that folder to the tool with --game.
class Gtreplay : public testing::Test {
protected:
    void SetUp() override {
        writeTinyWorld(folder.path());
        writeLivelyWorld(folder.path());
    }
    std::string game() const { return "--game '" + folder.path().string() + "'"; }
    // The path is put in single quotes so a path with spaces stays one shell argument.
    std::string file(const char* name) const { return "'" + (folder.path() / name).string() + "'"; }
    TempFolder folder;
};

TEST_F(Gtreplay, PlaysALevelToTheExitFromARecordedReplay) {
    int status = -1;
    const std::string recorded =
        gtreplay(game() + " --world Tiny --level 1 --seed 99 --script 'R*7' --record " + file("win.gtr"), status);
    ASSERT_EQ(status, 0) << recorded;
    EXPECT_NE(recorded.find("exit reached: yes"), std::string::npos) << recorded;

    // With --expect-exit the tool exits 0 only when the exit was reached. The losing test shows
    // status 3 when it was not.
    const std::string first = gtreplay(game() + " --grid --expect-exit " + file("win.gtr"), status);
    ASSERT_EQ(status, 0) << first;
    EXPECT_NE(first.find("state: next\n"), std::string::npos) << first;
    EXPECT_NE(first.find("diamonds: 2 of 2\n"), std::string::npos) << first;
    // Two diamonds at 10 points, and the time left (of 30 units) counted into the score.
    const engine::Replay replay = engine::readReplay(folder.path() / "win.gtr");
    const engine::HeadlessResult result = engine::playReplay(folder.path(), replay);
    EXPECT_TRUE(result.exitReached);
    EXPECT_EQ(result.time, 0);
    // The two diamonds give 20 points and time is 0, so the rest of the score is counted time. The
    // bounds allow more than 25 and at most 30 of the 30 units.
    EXPECT_GT(result.score, 20 + 25);
    EXPECT_LE(result.score, 20 + 30);

    // The same replay gives the same outcome every time.
    EXPECT_EQ(gtreplay(game() + " --grid " + file("win.gtr"), status), first);
}

TEST_F(Gtreplay, LosesTheLevelWhenTheTimeRunsOut) {
    int status = -1;
    // Two steps right do not reach the exit, and with no further input the time runs out after one
    // of the two diamonds.
    const std::string out =
        gtreplay(game() + " --world Tiny --level 1 --script 'R*2' --record " + file("lose.gtr") + " --expect-exit", status);
    // Status 3 is the tool's answer when --expect-exit is not met. The bad-argument cases below
    // get status 2.
    EXPECT_EQ(status, 3) << out;
    EXPECT_NE(out.find("state: timeup\n"), std::string::npos) << out;
    EXPECT_NE(out.find("exit reached: no\n"), std::string::npos) << out;
    EXPECT_NE(out.find("time: 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("diamonds: 1 of 2\n"), std::string::npos) << out;
}

// What happened in the Lively level while it was played: the walker blown up under the rock,
// the amoeba turned into diamonds where it lay, the transformer switched on.
struct LivelyEvents {
    bool walkerKilledByRock = false;
    bool amoebaTurnedIntoDiamonds = false;
    bool transformerWorked = false;
};

// Replays the ticks in its own HeadlessGame and scans the whole cave after every tick. The
// constants are object numbers in the Lively world.
LivelyEvents watchLively(const std::filesystem::path& gameFolder, const engine::Replay& replay) {
    constexpr int kDiamond = 5, kRock = 6, kWalker = 7, kAmoeba = 8, kTransformer = 9;
    engine::HeadlessGame game(gameFolder, replay.world, replay.level, replay.seed, replay.lives);
    engine::Level& level = game.level();
    LivelyEvents events;
    std::vector<std::pair<int, int>> amoebaCells;
    for (const InputState& input : replay.ticks) {
        // Stops at the end of the game even if the replay holds more ticks.
        if (game.over())
            break;
        game.tick(input);
        std::vector<std::pair<int, int>> amoeba;
        // Cells are counted from 1 to width and height inclusive, the same range the trace test
        // uses.
        for (int y = 1; y <= level.height(); ++y) {
            for (int x = 1; x <= level.width(); ++x) {
                const engine::ExplosionCell& explosion = level.explosions.at(x, y);
                // The event counts when an explosion is on its first frame, is set to leave a
                // diamond, and has a rock directly above it.
                if (explosion.exploding && explosion.frame == 1 && explosion.spawnObject == kDiamond &&
                    level.cave.at(x, y - 1).objectNumber == kRock)
                    events.walkerKilledByRock = true;
                if (level.cave.at(x, y).objectNumber == kAmoeba)
                    amoeba.emplace_back(x, y);
            }
        }
        // On the first tick with no amoeba left, after a tick that had some, every cell the amoeba
        // held must now hold a diamond. The &= makes a single other object turn the event false.
        if (amoeba.empty() && !amoebaCells.empty()) {
            events.amoebaTurnedIntoDiamonds = true;
            for (auto [x, y] : amoebaCells)
                events.amoebaTurnedIntoDiamonds &= level.cave.at(x, y).objectNumber == kDiamond;
        }
        amoebaCells = amoeba;
        // The transformer only has to be on at one tick of the play.
        events.transformerWorked |= level.objects[kTransformer].isOn;
    }
    bool walkerLeft = false;
    for (int y = 1; y <= level.height(); ++y)
        for (int x = 1; x <= level.width(); ++x)
            walkerLeft |= level.cave.at(x, y).objectNumber == kWalker;
    // A rock-topped explosion counts only if no walker is left in the cave at the end.
    events.walkerKilledByRock &= !walkerLeft;
    return events;
}

TEST_F(Gtreplay, PlaysALevelOfEnemiesAmoebaAndTransformersToTheExit) {
    // Snap the earth under the transformer's rock and take the diamond it makes; snap the earth
    // under the rock above the walker's loop at the right moment; collect what the walker and
    // then the amoeba leave (all 14 diamonds are needed), and walk into the exit.
    const std::string script = "R*2 D*2 RF D*3 RF  U*5 R*5 -*6 RF -*9  R*4 D*2 L*2 LF D*2 L*2 R*2 U*2"
                               "  R*7 D*5 L*14 R*13 U*8 R";
    int status = -1;
    const std::string recorded = gtreplay(game() + " --world Lively --level 1 --seed 5 --script '" + script +
                                              "' --record " + file("lively.gtr"),
                                          status);
    ASSERT_EQ(status, 0) << recorded;

    const std::string first = gtreplay(game() + " --grid --expect-exit " + file("lively.gtr"), status);
    ASSERT_EQ(status, 0) << first;
    // The grid report must show all 14 diamonds taken and the game moved on to the next level.
    EXPECT_NE(first.find("diamonds: 14 of 14\n"), std::string::npos) << first;
    EXPECT_NE(first.find("state: next\n"), std::string::npos) << first;
    // Two more runs of the same replay must print the same report.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(gtreplay(game() + " --grid --expect-exit " + file("lively.gtr"), status), first);

    const LivelyEvents events = watchLively(folder.path(), engine::readReplay(folder.path() / "lively.gtr"));
    EXPECT_TRUE(events.walkerKilledByRock);
    EXPECT_TRUE(events.amoebaTurnedIntoDiamonds);
    EXPECT_TRUE(events.transformerWorked);
}

// Splits the file on '\n'. A '\r' before it would stay at the end of the line.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = worlddata::readBytes(file);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The text inside the brackets of a trace line's list `key`.
std::string listOf(const std::string& line, const std::string& key) {
    const std::size_t start = line.find("\"" + key + "\":[");
    if (start == std::string::npos)
        return "missing";
    // The 4 skips the two quotes, the colon and the opening bracket. For "changed", `from` is
    // start + 11, the first character inside the list.
    const std::size_t from = start + key.size() + 4;
    int depth = 1;
    std::size_t at = from;
    // Nested lists such as [x,y,n] raise the depth, so only the bracket that matches the first one
    // ends the loop.
    for (; at < line.size() && depth > 0; ++at)
        depth += line[at] == '[' ? 1 : line[at] == ']' ? -1 : 0;
    // `at` stops one past the closing bracket, so the - 1 leaves that bracket out.
    return line.substr(from, at - from - 1);
}

TEST_F(Gtreplay, TracesEveryTickAsAJsonLine) {
    int status = -1;
    gtreplay(game() + " --world Tiny --level 1 --seed 99 --script 'R*7' --record " + file("win.gtr"), status);
    ASSERT_EQ(status, 0);
    const std::string out =
        gtreplay(game() + " --trace " + file("trace.jsonl") + " --outcome " + file("won.outcome") + " " + file("win.gtr"),
                 status);
    ASSERT_EQ(status, 0) << out;
    const std::vector<std::string> lines = linesOf(folder.path() / "trace.jsonl");
    const engine::Outcome outcome = engine::readOutcome(folder.path() / "won.outcome");
    EXPECT_TRUE(outcome.exitReached);
    // There is one trace line for each tick the outcome records.
    ASSERT_EQ(static_cast<long>(lines.size()), outcome.ticks);

    // The cave as loaded, changed cell by cell as the trace says, is the cave the game ended with.
    engine::HeadlessGame replayed(folder.path(), "Tiny", 1, 99, 4);
    engine::Level& level = replayed.level();
    const std::regex cell(R"(\[(\d+),(\d+),(\d+)\])");
    std::string pings, music;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // rfind(prefix, 0) == 0 checks that the line starts with the prefix. Ticks are numbered
        // from 1 and come first in each line.
        ASSERT_EQ(line.rfind("{\"tick\":" + std::to_string(i + 1) + ",\"state\":\"", 0), 0u) << line;
        ASSERT_EQ(line.substr(line.size() - 2), "]}") << line;
        for (const char* key : {"\"time\":", "\"gems\":", "\"score\":", "\"lives\":4,", "\"camera\":{\"cell\":["})
            EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
        const std::string changed = listOf(line, "changed");
        for (std::sregex_iterator m(changed.begin(), changed.end(), cell), end; m != end; ++m)
            level.cave.at(std::stoi((*m)[1]), std::stoi((*m)[2])).objectNumber = std::stoi((*m)[3]);
        const std::string sounds = listOf(line, "sounds");
        if (sounds.find("\"name\":\"ping\"") != std::string::npos)
            pings += sounds + "\n";
        // Each tick with music adds its list in brackets, so "[0][1][3]" means three ticks with
        // one music each.
        if (!listOf(line, "music").empty())
            music += "[" + listOf(line, "music") + "]";
    }
    // Applying only the reported changes to the loaded cave must rebuild the final cave, which the
    // hash in the outcome file proves.
    EXPECT_EQ(engine::caveHash(level), outcome.caveHash);
    // Each diamond pings once, in one of its three variants, panned by its column.
    EXPECT_TRUE(std::regex_match(pings, std::regex(R"((\{"name":"ping","variant":[123],"pan":-?\d+\}\n){2})"))) << pings;
    // This is the same music sequence the state tests give: 0 as the curtain is in place, 1 for
    // ingame, and 3 when the level is finished.
    EXPECT_EQ(music, "[0][1][3]");

    // The same replay traces the same game.
    const std::vector<std::uint8_t> first = worlddata::readBytes(folder.path() / "trace.jsonl");
    // This run has no --outcome, yet the trace file must still be byte-identical to the first one.
    gtreplay(game() + " --trace " + file("trace.jsonl") + " " + file("win.gtr"), status);
    EXPECT_EQ(worlddata::readBytes(folder.path() / "trace.jsonl"), first);
}

TEST_F(Gtreplay, ReportsBadArgumentsAndFiles) {
    int status = -1;
    // Argument errors and unreadable files give status 2, unlike the status 3 of a failed
    // --expect-exit.
    std::string out = gtreplay(game() + " --world Tiny --script R", status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("either --level N or --test"), std::string::npos) << out;
    out = gtreplay(game() + " --world Nowhere --level 1 --script R", status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("Nowhere: world folder not found"), std::string::npos) << out;
    out = gtreplay(game() + " " + file("missing.gtr"), status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("missing.gtr: cannot open"), std::string::npos) << out;
}

} // namespace
