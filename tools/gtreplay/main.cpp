// gtreplay: plays a level of a game folder without a window, as fast as the machine allows,
// from a replay file or from a direction script (which it can record as a replay), and prints
// the outcome.

#include "gemtrove/engine/headless.h"
#include "gemtrove/engine/outcome.h"
#include "gemtrove/engine/replay.h"
#include "tools/gtreplay/tracewriter.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Reads the command line into Options, checks that it names either one replay file or a script
// with a world and a level, and hands it to run. run reads the replay, or records the script into
// a replay through the engine and optionally saves it, then plays that replay headless: through
// playTraced when a trace is wanted, through engine::playReplay otherwise. The result feeds the
// optional outcome file, the printed summary and the exit status. Every failure arrives as
// UsageError, FileError or another std::exception and is turned into a message and a status in
// main; only --help prints the usage to standard output and returns 0.
constexpr const char* kUsage = R"(usage:
  gtreplay [--game DIR] [--grid] [--expect-exit] [--trace FILE] [--outcome FILE] REPLAY
      plays a replay file (it names the world, the level and the seed)
  gtreplay [--game DIR] --world NAME (--level N | --test) [--seed S] [--lives N]
           (--script "STEPS" | --script-file FILE) [--record OUT] [--grid] [--expect-exit]
           [--trace FILE] [--outcome FILE]
      plays a direction script and, with --record, writes what was played as a replay

  DIR is the game folder (default: the current folder). STEPS are whitespace-separated
  inputs, one per simulation step: letters of "UDLRF" in that order or "-" for none,
  optionally repeated with "*count" ("R*5 D UF -*3"). No input is given until the player is
  in the cave; after the script none until the level is decided.
  --grid prints the cave at the end: ' ' empty, 'S' start, 'E' exit, '.' earth, 'o' falling
  block, '#' block, '*' pickup, 'e' enemy, 'y' ally, 'a' amoeba, 'g' growing wall, 's' slime,
  't' transformer, 'r' respawner, 'u' converter, 'P' player, 'x' exploding, '?' other.
  --expect-exit makes the exit status 3 when the exit was not reached.
  --trace FILE writes one JSON object per tick and line: "tick", "state", "time", "gems",
  "score", "lives", "camera" ({"cell":[x,y],"pixel":[x,y]}), "changed" ([x,y,object] for every
  cell the tick changed), "sounds" ({"name","variant","pan"} handed to the sound output) and
  "music" (the orders the module was moved to).
  --outcome FILE writes the outcome as the content's levels keep it beside their replays
  (ticks, exit, time, gems, score, lives and the hash of the final cave).
  Exit status: 0 played, 2 bad arguments or files, 3 exit expected but not reached.
)";

// Everything the command line can set, with the defaults the usage text promises: the current
// folder, seed 1 and four lives. world, level, testPair, script, scriptFile and recordFile belong
// to the script form and are rejected beside a replay file.
struct Options {
    std::string gameFolder = ".";
    std::optional<std::string> replayFile;
    std::optional<std::string> world;
    std::optional<int> level;
    bool testPair = false;
    std::uint64_t seed = 1;
    int lives = 4;
    std::optional<std::string> script;
    std::optional<std::string> scriptFile;
    std::optional<std::string> recordFile;
    std::optional<std::string> traceFile;
    std::optional<std::string> outcomeFile;
    bool grid = false;
    bool expectExit = false;
};

// Thrown for every command-line mistake; an empty message means --help or -h was given, which main
// answers with the usage on standard output and status 0.
struct UsageError {
    std::string message;
};

// Parses the whole of text with std::from_chars, so trailing characters, an empty text or a value
// outside Number's range all throw UsageError naming the option; for example "--lives 4x" stops at
// 'x' and fails the end check, and "-3" fails for an unsigned Number.
template <typename Number>
Number number(std::string_view option, std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        throw UsageError{std::string(option) + " needs a number, not \"" + std::string(text) + "\""};
    return value;
}

