/*
 * Builds a small fixed object set and sound table in code and wires a CavePlay to a recording
 * audio library and a counting host. Caves given as strings go through a legend to object numbers
 * and are read back through the same legend. The constructor must define the objects and fill the
 * sound table before CavePlay is made. setCave comes last because it ends by calling refresh,
 * which needs play_. Each tick and step goes straight to the CavePlay; sounds are observed either
 * in its queue or as calls the recorder logs at flush time.
 */
#include "testgame.h"

#include "gemtrove/engine/levelloader.h"

#include <stdexcept>

namespace enginetest {

using namespace engine;

void RecordingAudio::samplePlayEx(AudioHandle sample, std::uint32_t, int, int, int pan, bool) {
    // The handle indexes the sound table directly; fillSoundTable gives slot i the handle i, so
    // the recorded name is that slot's name.
    calls.push_back("play " + setup_.soundTable[sample].name + " pan " + std::to_string(pan));
}

void RecordingAudio::musicPlayEx(AudioHandle, std::uint32_t position, int, bool) {
    // The high 16 bits carry a row and the low 16 bits a position. For example, 0x00020003 records
    // "music 3 row 2", and a row of 0 leaves the suffix off.
    const std::uint32_t row = position >> 16;
    calls.push_back("music " + std::to_string(position & 0xffff) + (row ? " row " + std::to_string(row) : ""));
}

namespace {

// kLegend and kNumbers are parallel, both 26 long: character i stands for object kNumbers[i]. Up
// to 'h' the index is the number. 'x' and 'P' take the two special numbers, and from '<' on the
// numbers continue at 13.
constexpr std::string_view kLegend = " SE#w.o*BTXLhxP<>yag|+suRK";
constexpr int kNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kSpaceHolder, kPlayer,
                            13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

worlddata::EventSlot sound(const char* name, int variants = 1) {
    worlddata::EventSlot slot;
    slot.sound = name;
    // The variant count is stored as int8_t, so only small counts fit.
    slot.variants = static_cast<std::int8_t>(variants);
    return slot;
}

void defineObjects(Level& level) {
    namespace t = worlddata::type;
    // Each definition starts from a default-built object and then sets the shared defaults:
    // existing, one animation frame at speed 4, no side fall and "edge" fall type. It returns the
    // object so callers can change more fields.
    auto def = [&](int n, const char* name, const char* type) -> RuntimeObject& {
        RuntimeObject& o = level.objects[n];
        o = RuntimeObject{};
        o.exists = true;
        o.name = name;
        o.type = type;
        o.aniVar = 1;
        o.aniSteps = 1;
        o.aniSpeed = 4;
        o.sideFall = false;
        o.fallType = "edge";
        return o;
    };
    // Sets all three explosion flags at once.
    auto destroyable = [](RuntimeObject& o) { o.destroyableExp1 = o.destroyableExp2 = o.destroyableExp3 = true; };
    destroyable(def(0, "Empty", t::empty));
    def(1, "Start", t::start).onStart = sound("open");
    def(2, "Exit", t::finish).onFinish = sound("finish");
    def(3, "Steel", t::block);
    RuntimeObject& wall = def(4, "Wall", t::block);
    wall.sideFall = true;
    wall.fallType = "round";
    RuntimeObject& earth = def(5, "Earth", t::earth);
    earth.onDig = sound("dig", 3);
    destroyable(earth);
    RuntimeObject& boulder = def(6, "Boulder", t::block);
    boulder.canFall = boulder.sideFall = boulder.pushable = boulder.deathOnHeadbut = true;
    boulder.fallType = "round";
    boulder.heavyness = 1;
    boulder.onFallhit = sound("rock", 3);
    boulder.onPush = sound("boxpush");
    // A boulder that passes a transformer turns into object 7, the diamond.
    boulder.transform = 7;
    RuntimeObject& diamond = def(7, "Diamond", t::pickup);
    diamond.canFall = diamond.sideFall = true;
    diamond.fallType = "round";
    diamond.onFallhit = sound("ding", 2);
    diamond.onCollect = sound("collect");
    RuntimeObject& bomb = def(8, "Bomb", t::block);
    bomb.canFall = bomb.onFall = true;
    bomb.onFallhit = sound("bombland");
    RuntimeObject& transformer = def(9, "Transformer", t::transformer);
    transformer.onThroughAbove = sound("swallow");
    transformer.onOn = sound("hum");
    def(10, "Enemy", t::enemy).movingType = "none";
    RuntimeObject& life = def(11, "Life", t::pickup);
    life.upLives = 1;
    life.upDiamonds = 0;
    life.onCollect = sound("collect");
    RuntimeObject& box = def(12, "Box", t::block);
    box.pushable = true;
    box.heavyness = 4;
    box.onPush = sound("boxpush");

    // 13 walks with motion "left", 14 with "right"; both explode with radius 1, spawn diamonds and
    // transform into diamonds.
    for (int n : {13, 14}) {
        RuntimeObject& enemy = def(n, n == 13 ? "LeftWalker" : "RightWalker", t::enemy);
        enemy.movingType = n == 13 ? "left" : "right";
        enemy.radius = 1;
        enemy.spawn = 7;
        enemy.transform = 7;
        destroyable(enemy);
    }
    RuntimeObject& ally = def(15, "Ally", t::ally);
    ally.radius = 0;
    destroyable(ally);
    RuntimeObject& amoeba = def(16, "Amoeba", t::amoeba);
    amoeba.growingRatio = 4;
    amoeba.fullNumber = 5;
    amoeba.closedSpawn = 7;
    amoeba.openedSpawn = 6;
    amoeba.onExist = sound("blob");
    amoeba.onGrow = sound("grow", 2);
    amoeba.onClosed = sound("closed");
    amoeba.onOpened = sound("opened");
    def(17, "Growwall", t::growwall).onGrow = sound("wallgrow");
    def(18, "GrowwallUpDown", t::growwallUpDown).onGrow = sound("wallgrow");
    def(19, "GrowwallAll", t::growwallAll).onGrow = sound("wallgrow");
    RuntimeObject& slime = def(20, "Slime", t::slime);
    slime.permanibility = 1;
    slime.onThroughAbove = sound("seep");
    // Only these objects get event sounds. Each name must match an entry in fillSoundTable to be
    // heard, with variants 1 to N for counts above one.
    def(21, "Converter", t::umwandler).onSpawn = sound("convert");
    RuntimeObject& respawner = def(22, "Respawner", t::respawn);
    respawner.spawn = 6;
    respawner.onSpawn = sound("respawn");
    RuntimeObject& key = def(23, "Key", t::pickup);
    key.upDiamonds = 0;
    key.activate = 22;

    // Objects 149 and 150 as the loader defines them.
    RuntimeObject& holder = level.objects[kSpaceHolder];
    holder = RuntimeObject{};
    holder.type = t::block;
    holder.name = "SpaceHolder";
    holder.radius = 0;
    // The place holder transforms into itself.
    holder.transform = kSpaceHolder;
    holder.fallType = "edge";
    holder.sideFall = false;
    RuntimeObject& player = level.objects[kPlayer];
    player = RuntimeObject{};
    player.type = t::player;
    player.name = "Playersprite";
    player.destroyableExp1 = player.destroyableExp3 = true;
    player.radius = 2;
    player.explosionType = 3;
    player.spawn = 0;

    level.player.onWalk = sound("walk", 2);
    level.player.onPush = sound("push");
    level.hudSection.liveUp = "liveup";
    level.hudSection.enoughDiamondsSound = "enough";
    level.hudSection.timeup = "timeup";
    // Slots 1 to 9 hold count1 to count9, the names the countdown test reads back from the
    // recorder.
    for (int n = 1; n <= 9; ++n)
        level.hudSection.timeSounds[n] = "count" + std::to_string(n);
}

void fillSoundTable(AudioSetup& audio) {
    // Slot 0 stays empty. Eleven fixed names and five bases with nine variants each fill slots 1
    // to 56.
    std::vector<std::string> names = {"torzu", "torlauf", "open", "finish", "push", "boxpush", "collect",
                                      "bombland", "liveup", "enough", "timeup"};
    for (const char* base : {"dig", "rock", "ding", "walk", "count"})
        for (int v = 1; v <= 9; ++v)
            names.push_back(base + std::to_string(v));
    for (std::size_t i = 0; i < names.size(); ++i) {
        audio.soundTable[i + 1].name = names[i];
        audio.soundTable[i + 1].sample = static_cast<AudioHandle>(i + 1);
    }
}

} // namespace

int TestGame::number(char legend) {
    // Unknown characters throw rather than map to a default object, so a typo in a cave fails
    // loudly.
    auto at = kLegend.find(legend);
    if (at == std::string_view::npos)
        throw std::invalid_argument(std::string("no object for legend '") + legend + "'");
    return kNumbers[at];
}

TestGame::TestGame(const std::vector<std::string>& rows, int speed, int finetuning, std::uint64_t seed)
    : level_(std::make_unique<Level>()), random_(seed) {
    defineObjects(*level_);
    // Speed and finetuning are set before setCave, which derives the pace values from them.
    level_->properties.speed = speed;
    level_->properties.finetuning = finetuning;
    level_->properties.timeLeft = 100;
    level_->properties.diamondsToWin = 99;
    level_->state.lives = 4;
    // The recorder is reached through setup_.library; recorder_ holds a reference back to setup_
    // for the name lookup.
    setup_.library = &recorder_;
    setup_.musicPresent = true;
    fillSoundTable(setup_);
    // CavePlay receives the level, random source, audio setup and host by reference or pointer, so
    // all of them must outlive play_.
    play_ = std::make_unique<CavePlay>(*level_, random_, setup_, &host_);
    setCave(rows);
}

RuntimeObject& TestGame::object(char legend) { return level_->objects[number(legend)]; }

void TestGame::setCave(const std::vector<std::string>& rows) {
    Level& level = *level_;
    // Height is the row count and width the first row's length. Every later row must match that
    // width or the call throws.
    level.properties.mapsizeY = static_cast<int>(rows.size());
    level.properties.mapsizeX = static_cast<int>(rows.begin()->size());
    level.startGrid = Cave{};
    int y = 1;
    for (const std::string& row : rows) {
        if (static_cast<int>(row.size()) != level.properties.mapsizeX)
            throw std::invalid_argument("rows differ in length");
        for (int x = 1; x <= level.properties.mapsizeX; ++x) {
            // As the loader does: an object starts with the direction of its moving type.
            maps& cell = level.startGrid.at(x, y);
            // Cells are 1-based: character x-1 of a row fills column x.
            cell.objectNumber = number(row[x - 1]);
            const std::string& moving = level.objects[cell.objectNumber].movingType;
            // "left" starts as Motion::left and "right" as Motion::down; every other moving type
            // starts with none.
            cell.motion = moving == "left" ? Motion::left : moving == "right" ? Motion::down : Motion::none;
        }
        ++y;
    }
    // Pace values come from the speed, then the level restarts from the new start grid.
    setPaceValues(level);
    restartLevel(level);
    // As if the cave had slid in and the player appeared.
    level.state.gameState = GameState::ingame;
    level.state.curtainOffset = 0;
    // The player is located only after the cave is in place; refresh then reruns the level-loaded
    // setup.
    findPlayer(level);
    refresh();
}

std::string TestGame::cave() const {
    std::string text;
    for (int y = 1; y <= level_->height(); ++y) {
        if (y > 1)
            text += '\n';
        for (int x = 1; x <= level_->width(); ++x) {
            // Reads the live cave, not the start grid, so moves made by steps show up.
            const int n = level_->cave.at(x, y).objectNumber;
            char c = '?';
            // A reverse search over the legend; any number with no legend character prints as '?'.
            for (std::size_t i = 0; i < kLegend.size(); ++i)
                if (kNumbers[i] == n)
                    c = kLegend[i];
            text += c;
        }
    }
    return text;
}

void TestGame::step(const InputState& input) {
    // Input is stored in the play context before the step runs, so the step reads it from there.
    play_->context().input = input;
    play_->simulationStep();
}

void TestGame::steps(int n, const InputState& input) {
    for (int i = 0; i < n; ++i)
        step(input);
}

// Runs the full timer tick; its outcome is passed back for tests that check it.
TickOutcome TestGame::tick(const InputState& input) { return play_->DXTimerTimer(input); }

void TestGame::ticks(int n, const InputState& input) {
    for (int i = 0; i < n; ++i)
        tick(input);
}

std::vector<std::string> TestGame::queuedSounds() const {
    std::vector<std::string> out;
    for (const auto& e : play_->soundQueue().entries())
        out.push_back(e.playName + "@" + std::to_string(e.pan));
    return out;
}

// Joins lines with '\n' and no trailing break, matching the form cave() produces.
std::string rows(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace enginetest
