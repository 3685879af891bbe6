#pragma once
// Object definitions of a world ("main.cfg"): the element types a cave is made of, and the
// world-wide explosion, HUD, background and player sections.

#include <array>
#include <cstdint>
#include <string>

namespace worlddata {

constexpr int kMaxObjectNumber = 148;      // highest number a world file can define
constexpr int kFileObjectCount = 149;      // numbers 0..148
constexpr int kObjectEmpty = 0;
constexpr int kObjectStart = 1;
constexpr int kObjectFinish = 2;
constexpr int kFirstFreeObject = 3;
constexpr int kMaxAniSteps = 15;
constexpr int kMaxAniVariants = 10;        // rows of the picture table (the editor offers 1..9)
constexpr int kNone = 999;                 // "none" in several number fields

// One event hook: effect animation name, sound base name and number of sound variants.
struct EventSlot {
    std::string effect = "nothing";
    std::string sound = "nothing";
    std::int8_t variants = 1;
};

// Picture names indexed [variant 1..10][step 1..15]; index 0 is unused so the file's
// 1-based numbering reads directly.
using PictureTable = std::array<std::array<std::string, kMaxAniSteps + 1>, kMaxAniVariants + 1>;
using PictureRow = std::array<std::string, kMaxAniSteps + 1>;

PictureTable blankPictureTable();
PictureRow blankPictureRow();

struct ObjectDef {
    std::string name;
    std::string type = "block";
    bool exists = false;
    std::int32_t aniVar = 1;
    std::int32_t aniSpeed = 5;
    std::int8_t aniSteps = 1;
    PictureTable aniPic = blankPictureTable();
    std::int8_t openAniSteps = 1;
    std::int8_t openAniSpeed = 5;
    PictureTable openAniPic = blankPictureTable();
    PictureRow picleft = blankPictureRow();   // earth dig pictures, 1..3 used
    PictureRow picright = blankPictureRow();
    PictureRow picdown = blankPictureRow();
    PictureRow picup = blankPictureRow();
    EventSlot onDig, onFallhit, onPush, onCollect, onSpawn, onExist, onGrow, onClosed, onOpened,
        onThroughAbove;
    EventSlot onThroughUnder, onStart, onFinish; // their variant counts are not stored
    EventSlot onOn;
    bool canFall = false;
    bool sideFall = false;
    std::string fallType = "round";
    bool pushable = false;
    bool deathOnContact = false;
    bool deathOnHeadbut = false;
    std::int8_t heavyness = 3;
    bool destroyableExp1 = false;
    bool destroyableExp2 = false;
    bool destroyableExp3 = false;
    bool explosive = false;
    bool onFall = false;
    std::int8_t radius = 2;
    std::int8_t explosionType = 1;
    std::int8_t spawn = 0;           // an object number stored in 8 bits; see spawnObject()
    std::int32_t upDiamonds = 1;
    std::int32_t upLives = 0;
    std::int32_t upTime = 0;
    std::int32_t upScore1 = 10;
    std::int32_t upScore2 = 25;
    std::int32_t activate = kNone;
    std::string movingType = "left";
    std::int32_t growingRatio = 320;
    std::int32_t fullNumber = 120;
    std::int32_t openedSpawn = 0;
    std::int32_t closedSpawn = 0;
    std::int32_t transform = 0;
    bool activeOnFall = true;
    bool activeOnPickup = false;
    std::int32_t transformDelay = 20;
    std::int8_t permanibility = 6;
    bool border = false;

    // `spawn` read back as the object number it names (0..255).
    int spawnObject() const { return static_cast<std::uint8_t>(spawn); }
};

// Three explosion animations of six steps and their sounds.
struct ExplosionTable {
    std::array<std::array<std::string, 7>, 4> pictures; // [type 1..3][step 1..6]
    std::array<std::string, 4> sounds;                   // [type 1..3]
    ExplosionTable();
};

struct hud {
    std::string liveUp = "nothing";
    std::string enoughDiamondsSound = "nothing";
    std::string diamonds = "blank";
    std::string lives = "blank";
    std::string time = "blank";
    std::string cave = "blank";
    std::string timeup = "nothing";
    std::array<std::string, 11> numbers;   // digits 0..9, then the separator sign
    std::array<std::string, 10> timeSounds; // [1..9]
    hud();
};

struct backgrund {
    std::int32_t aniSteps = 1;
    std::int32_t aniSpeed = 5;
    std::array<std::string, 11> pictures; // [1..10]
    backgrund();
};

constexpr int kPlayerAnimations = 15;
// Steps per player animation, in row order: run L/R/U/D, stand L/R/U/D, bored, dig L/R/U/D,
// push L/R.
constexpr std::array<int, kPlayerAnimations> kPlayerAnimationLength = {8, 8, 8, 8, 3, 3, 3, 3, 8,
                                                                       4, 4, 4, 4, 6, 6};
struct spieler {
    std::array<PictureRow, kPlayerAnimations> pictures; // [row 0..14][step 1..15]
    EventSlot onWalk;
    EventSlot onPush;
    spieler();
};

// Everything "main.cfg" holds. About 2 MB: keep it in a long-lived or heap-allocated place,
// never several copies on one stack.
struct WorldObjects {
    ExplosionTable explosion;
    hud hudSection;
    backgrund background;
    spieler player;
    std::array<ObjectDef, kFileObjectCount> objects; // 0..148

    WorldObjects(); // the defaults a load starts from
};

// Type texts, lower case as stored after reading.
namespace type {
inline constexpr const char* empty = "empty";
inline constexpr const char* start = "start";
inline constexpr const char* finish = "finish";
inline constexpr const char* earth = "earth";
inline constexpr const char* block = "block";
inline constexpr const char* pickup = "pickup";
inline constexpr const char* enemy = "enemy";
inline constexpr const char* amoeba = "amoeba";
inline constexpr const char* ally = "ally";
inline constexpr const char* growwall = "growwall";
inline constexpr const char* growwallUpDown = "growwall_updown";
inline constexpr const char* growwallAll = "growwall_all";
inline constexpr const char* slime = "slime";
inline constexpr const char* transformer = "transformer";
inline constexpr const char* respawn = "respawn";
inline constexpr const char* umwandler = "umwandler";
inline constexpr const char* player = "player";
} // namespace type

} // namespace worlddata