// Walks argv once, and value() consumes the next argument, so an option's value is never read as
// an option even when it starts with '-'. Combinations are checked only after the loop, so options
// may come in any order.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw UsageError{std::string(arg) + " needs a value"};
            return argv[++i];
        };
        if (arg == "--game")
            o.gameFolder = value();
        else if (arg == "--world")
            o.world = value();
        else if (arg == "--level") {
            // Out-of-range numbers such as 0 or 100 fail here, before any file is opened.
            o.level = number<int>(arg, value());
            if (*o.level < 1 || *o.level > 99)
                throw UsageError{"--level must be 1 to 99"};
        } else if (arg == "--test")
            o.testPair = true;
        else if (arg == "--seed")
            o.seed = number<std::uint64_t>(arg, value());
        else if (arg == "--lives")
            o.lives = number<int>(arg, value());
        else if (arg == "--script")
            o.script = value();
        else if (arg == "--script-file")
            o.scriptFile = value();
        else if (arg == "--record")
            o.recordFile = value();
        else if (arg == "--trace")
            o.traceFile = value();
        else if (arg == "--outcome")
            o.outcomeFile = value();
        else if (arg == "--grid")
            o.grid = true;
        else if (arg == "--expect-exit")
            o.expectExit = true;
        else if (arg == "--help" || arg == "-h")
            throw UsageError{};
        else if (!arg.empty() && arg[0] == '-')
            throw UsageError{"unknown option " + std::string(arg)};
        else if (o.replayFile)
            throw UsageError{"only one replay file can be played"};
        else
            o.replayFile = std::string(arg);
    }
    const bool scripted = o.script || o.scriptFile;
    // A replay carries its own world, level, seed and lives, so script options beside it are
    // errors; --seed and --lives are not rejected, but playback then uses the replay's values
    // instead.
    if (o.replayFile && (scripted || o.world || o.level || o.testPair || o.recordFile))
        throw UsageError{"a replay file names its own world and level; give either a replay or a script"};
    if (!o.replayFile) {
        if (!scripted)
            throw UsageError{"give a replay file or a script"};
        if (o.script && o.scriptFile)
            throw UsageError{"give --script or --script-file, not both"};
        if (!o.world)
            throw UsageError{"a script needs --world"};
        // Exactly one of --level and --test: comparing has_value() with testPair rejects both and
        // neither.
        if (o.level.has_value() == o.testPair)
            throw UsageError{"a script needs either --level N or --test"};
    }
    return o;
}

// Plays the replay as engine::playReplay does, writing the trace of every tick to `traceFile`.
engine::HeadlessResult playTraced(const Options& o, const engine::Replay& replay, const std::string& traceFile,
                                  std::string* finalCave) {
    // The game is built from the replay's own world, level, seed and lives, and the writer takes
    // the cave as loaded, before the first tick.
    engine::HeadlessGame game(o.gameFolder, replay.world, replay.level, replay.seed, replay.lives);
    std::ostringstream text;
    tools::TraceWriter trace(text, game.level());
    // As audio observer the writer collects each tick's sounds and music orders, which tickPlayed
    // then writes and clears.
    game.setAudioObserver(&trace);
    long tick = 0;
    for (const engine::InputState& input : replay.ticks) {
        // Inputs left after the level is decided are not played, so the trace ends with the
        // deciding tick.
        if (game.over())
            break;
        game.tick(input);
        trace.tickPlayed(++tick, game.level());
    }
    // The trace is kept in memory and written in one call after the run; an exception during play
    // leaves the file unwritten.
    worlddata::writeFileAtomically(traceFile, text.str());
    if (finalCave)
        *finalCave = engine::caveText(game.level());
    return game.result();
}

// A script is first recorded into a replay and then played from that replay, so both forms print,
// trace and write their outcome through the same code below.
int run(const Options& o) {
    engine::Replay replay;
    if (o.replayFile) {
        replay = engine::readReplay(*o.replayFile);
    } else {
        std::string scriptText;
        std::string scriptName = "script";
        if (o.scriptFile) {
            const auto bytes = worlddata::readBytes(*o.scriptFile);
            // The file's bytes are used as the script text unchanged, and its path is passed as
            // the script's name in place of "script".
            scriptText.assign(bytes.begin(), bytes.end());
            scriptName = *o.scriptFile;
        } else {
            scriptText = *o.script;
        }
        const auto steps = engine::parseScript(scriptName, scriptText);
        replay = engine::recordScript(o.gameFolder, *o.world, o.level, o.seed, o.lives, steps);
        // The replay is saved before playback, so it is written even when --expect-exit later
        // yields status 3.
        if (o.recordFile)
            engine::writeReplay(*o.recordFile, replay);
    }

    std::string cave;
    // The final cave text is requested only with --grid; otherwise a null pointer is passed and
    // cave stays empty.
    const engine::HeadlessResult result = o.traceFile
                                              ? playTraced(o, replay, *o.traceFile, o.grid ? &cave : nullptr)
                                              : engine::playReplay(o.gameFolder, replay, o.grid ? &cave : nullptr);
    if (o.outcomeFile)
        engine::writeOutcome(*o.outcomeFile, engine::outcomeOf(result));
    std::cout << "world: " << replay.world << "\n"
              << "level: " << (replay.level ? std::to_string(*replay.level) : std::string("test")) << "\n"
              << engine::describe(result);
    if (o.grid)
        std::cout << cave;
    // Status 3 needs --expect-exit; without it an unreached exit still returns 0.
    return o.expectExit && !result.exitReached ? 3 : 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(parse(argc, argv));
    } catch (const UsageError& e) {
        if (e.message.empty()) { // --help
            std::cout << kUsage;
            return 0;
        }
        std::cerr << "gtreplay: " << e.message << "\n" << kUsage;
        return 2;
    } catch (const worlddata::FileError& e) {
        std::cerr << "gtreplay: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "gtreplay: " << e.what() << "\n";
        return 2;
    }
}
