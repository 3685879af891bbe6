/*
 * Runs one loaded level with no window. HeadlessGame owns the level, its seeded generator, a
 * silent audio library and the CavePlay that ticks them, and counts ticks until the level is over.
 * playReplay feeds a replay's inputs to a fresh game, and recordScript drives one from a step
 * script while keeping every tick's input. caveHash, caveText and describe turn a level or a
 * result into values that are easy to compare. A replay only reproduces a run because the game is
 * rebuilt from the same folder, world, level, seed and lives, and then gets the same inputs from
 * the first tick on.
 */
#include "gemtrove/engine/headless.h"

#include "gemtrove/engine/levelloader.h"
#include "gemtrove/engine/objectkind.h"

namespace engine {

namespace fs = std::filesystem;

HeadlessGame::HeadlessGame(const fs::path& gameFolder, const std::string& world, std::optional<int> level,
                           std::uint64_t seed, int lives)
    : level_(std::make_unique<Level>()), random_(seed) {
    loadLevel(*level_, random_, LevelSource{gameFolder, world, level});
    level_->state.lives = lives;
    // The score counters start at zero after loading, whatever loading left in them; only the
    // lives come from the caller.
    level_->state.currentScore = level_->state.displayedScore = level_->state.extraLifePoints = 0;
    // silence_ is declared before audio_ and play_, so it exists for as long as the play that
    // sends sounds to it.
    audio_.library = &silence_;
    play_ = std::make_unique<CavePlay>(*level_, random_, audio_);
}

TickOutcome HeadlessGame::tick(const InputState& input) {
    // Once the level is over, further calls neither run a tick nor count one.
    if (over_)
        return TickOutcome::running;
    const TickOutcome outcome = play_->DXTimerTimer(input, kNominalFrameRate);
    ++ticks_;
    // ticks_ also counts the tick that ended the level.
    over_ = outcome == TickOutcome::nextLevel || outcome == TickOutcome::gameOver;
    return outcome;
}

HeadlessResult HeadlessGame::result() const {
    const PlayState& s = level_->state;
    HeadlessResult r;
    r.state = s.gameState;
    r.exitReached = s.playerFinished;
    r.levelOver = over_;
    r.diamonds = s.diamondsCollected;
    r.diamondsToWin = level_->properties.diamondsToWin;
    r.time = s.timeRemaining;
    r.score = s.currentScore;
    r.lives = s.lives;
    r.ticks = ticks_;
    // The hash is taken when result() is called, not when the level ended.
    r.caveHash = caveHash(*level_);
    return r;
}

HeadlessResult playReplay(const fs::path& gameFolder, const Replay& replay, std::string* finalCave) {
    HeadlessGame game(gameFolder, replay.world, replay.level, replay.seed, replay.lives);
    for (const InputState& input : replay.ticks) {
        // Inputs left over after the level is over are ignored.
        if (game.over())
            break;
        game.tick(input);
    }
    if (finalCave)
        *finalCave = caveText(game.level());
    return game.result();
}

Replay recordScript(const fs::path& gameFolder, const std::string& world, std::optional<int> level,
                    std::uint64_t seed, int lives, const std::vector<InputState>& steps, long maxTicks) {
    // The replay holds everything needed to rebuild the same game; its ticks start empty and get
    // one entry per tick played.
    Replay replay{world, level, seed, lives, {}};
    HeadlessGame game(gameFolder, world, level, seed, lives);
    const PlayState& s = game.level().state;
    auto play = [&](const InputState& input) {
        game.tick(input);
        replay.ticks.push_back(input);
    };
    // maxTicks bounds the recorded ticks across all three loops, so a replay cut off by the budget
    // may end before the level is decided.
    auto budgetLeft = [&] { return static_cast<long>(replay.ticks.size()) < maxTicks && !game.over(); };

    // Until the player is in the cave and a step is due.
    while (budgetLeft() && !(s.gameState == GameState::ingame && s.phase == 0))
        play({});
    // Each script entry is held for one whole step, while the player plays.
    for (const InputState& step : steps) {
        // A player who has died or entered the exit ends the script, and the remaining entries are
        // dropped.
        if (s.gameState != GameState::ingame)
            break;
        // Holding an entry for stepLength ticks, starting where phase is 0, makes it cover exactly
        // one simulation step; with a step of 8 ticks, the entry is recorded 8 times.
        const int length = game.level().stepLength();
        for (int i = 0; i < length && budgetLeft(); ++i)
            play(step);
    }
    // Until the level is decided.
    while (budgetLeft() && s.gameState != GameState::timeup && s.gameState != GameState::death)
        play({});
    return replay;
}

std::uint64_t caveHash(const Level& level) {
    std::uint64_t hash = 14695981039346656037ull;
    // Only the two low bytes of each value enter the hash, low byte first: 300 adds 0x2C, then
    // 0x01, so values that differ by a multiple of 65536 hash alike.
    auto add = [&hash](int value) {
        for (int byte = 0; byte < 2; ++byte) {
            hash ^= static_cast<std::uint8_t>(value >> (8 * byte));
            hash *= 1099511628211ull;
        }
    };
    // Width and height go in first, so the same cells laid out in a different shape give a
    // different hash.
    add(level.width());
    add(level.height());
    for (int y = 1; y <= level.height(); ++y)
        for (int x = 1; x <= level.width(); ++x)
            add(level.cave.at(x, y).objectNumber);
    return hash;
}

std::string caveText(const Level& level) {
    const ClassTable classes = classifyObjects(level.objects);
    std::string text;
    for (int y = 1; y <= level.height(); ++y) {
        for (int x = 1; x <= level.width(); ++x) {
            const int n = level.cave.at(x, y).objectNumber;
            char c = '?';
            // The player and the exploding-cell placeholder are matched by number before any class
            // lookup.
            if (n == kPlayer)
                c = 'P';
            else if (n == kSpaceHolder)
                c = 'x';
            else {
                switch (classes[n].kind) {
                case ObjectKind::empty: c = ' '; break;
                case ObjectKind::start: c = 'S'; break;
                case ObjectKind::finish: c = 'E'; break;
                case ObjectKind::earth: c = '.'; break;
                // A block's letter depends on whether its object can fall.
                case ObjectKind::block: c = level.objects[n].canFall ? 'o' : '#'; break;
                case ObjectKind::pickup: c = '*'; break;
                case ObjectKind::enemy: c = 'e'; break;
                case ObjectKind::ally: c = 'y'; break;
                case ObjectKind::amoeba: c = 'a'; break;
                case ObjectKind::growwall:
                case ObjectKind::growwallUpDown:
                case ObjectKind::growwallAll: c = 'g'; break;
                case ObjectKind::slime: c = 's'; break;
                case ObjectKind::transformer: c = 't'; break;
                case ObjectKind::respawn: c = 'r'; break;
                case ObjectKind::umwandler: c = 'u'; break;
                case ObjectKind::player: c = 'P'; break;
                case ObjectKind::other: c = '?'; break;
                }
            }
            text += c;
        }
        text += '\n';
    }
    return text;
}

std::string describe(const HeadlessResult& r) {
    std::string out;
    out += "state: " + std::string(text(r.state)) + "\n";
    out += std::string("exit reached: ") + (r.exitReached ? "yes" : "no") + "\n";
    out += "diamonds: " + std::to_string(r.diamonds) + " of " + std::to_string(r.diamondsToWin) + "\n";
    out += "time: " + std::to_string(r.time) + "\n";
    out += "score: " + std::to_string(r.score) + "\n";
    out += "lives: " + std::to_string(r.lives) + "\n";
    out += "ticks: " + std::to_string(r.ticks) + "\n";
    return out;
}

} // namespace engine
