/*
 * Tests for the world object file: CR LF text with fixed world sections (explosion, HUD,
 * background, player), a fixed section for object 0, then one numbered section per object whose
 * keys depend on its type. Helpers write the expected text independently of the writer, so
 * parseObjectFile and objectFileText are checked against hand-built strings, and reading then
 * writing must give back the same bytes. Further tests cover the values the reader sets per type,
 * how the writer encodes stored values or refuses them, saving and loading through real files, and
 * errors that name the file, the line and the problem.
 */
#include "worlddata/fileerror.h"
#include "worlddata/objectfile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

using namespace worlddata;
namespace fs = std::filesystem;

namespace {

// Joins lines with CR LF ends.
std::string crlf(const std::vector<std::string>& lines) {
    // Every line, the last included, ends in CR LF, so joined files can be concatenated directly.
    // An empty list gives an empty string.
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// "a\nb\n" written readably in the test, turned into CR LF lines.
std::string crlf(const std::string& lfText) {
    // getline drops each LF. A final LF adds no empty line, but "\n\n" does produce one, which the
    // blank-line error case depends on.
    std::vector<std::string> lines;
    std::istringstream in(lfText);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return crlf(lines);
}

// The explosion, HUD, background and player sections of a world with default values,
// written out independently of the writer.
std::vector<std::string> defaultWorldLines() {
    // 22 explosion lines, 28 HUD lines, 5 lines for the background and the player header, and 82
    // player lines: 137 lines in all. Frame numbers are two digits, as in "Ani(01)".
    std::vector<std::string> lines{"[Explosion]"};
    for (int t = 1; t <= 3; ++t)
        for (int s = 1; s <= 6; ++s)
            lines.push_back("Exp" + std::to_string(t) + " Ani(0" + std::to_string(s) + ") : blank");
    for (const char* sound : {"Exp1 Sound : nothing", "Exp2 Sound : nothing", "Exp3 Sound : nothing"})
        lines.push_back(sound);
    for (const char* line : {"[HUD]", "LiveUp : nothing", "Enough Diamonds Sound : nothing", "Diamonds : blank",
                             "Lives : blank", "Time : blank", "Cave : blank", "Timeup : nothing"})
        lines.push_back(line);
    for (int i = 0; i <= 9; ++i)
        lines.push_back("Number " + std::to_string(i) + " : blank");
    // The key is "Number \" with a single backslash. The C++ literal escapes it.
    lines.push_back("Number \\ : blank");
    for (int i = 1; i <= 9; ++i)
        lines.push_back("Time " + std::to_string(i) + " : nothing");
    for (const char* line : {"[Background]", "Ani_Steps : 1", "Ani_Speed : 5", "BG 1 : blank", "[Player]"})
        lines.push_back(line);
    const std::pair<const char*, int> rows[] = {
        {"Run Left", 8},   {"Run Right", 8},   {"Run Up", 8},    {"Run Down", 8},  {"Stand Left", 3},
        {"Stand Right", 3}, {"Stand Up", 3},   {"Stand Down", 3}, {"Bored", 8},    {"Dig Left", 4},
        {"Dig Right", 4},  {"Dig Up", 4},      {"Dig Down", 4},  {"Push Left", 6}, {"Push Right", 6}};
    // Each row writes count numbered lines, for example "Run Left 1 : blank" to "Run Left 8 :
    // blank", 80 lines over the 15 rows.
    for (const auto& [key, count] : rows)
        for (int i = 1; i <= count; ++i)
            lines.push_back(std::string(key) + " " + std::to_string(i) + " : blank");
    lines.push_back("On Push : nothing;nothing;1;");
    lines.push_back("On Walk : nothing;nothing;1;");
    return lines;
}

// Object 0 always takes these three lines, whatever the world holds.
const std::string kObjectZero = crlf("[0]\nType : Empty\nPicture : blank\n");

// A whole file: default world sections, object 0, then the given object sections.
std::string fileWith(const std::string& objectSectionsLf) {
    return crlf(defaultWorldLines()) + kObjectZero + crlf(objectSectionsLf);
}

// Line number of the first object section after object 0.
const int kFirstObjectLine = static_cast<int>(defaultWorldLines().size()) + 4;

// Writes steps numbered picture lines: picLines("Ani_Pic1", 3, "m") gives "Ani_Pic1 (1) : m1" up
// to "Ani_Pic1 (3) : m3", each line ending in LF.
std::string picLines(const std::string& prefix, int steps, const std::string& picture) {
    std::string text;
    for (int s = 1; s <= steps; ++s)
        text += prefix + " (" + std::to_string(s) + ") : " + picture + std::to_string(s) + "\n";
    return text;
}

// One section of every type, with values away from the defaults.
const std::string kAllTypes =
    "[1]\nType : start\nName : Entry\nAni_Var : 1\nAni_Steps : 2\nAni_Speed : 5\n"
    "Ani_Pic1 (1) : st1\nAni_Pic1 (2) : st2\nOn Start : puff;startsound1;\n"
    "[2]\nType : finish\nName : Exit\nAni_Steps : 1\nAni_Speed : 4\nAni_Pic (1) : door\n"
    "Open Ani_Steps : 2\nOpen Ani_Speed : 3\nOpen Ani_Pic (1) : open1\nOpen Ani_Pic (2) : open2\n"
    "On Finish : flash;tada;\n"
    "[3]\nType : earth\nName : Dirt\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic (1) : dirt\n"
    "Picleft 1 : l1\nPicleft 2 : l2\nPicleft 3 : l3\nPicright 1 : r1\nPicright 2 : r2\nPicright 3 : r3\n"
    "Picup 1 : u1\nPicup 2 : u2\nPicup 3 : u3\nPicdown 1 : d1\nPicdown 2 : d2\nPicdown 3 : d3\n"
    "On Dig : dust;dig;3;\n"
    "[4]\nType : block\nBorName : Wall\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic1 (1) : wall\n"
    "Can Fall : no\nSide Fall : no\nFall Type : edge\nPushable : yes\nHeavyness : 4\nDeath on Contact : no\n"
    "Death on Headbut : yes\nTransform : 7\nDestroyable Exp1 : no\nDestroyable Exp2 : yes\n"
    "Destroyable Exp3 : no\nExplosive : no\nOn Fall : no\nExplosion Type : 2\nRadius : 1\nSpawn : -108\n"
    "On Fallhit : nothing;thud;2;\nOn Push : nothing;scrape;1;\n"
    "[5]\nType : pickup\nName : Gem\nAni_Var : 2\nAni_Steps : 2\nAni_Speed : 3\n"
    "Ani_Pic1 (1) : g1\nAni_Pic1 (2) : g2\nAni_Pic2 (1) : h1\nAni_Pic2 (2) : h2\n"
    "Can Fall : yes\nSide Fall : yes\nFall Type : round\nDeath on Headbut : no\nTransform : 0\n"
    "Destroyable Exp1 : yes\nDestroyable Exp2 : yes\nDestroyable Exp3 : yes\nExplosive : no\nOn Fall : no\n"
    "Explosion Type : 1\nRadius : 2\nSpawn : 0\nOn Fallhit : nothing;clink;4;\nOn Collect : sparkle;gem;9;\n"
    "upDiamonds : 3\nupLives : 1\nupTime : 10\nupScore1 : 15\nupScore2 : 1500\nActivate : 999\n"
    "[6]\nType : enemy\nName : Bug\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic1 (1) : bug\n"
    "Transform : 5\nDestroyable Exp1 : yes\nDestroyable Exp2 : no\nDestroyable Exp3 : yes\n"
    "Explosion Type : 3\nRadius : 4\nSpawn : 5\nMoving Type : right\n"
    "[7]\nType : amoeba\nName : Goo\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic1 (1) : goo\n"
    "Death on Contact : yes\nExplosive : no\nGrowing Ratio : 400\nFull Number : 200\nOpened Spawn : 5\n"
    "Closed Spawn : 4\nOn Exist : nothing;bubble;2;\nOn Grow : nothing;grow;1;\nOn Closed : nothing;nothing;1;\n"
    "On Opened : nothing;nothing;1;\nDestroyable Exp1 : yes\nDestroyable Exp2 : yes\nDestroyable Exp3 : no\n"
    "[8]\nType : ally\nName : Friend\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic1 (1) : friend\n"
    "Explosive : yes\nExplosion Type : 2\nRadius : 0\nSpawn : 3\n"
    "Destroyable Exp1 : no\nDestroyable Exp2 : no\nDestroyable Exp3 : no\n"
    "[9]\nType : growwall\nName : Grow\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic1 (1) : gw\n"
    "Death on Contact : no\nExplosive : no\nDestroyable Exp1 : yes\nDestroyable Exp2 : yes\n"
    "Destroyable Exp3 : yes\nOn Grow : nothing;creak;2;\n"
    "[10]\nType : growwall_updown\nName : Grow UD\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\n"
    "Ani_Pic1 (1) : gwud\nDeath on Contact : no\nExplosive : no\nDestroyable Exp1 : yes\n"
    "Destroyable Exp2 : yes\nDestroyable Exp3 : yes\nOn Grow : nothing;creak;2;\n"
    "[11]\nType : growwall_all\nName : Grow All\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\n"
    "Ani_Pic1 (1) : gwall\nDeath on Contact : yes\nExplosive : no\nDestroyable Exp1 : yes\n"
    "Destroyable Exp2 : yes\nDestroyable Exp3 : yes\nOn Grow : nothing;creak;2;\n"
    "[12]\nType : slime\nName : Slime\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic1 (1) : slime\n"
    "Death on Contact : no\nExplosive : no\nPermanibility : 12\nDestroyable Exp1 : yes\n"
    "Destroyable Exp2 : yes\nDestroyable Exp3 : yes\nOn Through Above : drip;blob;3;\n"
    "On Through Under : drop;plop;1;\n"
    "[13]\nType : transformer\nName : Magic\nAni_Var : 2\nAni_Steps : 3\nAni_Speed : 5\n" +
    picLines("Ani_Pic1", 3, "m") + picLines("Ani_Pic2", 3, "n") +
    "Open Ani_Steps : 2\nOpen Ani_Speed : 2\n" + picLines("Open Ani_Pic1", 2, "o") +
    picLines("Open Ani_Pic2", 2, "p") +
    "Death on Contact : no\nDestroyable Exp1 : no\nDestroyable Exp2 : no\nDestroyable Exp3 : no\n"
    "Active on Fall : yes\nActive on Pickup : yes\nTransform Delay : 30\nOn Through Above : nothing;hum;2;\n"
    "On On : glow;buzz;1;\n"
    "[14]\nType : respawn\nName : Spawner\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic1 (1) : sp\n"
    "Death on Contact : no\nDestroyable Exp1 : no\nDestroyable Exp2 : no\nDestroyable Exp3 : no\n"
    "Spawn : 5\nOn Spawn : nothing;pop;2;\n"
    "[15]\nType : umwandler\nName : Changer\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\n"
    "Ani_Pic1 (1) : ch\nDeath on Contact : no\nDestroyable Exp1 : no\nDestroyable Exp2 : no\n"
    "Destroyable Exp3 : no\nOn Spawn : nothing;zap;1;\n"
    "[20]\nType : ghost\n"
    "[148]\nType : block\nName : Last: a:b\nAni_Var : 1\nAni_Steps : 0\nAni_Speed : 5\n"
    "Can Fall : yes\nSide Fall : yes\nFall Type : round\nPushable : no\nHeavyness : 3\nDeath on Contact : no\n"
    "Death on Headbut : no\nTransform : 0\nDestroyable Exp1 : no\nDestroyable Exp2 : no\n"
    "Destroyable Exp3 : no\nExplosive : yes\nOn Fall : yes\nExplosion Type : 1\nRadius : 2\nSpawn : 0\n"
    "On Fallhit : nothing;nothing;1;\nOn Push : nothing;nothing;1;\n";

// rfind from position 0 tests for a prefix only, so "Ani_Pic" does not count the "Open Ani_Pic"
// lines.
int countLinesStarting(const std::string& text, const std::string& start) {
    int count = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        count += line.rfind(start, 0) == 0;
    return count;
}

// A world table is about 2 MB: tests keep theirs on the heap, and each reading helper has the
// table it builds in its own stack frame.
std::unique_ptr<WorldObjects> parsed(const std::string& text) {
    // The first argument is the name used in error messages, which is why the error cases look for
    // "main.cfg".
    return std::make_unique<WorldObjects>(parseObjectFile("main.cfg", text));
}

// The writer's text for a default-constructed world, against which the missing-file load is
// compared.
std::string defaultText() { return objectFileText(WorldObjects()); }

std::string loadedText(const fs::path& file) { return objectFileText(loadObjectFile(file)); }

void saveParsed(const fs::path& file, const std::string& text) { saveObjectFile(file, *parsed(text)); }

// Loads and saves the same file again. The table goes on the heap for the size reason given above.
void resave(const fs::path& file) { saveObjectFile(file, *std::make_unique<WorldObjects>(loadObjectFile(file))); }

// An empty folder of its own for one test, removed afterwards.
struct ScratchFolder {
    // Clears a leftover folder first, so each test starts empty.
    fs::path path;
    explicit ScratchFolder(const std::string& name)
        : path(fs::path(testing::TempDir()) / ("objectfile_" + name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads in binary mode so CR LF ends are compared exactly as written.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(ObjectFile, DefaultWorldWritesExactText) {
    // A default world holds only objects 0, 1 and 2. Start and finish events have two fields and
    // no variant count, unlike the three-field events of other types.
    std::string expected = crlf(defaultWorldLines()) + kObjectZero +
                           crlf("[1]\nType : start\nName : Start\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\n"
                                "Ani_Pic1 (1) : blank\nOn Start : nothing;nothing;\n"
                                "[2]\nType : finish\nName : Finish\nAni_Steps : 1\nAni_Speed : 5\n"
                                "Ani_Pic (1) : blank\nOpen Ani_Steps : 1\nOpen Ani_Speed : 5\n"
                                "Open Ani_Pic (1) : blank\nOn Finish : nothing;nothing;\n");
    EXPECT_EQ(defaultText(), expected);
}

TEST(ObjectFile, EveryTypeReadsAndWritesBackIdentically) {
    std::string text = fileWith(kAllTypes);
    auto world = parsed(text);
    // Exact equality shows the writer puts keys in the same order and spelling as this text for
    // every type, the sections after gaps included.
    EXPECT_EQ(objectFileText(*world), text);

    const auto& objects = world->objects;
    for (int n = 16; n <= 19; ++n)
        EXPECT_FALSE(objects[n].exists) << n;
    // An unknown type keeps only its two lines and still takes part in the round trip.
    EXPECT_TRUE(objects[20].exists); // unknown type: kept with its two lines
    EXPECT_EQ(objects[20].type, "ghost");

    EXPECT_EQ(objects[1].onStart.effect, "puff");
    EXPECT_EQ(objects[1].onStart.sound, "startsound1"); // a whole sample name
    EXPECT_EQ(objects[2].openAniPic[1][2], "open2");
    EXPECT_EQ(objects[3].picdown[3], "d3");
    EXPECT_EQ(objects[3].onDig.variants, 3);

    const ObjectDef& wall = objects[4];
    EXPECT_TRUE(wall.border);
    EXPECT_EQ(wall.name, "Wall");
    EXPECT_EQ(wall.fallType, "edge");
    // A signed byte of -108 is 148 once read as unsigned, since -108 + 256 = 148.
    EXPECT_EQ(wall.spawnObject(), 148); // "-108" is the byte 148

    EXPECT_EQ(objects[5].aniPic[2][1], "h1");
    EXPECT_EQ(objects[5].upScore2, 1500);
    EXPECT_EQ(objects[6].movingType, "right");
    EXPECT_EQ(objects[7].growingRatio, 400);
    EXPECT_EQ(objects[7].onExist.sound, "bubble");
    EXPECT_EQ(objects[12].permanibility, 12);
    EXPECT_EQ(objects[12].onThroughUnder.effect, "drop");
    EXPECT_TRUE(objects[13].activeOnPickup);
    EXPECT_EQ(objects[13].openAniPic[2][2], "p2");
    EXPECT_EQ(objects[13].onOn.effect, "glow");
    EXPECT_EQ(objects[148].name, "Last: a:b"); // later colons belong to the value
    // With Ani_Steps 0 the section has no picture lines, so the default picture stays.
    EXPECT_EQ(objects[148].aniPic[1][1], "blank"); // zero steps: no picture lines

    // Transformer, 2 variants x 3 steps and 2 open steps.
    std::string written = objectFileText(*world);
    // Cuts out section 13 up to the header of section 14 to count its picture lines: 2 variants x
    // 3 steps = 6, and 2 x 2 open steps = 4.
    std::string transformer = written.substr(written.find("[13]"), written.find("[14]") - written.find("[13]"));
    EXPECT_EQ(countLinesStarting(transformer, "Ani_Pic"), 6);
    EXPECT_EQ(countLinesStarting(transformer, "Open Ani_Pic"), 4);
}

TEST(ObjectFile, ReadingSetsTheFixedValuesOfEachType) {
    auto world = parsed(fileWith(kAllTypes));
    const auto& o = world->objects;
    EXPECT_TRUE(o[0].exists);
    // Object 0's file section has no speed line, so 20 comes from the reader, not the file.
    EXPECT_EQ(o[0].aniSpeed, 20);
    EXPECT_TRUE(o[0].destroyableExp3);
    EXPECT_FALSE(o[1].destroyableExp1); // start and finish cannot be blown up
    EXPECT_FALSE(o[2].destroyableExp2);
    EXPECT_EQ(o[2].aniVar, 1);         // finish and earth have one variant
    EXPECT_TRUE(o[3].destroyableExp1); // earth always can
    EXPECT_EQ(o[3].aniVar, 1);
    EXPECT_FALSE(o[5].border);
    // Fields a type does not carry keep their defaults.
    EXPECT_EQ(o[6].heavyness, 3);
    EXPECT_EQ(o[6].fallType, "round");
    EXPECT_TRUE(o[7].activeOnFall);
    EXPECT_EQ(o[12].transformDelay, 20);
}

TEST(ObjectFile, WriterEncodesValuesAsStored) {
    auto world = std::make_unique<WorldObjects>();
    // The writer ignores this change and still writes kObjectZero.
    world->objects[0].aniPic[1][1] = "not written"; // object 0 is always the fixed three lines
    ObjectDef& slime = world->objects[5];
    slime.exists = true;
    // The type is taken from this field, not from the slot number, so a slime can sit in slot 5.
    slime.type = "slime";
    slime.name = std::string(300, 'n');
    // 200 stored as a signed byte is written as 200 - 256 = -56.
    slime.permanibility = static_cast<std::int8_t>(200);
    slime.onThroughAbove = {"drip", "blob", 4};
    slime.onThroughUnder = {"drop", "plop", 7};
    ObjectDef& block = world->objects[7];
    block.exists = true;
    block.border = true;
    block.name = "Bedrock";
    block.spawn = static_cast<std::int8_t>(148);

    std::string text = objectFileText(*world);
    EXPECT_NE(text.find(kObjectZero), std::string::npos);
    // A 300-character name is written as its first 255 characters.
    EXPECT_NE(text.find("\r\nName : " + std::string(255, 'n') + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nPermanibility : -56\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nOn Through Above : drip;blob;4;\r\n"), std::string::npos);
    // The variant count 7 set above is written as 1, while 4 for the other event is written
    // unchanged.
    EXPECT_NE(text.find("\r\nOn Through Under : drop;plop;1;\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nBorName : Bedrock\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nSpawn : -108\r\n"), std::string::npos);
    EXPECT_EQ(text.find("[3]"), std::string::npos); // gaps stay gaps

    auto back = parsed(text);
    EXPECT_EQ(back->objects[5].name.size(), 255u);
    EXPECT_EQ(static_cast<std::uint8_t>(back->objects[5].permanibility), 200);
    EXPECT_TRUE(back->objects[7].border);
    EXPECT_EQ(back->objects[7].spawnObject(), 148);
    // Reading the written text and writing it again gives the same text, so the truncation and
    // sign changes are stable.
    EXPECT_EQ(objectFileText(*back), text);
}

TEST(ObjectFile, NameLineOfABlockMarksTheBorderByItsFirstThreeLetters) {
    struct Case { const char* type; const char* nameLine; const char* name; bool border; };
    // A block is a border object when its name key starts with "bor" in any case. The value never
    // counts, and other types read the same key only as the name.
    const Case cases[] = {
        {"block", "BorName : Wall", "Wall", true},
        {"block", "bORname : Wall", "Wall", true},
        {"block", "Bored : Wall", "Wall", true}, // only the line start counts
        {"block", "Name : Bored", "Bored", false},
        {"block", "Name :", "", false},
        {"pickup", "BorName : Gem", "Gem", false}, // only blocks are border objects
    };
    for (const auto& c : cases) {
        std::string section = std::string("[9]\nType : ") + c.type + "\n" + c.nameLine +
                              "\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic1 (1) : x\n";
        // Block and pickup sections need different key lists after the shared opening, so each
        // case gets the tail that fits its type.
        std::string rest = std::string(c.type) == "block"
            ? "Can Fall : no\nSide Fall : no\nFall Type : round\nPushable : no\nHeavyness : 3\n"
              "Death on Contact : no\nDeath on Headbut : no\nTransform : 0\nDestroyable Exp1 : no\n"
              "Destroyable Exp2 : no\nDestroyable Exp3 : no\nExplosive : no\nOn Fall : no\n"
              "Explosion Type : 1\nRadius : 2\nSpawn : 0\nOn Fallhit : a;b;1;\nOn Push : a;b;1;\n"
            : "Can Fall : no\nSide Fall : no\nFall Type : round\nDeath on Headbut : no\nTransform : 0\n"
              "Destroyable Exp1 : no\nDestroyable Exp2 : no\nDestroyable Exp3 : no\nExplosive : no\n"
              "On Fall : no\nExplosion Type : 1\nRadius : 2\nSpawn : 0\nOn Fallhit : a;b;1;\n"
              "On Collect : a;b;1;\nupDiamonds : 1\nupLives : 0\nupTime : 0\nupScore1 : 10\n"
              "upScore2 : 25\nActivate : 999\n";
        auto world = parsed(fileWith(section + rest));
        EXPECT_EQ(world->objects[9].name, c.name) << c.nameLine;
        EXPECT_EQ(world->objects[9].border, c.border) << c.nameLine;
    }
}

TEST(ObjectFile, ReaderTakesTypesInAnyCaseAndLfLineEnds) {
    const std::string keys = "\nName : S\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic1 (1) : s\nOn Start : a;b;\n";
    // The upper-case type and, below, the LF-only text must both be accepted.
    std::string text = fileWith("[1]\nType : START" + keys);
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    auto world = parsed(lf);
    EXPECT_EQ(world->objects[1].type, "start");
    EXPECT_EQ(world->objects[1].onStart.sound, "b");
    // Loading replaces the defaults: the default finish object is gone once the file lacks a
    // section 2.
    EXPECT_FALSE(world->objects[2].exists); // only the sections of the file are in use
    // The type is stored lower-cased, so the written text differs from the input only in "start".
    EXPECT_EQ(objectFileText(*world), fileWith("[1]\nType : start" + keys)); // stored lower-cased
}

TEST(ObjectFile, MissingFileKeepsDefaultsAndSaveRoundTripsByteForByte) {
    ScratchFolder scratch("save");
    const fs::path& folder = scratch.path;
    // A missing file is no error: it loads as the default world.
    EXPECT_EQ(loadedText(folder / "main.cfg"), defaultText());

    saveParsed(folder / "main.cfg", fileWith(kAllTypes));
    std::string first = fileBytes(folder / "main.cfg");
    EXPECT_EQ(first, fileWith(kAllTypes));
    resave(folder / "main.cfg");
    // Saving a loaded file again must reproduce the same bytes.
    EXPECT_EQ(fileBytes(folder / "main.cfg"), first);
    // Only main.cfg remains, so saving leaves no other file in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1); // no leftovers
}

TEST(ObjectFile, WriterRefusesCountsBeyondThePictureTables) {
    auto world = std::make_unique<WorldObjects>();
    // Values above the sizes the writer can emit make it throw rather than write a file the reader
    // would refuse.
    world->objects[1].aniVar = 11;
    EXPECT_THROW(objectFileText(*world), FileError);
    world = std::make_unique<WorldObjects>();
    world->background.aniSteps = 11;
    EXPECT_THROW(objectFileText(*world), FileError);
}

TEST(ObjectFile, MalformedFilesAreRejectedNamingFileLineAndProblem) {
    const std::string start = "[1]\nType : start\nName : S\n";
    const std::string line1 = "line " + std::to_string(kFirstObjectLine);
    auto lineOf = [](int offset) { return "line " + std::to_string(kFirstObjectLine + offset); };
    struct Case { std::string text; std::vector<std::string> fragments; };
    const std::vector<Case> cases = {
        {crlf("[Explosion]\nExp1 Ani(01) : a\n"), {"main.cfg", "file ends early", "Exp1 Ani(02)"}},
        {fileWith(start + "Ani_Var : x\n"), {"main.cfg", lineOf(3), "Ani_Var", "'x' is not a whole number"}},
        {fileWith(start + "Ani_Var : 1\n"), {"file ends early (expected Ani_Steps)"}},
        {fileWith(start + "Ani_Var : 11\nAni_Steps : 1\n"), {lineOf(3), "Ani_Var: 11 is more than 10"}},
        {fileWith(start + "Ani_Var : 1\nAni_Steps : 16\n"), {lineOf(4), "Ani_Steps: 16 is more than 15"}},
        {fileWith("[2]\nType : finish\nName : F\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic (1) : f\n"
                  "Open Ani_Steps : 20\n"),
         {"Open Ani_Steps: 20 is more than 15"}},
        {fileWith("[149]\nType : start\n"), {line1, "section number 149 is above 148"}},
        {fileWith("[Stone]\nType : start\n"), {line1, "expected a section header", "[Stone]"}},
        {fileWith("Name : x\n"), {line1, "expected a section header"}},
        {fileWith("[1234]\nType : start\n"), {"expected a section header"}},
        {fileWith("[x]\nType : start\n"), {"expected a section header"}},
        {fileWith("[5]\nType : ghost\n\n"), {lineOf(2), "expected a section header"}}, // blank line
        {fileWith("[3]\nType : earth\nName : E\nAni_Steps : 1\nAni_Speed : 5\nAni_Pic (1) : e\n"
                  "Picleft 1 : a\nPicleft 2 : a\nPicleft 3 : a\nPicright 1 : a\nPicright 2 : a\n"
                  "Picright 3 : a\nPicup 1 : a\nPicup 2 : a\nPicup 3 : a\nPicdown 1 : a\nPicdown 2 : a\n"
                  "Picdown 3 : a\nOn Dig : dust;dig;\n"),
         {lineOf(18), "On Dig", "variant count (third field) is missing"}},
        {fileWith("[9]\nType : growwall\nName : G\nAni_Var : 1\nAni_Steps : 1\nAni_Speed : 5\n"
                  "Ani_Pic1 (1) : g\nDeath on Contact : no\nExplosive : no\nDestroyable Exp1 : no\n"
                  "Destroyable Exp2 : no\nDestroyable Exp3 : no\nOn Grow : a;b;many;\n"),
         {"On Grow", "variant count 'many' is not a whole number"}},
    };
    // A case passes when the error text holds every fragment. If the parser accepts the text, the
    // failure message shows the last fragment so the case can be found.
    for (const auto& c : cases) {
        try {
            parseObjectFile("main.cfg", c.text);
            ADD_FAILURE() << "accepted: " << c.fragments.back();
        } catch (const FileError& e) {
            for (const auto& fragment : c.fragments)
                EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos)
                    << e.what() << " lacks " << fragment;
        }
    }
}
