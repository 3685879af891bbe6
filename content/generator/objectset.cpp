/*
 * Builds a world's standard object table and its effect table from the art and sound catalogues
 * and a world profile. standardObjects fills a fresh WorldObjects in a fixed order: first the
 * world-wide sections (explosions, HUD, background, player), then the objects group by group, each
 * slot reset to a default ObjectDef before its fields are set. The helpers turn catalogue
 * animations into picture rows whose first frame sits at index 1, and sound families into event
 * slots. Objects refer to one another by their fixed numbers (transform, spawn, activate), so
 * those references depend on the header's numbering. standardEffects numbers its effects from 2,
 * after the blank entry.
 */
#include "content/generator/objectset.h"

#include "content/art/artcatalogue.h"
#include "content/generator/extraart.h"
#include "content/sound/soundcatalogue.h"

namespace content {

namespace {

using art::ArtRole;
using sound::SoundRole;
using worlddata::EventSlot;
using worlddata::ObjectDef;

// An event slot that plays the named effect with the role's sound family: the family's base name
// and its variant count, stored as an 8-bit number.
EventSlot event(const char* effectName, SoundRole role)
{
    const sound::SoundFamily& family = sound::soundFamily(role);
    return {effectName, std::string(family.base), static_cast<std::int8_t>(family.variants)};
}

// An event with the effect but the sound "nothing" as its one variant, used below for slime passed
// from underneath.
EventSlot silentEvent(const char* effectName) { return {effectName, "nothing", 1}; }

// The complete name of a one-sample family (start, finish, HUD and explosion sounds).
std::string fullName(SoundRole role) { return sound::soundName(sound::soundFamily(role)); }

// Puts an animation of the catalogue into variant 1 of an object's pictures.
void setAnimation(ObjectDef& o, ArtRole role)
{
    // Only variant 1 is filled, and frames start at index 1: a four-frame animation fills
    // aniPic[1][1..4] and sets aniSteps to 4.
    const art::ArtAnimation& a = art::artAnimation(role);
    o.aniVar = 1;
    o.aniSteps = static_cast<std::int8_t>(a.names.size());
    o.aniSpeed = a.speed;
    for (std::size_t s = 0; s < a.names.size(); ++s)
        o.aniPic[1][s + 1] = a.names[s];
}

// Same layout for the opened-state pictures (open exit, running transformer); aniVar is left as
// setAnimation set it, and the speed is narrowed to 8 bits here.
void setOpenAnimation(ObjectDef& o, ArtRole role)
{
    const art::ArtAnimation& a = art::artAnimation(role);
    o.openAniSteps = static_cast<std::int8_t>(a.names.size());
    o.openAniSpeed = static_cast<std::int8_t>(a.speed);
    for (std::size_t s = 0; s < a.names.size(); ++s)
        o.openAniPic[1][s + 1] = a.names[s];
}

// Like setAnimation, but with names and speed given by the caller, for the bomb and key pictures
// that come from extraart rather than the catalogue.
void setPictures(ObjectDef& o, const std::vector<std::string>& names, int speed)
{
    o.aniVar = 1;
    o.aniSteps = static_cast<std::int8_t>(names.size());
    o.aniSpeed = speed;
    for (std::size_t s = 0; s < names.size(); ++s)
        o.aniPic[1][s + 1] = names[s];
}

void destroyable(ObjectDef& o, bool byAll)
{
    // One flag for all three explosion types; every call in this file passes true.
    o.destroyableExp1 = o.destroyableExp2 = o.destroyableExp3 = byAll;
}

// Resets the slot to a default ObjectDef so nothing from earlier content survives, marks it
// existing and hands back the slot for the caller to fill. Start and exit are set up without it
// because their type and name are fixed rather than taken from the profile.
ObjectDef& define(worlddata::WorldObjects& w, int number, const std::string& type, const std::string& name)
{
    ObjectDef& o = w.objects[number];
    o = ObjectDef{};
    o.exists = true;
    o.type = type;
    o.name = name;
    return o;
}

void worldSections(worlddata::WorldObjects& w)
{
    // Explosion types 1 to 3 each take six pictures, so each catalogue explosion animation must
    // hold at least six names; names[0..5] land at pictures[type][1..6].
    for (int type = 1; type <= 3; ++type) {
        const art::ArtAnimation& a = art::artAnimation(ArtRole::Explosion, type);
        for (int s = 1; s <= 6; ++s)
            w.explosion.pictures[type][s] = a.names[s - 1];
    }
    // Explosion sounds are indexed by explosion type, 1 to 3.
    w.explosion.sounds[1] = fullName(SoundRole::Explosion1);
    w.explosion.sounds[2] = fullName(SoundRole::Explosion2);
    w.explosion.sounds[3] = fullName(SoundRole::Explosion3);

    worlddata::hud& h = w.hudSection;
    h.liveUp = fullName(SoundRole::ExtraLife);
    h.enoughDiamondsSound = fullName(SoundRole::EnoughGems);
    h.timeup = fullName(SoundRole::TimeUp);
    h.diamonds = art::artAnimation(ArtRole::HudDiamonds).names[0];
    h.lives = art::artAnimation(ArtRole::HudLives).names[0];
    h.time = art::artAnimation(ArtRole::HudTime).names[0];
    h.cave = art::artAnimation(ArtRole::HudCave).names[0];
    // Digits 0 to 9 fill numbers[0..9] and the separator takes slot 10.
    for (int d = 0; d <= 9; ++d)
        h.numbers[d] = art::artAnimation(ArtRole::HudDigit, d).names[0];
    h.numbers[10] = art::artAnimation(ArtRole::HudSeparator).names[0];
    // Countdown sounds for the last nine time units, indexed 1 to 9.
    for (int i = 1; i <= 9; ++i)
        h.timeSounds[i] = sound::countdownSoundName(i);

    const art::ArtAnimation& bg = art::artAnimation(ArtRole::Background);
    w.background.aniSteps = static_cast<std::int32_t>(bg.names.size());
    w.background.aniSpeed = bg.speed;
    for (std::size_t i = 0; i < bg.names.size(); ++i)
        w.background.pictures[i + 1] = bg.names[i];

    // Player rows are stored from index 0 (row - 1) while their frames start at index 1.
    for (int row = 1; row <= art::kPlayerRows; ++row) {
        const art::ArtAnimation& a = art::artAnimation(ArtRole::Player, row);
        for (std::size_t s = 0; s < a.names.size(); ++s)
            w.player.pictures[row - 1][s + 1] = a.names[s];
    }
    w.player.onWalk = event("nothing", SoundRole::Walk);
    w.player.onPush = event("nothing", SoundRole::Push);
}

void terrain(worlddata::WorldObjects& w, const WorldProfile& p)
{
    // Start and exit keep the fixed type and name whatever the profile says.
    ObjectDef& start = w.objects[kStart];
    start = ObjectDef{};
    start.exists = true;
    start.type = "start";
    start.name = "Start";
    setAnimation(start, ArtRole::Start);
    // fullName already gives the complete sample name, so the variant count is 1.
    start.onStart = {effect::sparkle, fullName(SoundRole::Start), 1};

    ObjectDef& exit = w.objects[kExit];
    exit = ObjectDef{};
    exit.exists = true;
    exit.type = "finish";
    exit.name = "Exit";
    setAnimation(exit, ArtRole::ExitClosed);
    setOpenAnimation(exit, ArtRole::ExitOpen);
    exit.onFinish = {effect::sparkle, fullName(SoundRole::Finish), 1};

    ObjectDef& earth = define(w, kEarth, "earth", p.names.earth);
    setAnimation(earth, ArtRole::Earth);
    // The two arrays run in parallel: dig direction d takes frames 1 to 3 of its animation into
    // the matching picture row, so each dig animation needs at least three names.
    const ArtRole digRoles[4] = {ArtRole::EarthDigLeft, ArtRole::EarthDigRight, ArtRole::EarthDigUp, ArtRole::EarthDigDown};
    worlddata::PictureRow* rows[4] = {&earth.picleft, &earth.picright, &earth.picup, &earth.picdown};
    for (int d = 0; d < 4; ++d) {
        const art::ArtAnimation& a = art::artAnimation(digRoles[d]);
        for (int i = 1; i <= 3; ++i)
            (*rows[d])[i] = a.names[i - 1];
    }
    earth.onDig = event(effect::dust, SoundRole::Dig);
    destroyable(earth, true);

    ObjectDef& wall = define(w, kWall, "block", p.names.wall);
    setAnimation(wall, ArtRole::Wall);
    // The wall is round like boulders and gems, so falling things can slide off it sideways; steel
    // and border are edged.
    wall.sideFall = true;
    wall.fallType = "round";
    destroyable(wall, true);
    wall.radius = 0;

    ObjectDef& steel = define(w, kSteel, "block", p.names.steel);
    setAnimation(steel, ArtRole::Steel);
    steel.fallType = "edge";
    steel.radius = 0;

    ObjectDef& border = define(w, kBorder, "block", p.names.border);
    setAnimation(border, ArtRole::Border);
    // Only this object carries the border flag.
    border.border = true;
    border.fallType = "edge";
    border.radius = 0;
}

void fallingThings(worlddata::WorldObjects& w, const WorldProfile& p)
{
    ObjectDef& boulder = define(w, kBoulder, "block", p.names.boulder);
    setAnimation(boulder, ArtRole::Boulder);
    boulder.canFall = boulder.sideFall = true;
    boulder.fallType = "round";
    boulder.pushable = true;
    // Heaviness comes from the profile's tuning, narrowed to 8 bits.
    boulder.heavyness = static_cast<std::int8_t>(p.tuning.boulderHeavyness);
    boulder.deathOnHeadbut = true;
    // Boulder and gem name each other as their transform.
    boulder.transform = kGem;
    destroyable(boulder, true);
    boulder.radius = 0;
    boulder.onFallhit = event(effect::dust, SoundRole::BoulderLand);
    boulder.onPush = event("nothing", SoundRole::BoulderRoll);

    ObjectDef& gem = define(w, kGem, "pickup", p.names.gem);
    setAnimation(gem, ArtRole::Gem);
    gem.canFall = gem.sideFall = true;
    gem.fallType = "round";
    gem.deathOnHeadbut = true;
    gem.transform = kBoulder;
    destroyable(gem, true);
    gem.radius = 0;
    gem.onFallhit = event("nothing", SoundRole::GemLand);
    gem.onCollect = event(effect::sparkle, SoundRole::Collect);
    // A gem adds one diamond and scores 10 or 25, depending on which score value the game uses.
    gem.upDiamonds = 1;
    gem.upScore1 = 10;
    gem.upScore2 = 25;

    ObjectDef& bomb = define(w, kBomb, "block", p.names.bomb);
    setPictures(bomb, bombPictureNames(), 4);
    bomb.canFall = bomb.sideFall = true;
    bomb.fallType = "round";
    bomb.pushable = true;
    bomb.heavyness = 1;
    bomb.deathOnHeadbut = true;
    // The bomb bursts on landing with explosion type 1 and radius 2, leaves empty space (spawn 0
    // is kEmpty) and transforms into itself.
    bomb.onFall = true;
    bomb.explosionType = 1;
    bomb.radius = 2;
    bomb.spawn = 0;
    bomb.transform = kBomb;
    destroyable(bomb, true);
    bomb.onFallhit = event(effect::smoke, SoundRole::BoulderLand);
    bomb.onPush = event("nothing", SoundRole::BoulderRoll);
}

void creatures(worlddata::WorldObjects& w, const WorldProfile& p)
{
    // Both enemies transform into gems. Enemy A bursts with type 1 into empty space, while enemy B
    // bursts with type 3 and spawns gems.
    ObjectDef& a = define(w, kEnemyA, "enemy", p.names.enemyA);
    setAnimation(a, ArtRole::EnemyA);
    a.transform = kGem;
    destroyable(a, true);
    a.explosionType = 1;
    a.radius = 2;
    a.spawn = 0;
    a.movingType = p.tuning.enemyAMove;

    ObjectDef& b = define(w, kEnemyB, "enemy", p.names.enemyB);
    setAnimation(b, ArtRole::EnemyB);
    b.transform = kGem;
    destroyable(b, true);
    b.explosionType = 3;
    b.radius = 2;
    b.spawn = kGem;
    b.movingType = p.tuning.enemyBMove;

    ObjectDef& ally = define(w, kAlly, "ally", p.names.ally);
    setAnimation(ally, ArtRole::Ally);
    ally.explosionType = 1;
    // The ally's explosion reaches only one cell out, against two for enemies and bombs.
    ally.radius = 1;
    ally.spawn = 0;
    destroyable(ally, true);

    ObjectDef& amoeba = define(w, kAmoeba, "amoeba", p.names.amoeba);
    setAnimation(amoeba, ArtRole::Amoeba);
    amoeba.explosive = true; // enemies that touch it burst
    amoeba.growingRatio = p.tuning.amoebaRatio;
    amoeba.fullNumber = p.tuning.amoebaFullTime;
    // Shut in, the amoeba turns into gems. When its full time is up it turns into boulders.
    amoeba.closedSpawn = kGem;
    amoeba.openedSpawn = kBoulder;
    amoeba.onExist = event("nothing", SoundRole::AmoebaExist);
    amoeba.onGrow = event("nothing", SoundRole::AmoebaGrow);
    amoeba.onClosed = event(effect::sparkle, SoundRole::AmoebaClosed);
    amoeba.onOpened = event(effect::smoke, SoundRole::AmoebaOpened);
    destroyable(amoeba, true);
}

void machines(worlddata::WorldObjects& w, const WorldProfile& p)
{
    // Number, type and art of the three growing walls; names below must follow the same order, as
    // index i pairs both arrays.
    const std::pair<int, std::pair<const char*, ArtRole>> walls[] = {
        {kGrowWallH, {"growwall", ArtRole::GrowWallHorizontal}},
        {kGrowWallV, {"growwall_updown", ArtRole::GrowWallVertical}},
        {kGrowWallAll, {"growwall_all", ArtRole::GrowWallAll}},
    };
    const std::string* names[] = {&p.names.growWallH, &p.names.growWallV, &p.names.growWallAll};
    for (int i = 0; i < 3; ++i) {
        ObjectDef& g = define(w, walls[i].first, walls[i].second.first, *names[i]);
        setAnimation(g, walls[i].second.second);
        destroyable(g, true);
        g.onGrow = event(effect::dust, SoundRole::WallGrow);
    }

    ObjectDef& slime = define(w, kSlime, "slime", p.names.slime);
    setAnimation(slime, ArtRole::Slime);
    // Permeability comes from the profile's tuning, narrowed to 8 bits.
    slime.permanibility = static_cast<std::int8_t>(p.tuning.slimePermeability);
    destroyable(slime, true);
    slime.onThroughAbove = event(effect::splash, SoundRole::SlimeThrough);
    slime.onThroughUnder = silentEvent(effect::splash);

    ObjectDef& t = define(w, kTransformer, "transformer", p.names.transformer);
    setAnimation(t, ArtRole::TransformerOff);
    setOpenAnimation(t, ArtRole::TransformerOn);
    // The transformer is started by something falling onto it, not by a pickup.
    t.activeOnFall = true;
    t.activeOnPickup = false;
    t.transformDelay = p.tuning.transformDelay;
    t.onThroughAbove = event(effect::sparkle, SoundRole::TransformerThrough);
    t.onOn = event("nothing", SoundRole::TransformerOn);

    ObjectDef& r = define(w, kRespawner, "respawn", p.names.respawner);
    setAnimation(r, ArtRole::Respawner);
    // The respawner yields a gem; the key's activate field points at this object number.
    r.spawn = kGem;
    r.onSpawn = event(effect::sparkle, SoundRole::Spawn);

    // The type string is kept exactly as the world data expects it.
    ObjectDef& c = define(w, kConverter, "umwandler", p.names.converter);
    setAnimation(c, ArtRole::Converter);
    c.onSpawn = event(effect::sparkle, SoundRole::Spawn);
}

void pickups(worlddata::WorldObjects& w, const WorldProfile& p)
{
    // Settings shared by the three bonuses: pickup type, no diamonds, 50 for both scores and the
    // bonus sound; each then gets its own pictures and reward.
    auto bonus = [&](int number, const std::string& name) -> ObjectDef& {
        ObjectDef& o = define(w, number, "pickup", name);
        destroyable(o, true);
        o.radius = 0;
        o.upDiamonds = 0;
        o.upScore1 = o.upScore2 = 50;
        o.onCollect = event(effect::sparkle, SoundRole::Bonus);
        return o;
    };
    ObjectDef& life = bonus(kExtraLife, p.names.extraLife);
    setAnimation(life, ArtRole::ExtraLife);
    life.upLives = 1;

    ObjectDef& time = bonus(kExtraTime, p.names.extraTime);
    setAnimation(time, ArtRole::ExtraTime);
    // The time added comes from the profile's tuning.
    time.upTime = p.tuning.extraTime;

    ObjectDef& key = bonus(kKey, p.names.key);
    setPictures(key, keyPictureNames(), 3);
    key.activate = kRespawner;
}

} // namespace

// worldSections needs no profile. The groups after it each fill their own slots, and slots no
// group defines stay default.
std::unique_ptr<worlddata::WorldObjects> standardObjects(const WorldProfile& profile)
{
    auto w = std::make_unique<worlddata::WorldObjects>();
    worldSections(*w);
    terrain(*w, profile);
    fallingThings(*w, profile);
    creatures(*w, profile);
    machines(*w, profile);
    pickups(*w, profile);
    return w;
}

worlddata::EffectTable standardEffects()
{
    worlddata::EffectTable table; // entry 1 is "blank"
    const std::pair<const char*, ArtRole> effects[] = {
        {effect::dust, ArtRole::EffectDust},
        {effect::sparkle, ArtRole::EffectSparkle},
        {effect::splash, ArtRole::EffectSplash},
        {effect::smoke, ArtRole::EffectSmoke},
    };
    // Entry 1 is the blank, so the four effects take entries 2 to 5; after the loop number is 6
    // and count becomes 5.
    int number = 2;
    for (const auto& [name, role] : effects) {
        const art::ArtAnimation& a = art::artAnimation(role);
        worlddata::specialfx& fx = table.entries[number++];
        fx = worlddata::specialfx{};
        fx.exists = true;
        fx.name = name;
        // The middle is half the size by integer division: a 25 by 16 animation gives 12 and 8.
        fx.middleX = static_cast<std::int8_t>(a.width / 2);
        fx.middleY = static_cast<std::int8_t>(a.height / 2);
        fx.aniSteps = static_cast<std::int8_t>(a.names.size());
        fx.aniSpeed = static_cast<std::int8_t>(a.speed);
        for (std::size_t s = 0; s < a.names.size(); ++s)
            fx.aniPic[s + 1] = a.names[s];
    }
    table.count = number - 1;
    return table;
}

} // namespace content
