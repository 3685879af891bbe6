/*
 * Defines each world's look as a builder that fills a default WorldTheme field by field and
 * returns it by value. A theme holds a name, a seed, one motif per kind of piece, the two enemy
 * looks and the whole palette. Each of the eleven builders sets every field, so the struct's
 * defaults never reach a returned theme. mainWorldThemes gathers ten of them into a vector built
 * once on first call. bonusWorldTheme keeps the eleventh the same way.
 */
#include "content/art/worldtheme.h"

namespace art {

namespace {

// Its Riveted steel recurs in SubDives, AllYourSpaceBase and MasterCaves. MasterCaves also repeats
// this world's Bug and Butterfly enemy pair, with other colours.
WorldTheme classicWorld()
{
    WorldTheme t;
    t.name = "Classic-World";
    // The eleven builders use eleven different seed values, so no two looks share one.
    t.seed = 101;
    // The earth, wall, boulder, gem and background motifs are each used by exactly one of the
    // eleven builders. Only the steel and creature motifs repeat between worlds.
    t.earth = EarthMotif::Soil;
    t.wall = WallMotif::Brick;
    t.steel = SteelMotif::Riveted;
    t.boulder = BoulderMotif::Rock;
    t.gem = GemMotif::Brilliant;
    t.background = BackgroundMotif::Cavern;
    // A CreatureLook is brace-initialised in declaration order: motif, then body colour, then
    // accent colour. In each of the eleven builders, enemy A and enemy B use different motifs.
    t.enemyA = {CreatureMotif::Bug, rgb(0xF98029), rgb(0xFFE040)};
    t.enemyB = {CreatureMotif::Butterfly, rgb(0x9674FF), rgb(0xF0A8FF)};
    // The outline is the colour withOutline draws around cell pictures, and it is also the colour
    // passed to keyedPicture with them.
    t.outline = rgb(0x1A1008);
    // The comma operator chains these assignments, which run left to right just as separate
    // statements would. The same pattern groups related colours in every builder.
    t.earthBase = rgb(0x8F5E35), t.earthDark = rgb(0x5F3A1B), t.earthLight = rgb(0xB67F48), t.earthSpeck = rgb(0xDAAC6E);
    t.wallBase = rgb(0xD46143), t.wallMortar = rgb(0x665348);
    t.steelBase = rgb(0x8A94A0), t.borderBase = rgb(0x5D6670), t.exitFrame = rgb(0xCCD9E8);
    t.boulderBase = rgb(0x9C978F);
    t.gemBase = rgb(0x54B4FF);
    t.allyBody = rgb(0x6CC04A);
    t.amoebaBase = rgb(0x58C030);
    t.slimeBase = rgb(0x7AD04A);
    t.playerHelmet = rgb(0xEFBF20), t.playerSuit = rgb(0x3070C8), t.playerTrim = rgb(0x8A4A20), t.playerBoots = rgb(0x4A2A14);
    t.accent = rgb(0x70E0FF);
    t.fireCore = rgb(0xFFF0A0), t.fireOuter = rgb(0xE04010);
    t.bgDeep = rgb(0x120C08), t.bgDetail = rgb(0x2A1E14);
    t.hudText = rgb(0xFFE9A0);
    t.skyTop = rgb(0x1A2A4A), t.skyBottom = rgb(0x4A3020);
    t.caption = rgb(0xFFE080);
    return t;
}

// Glacier steel is shared with Volcano-Grounds, and the Bat, as enemy B, with Scary-Undergrounds.
// No other world uses the Snowflake enemy.
WorldTheme frozenTimes()
{
    WorldTheme t;
    t.name = "Frozen-Times";
    t.seed = 202;
    t.earth = EarthMotif::Snow;
    t.wall = WallMotif::IceBlock;
    t.steel = SteelMotif::Glacier;
    t.boulder = BoulderMotif::FrostRock;
    t.gem = GemMotif::Crystal;
    t.background = BackgroundMotif::Frost;
    t.enemyA = {CreatureMotif::Snowflake, rgb(0x7CB4E4), rgb(0x4A8CFF)};
    t.enemyB = {CreatureMotif::Bat, rgb(0x96BEF4), rgb(0xC0E8FF)};
    t.outline = rgb(0x0C1626);
    t.earthBase = rgb(0xC4D6EC), t.earthDark = rgb(0x8EA6C8), t.earthLight = rgb(0xF4F8FF), t.earthSpeck = rgb(0x7C9CC8);
    t.wallBase = rgb(0x7AB1CC), t.wallMortar = rgb(0x3F6A8F);
    t.steelBase = rgb(0x5A7FB0), t.borderBase = rgb(0x3D5A80), t.exitFrame = rgb(0x78A0D8);
    t.boulderBase = rgb(0x7080A0);
    t.gemBase = rgb(0x70D8FF);
    t.allyBody = rgb(0xFFB347);
    t.amoebaBase = rgb(0x70C8E0);
    t.slimeBase = rgb(0xA0E8FF);
    t.playerHelmet = rgb(0x3A78D0), t.playerSuit = rgb(0xD0403A), t.playerTrim = rgb(0xF4F0E8), t.playerBoots = rgb(0x3A2A20);
    t.accent = rgb(0xBFF8FF);
    t.fireCore = rgb(0xFFFFFF), t.fireOuter = rgb(0x60B0FF);
    t.bgDeep = rgb(0x0A1424), t.bgDetail = rgb(0x1A2C48);
    t.hudText = rgb(0xE0F6FF);
    t.skyTop = rgb(0x0A1A3A), t.skyBottom = rgb(0x6090C0);
    t.caption = rgb(0xC8F0FF);
    return t;
}

// Every motif here belongs to this world alone. Shell is the only steel motif that a single world
// uses, and the Microbe and Virus enemies appear nowhere else.
WorldTheme microCosmos()
{
    WorldTheme t;
    t.name = "Micro-Cosmos";
    t.seed = 303;
    t.earth = EarthMotif::Tissue;
    t.wall = WallMotif::Membrane;
    t.steel = SteelMotif::Shell;
    t.boulder = BoulderMotif::Pod;
    t.gem = GemMotif::Nucleus;
    t.background = BackgroundMotif::Cells;
    t.enemyA = {CreatureMotif::Microbe, rgb(0xD85C8B), rgb(0xFFD0E0)};
    t.enemyB = {CreatureMotif::Virus, rgb(0x7843BB), rgb(0xFFE060)};
    t.outline = rgb(0x08160E);
    t.earthBase = rgb(0xA36071), t.earthDark = rgb(0x71394A), t.earthLight = rgb(0xD290A1), t.earthSpeck = rgb(0xF4BACA);
    t.wallBase = rgb(0x5AA070), t.wallMortar = rgb(0x1E4A2C);
    t.steelBase = rgb(0xC8C090), t.borderBase = rgb(0x8A8060), t.exitFrame = rgb(0xFCF3BA);
    t.boulderBase = rgb(0x9C8842);
    t.gemBase = rgb(0x78FFAE);
    t.allyBody = rgb(0x60D0FF);
    t.amoebaBase = rgb(0x40D040);
    t.slimeBase = rgb(0x90FF50);
    t.playerHelmet = rgb(0xB0B0B0), t.playerSuit = rgb(0x147068), t.playerTrim = rgb(0xC0A030), t.playerBoots = rgb(0x305060);
    t.accent = rgb(0xA0FF60);
    t.fireCore = rgb(0xFFFFA0), t.fireOuter = rgb(0x60D020);
    t.bgDeep = rgb(0x061A10), t.bgDetail = rgb(0x0F3020);
    t.hudText = rgb(0xD0FFD0);
    t.skyTop = rgb(0x08301A), t.skyBottom = rgb(0x2A6A3A);
    t.caption = rgb(0xB0FFB0);
    return t;
}

// Shares Riveted steel with three other worlds and the Jelly enemy with the bonus look. There the
// jelly is enemy A rather than enemy B.
WorldTheme subDives()
{
    WorldTheme t;
    t.name = "SubDives";
    t.seed = 404;
    t.earth = EarthMotif::Sand;
    t.wall = WallMotif::Coral;
    t.steel = SteelMotif::Riveted;
    t.boulder = BoulderMotif::Barnacle;
    t.gem = GemMotif::Pearl;
    t.background = BackgroundMotif::Deep;
    t.enemyA = {CreatureMotif::Fish, rgb(0xF0C020), rgb(0x3080E0)};
    t.enemyB = {CreatureMotif::Jelly, rgb(0x8060B8), rgb(0xFFD0F0)};
    t.outline = rgb(0x061420);
    t.earthBase = rgb(0xD8B878), t.earthDark = rgb(0xA88848), t.earthLight = rgb(0xF0DCA0), t.earthSpeck = rgb(0xFFF0D0);
    t.wallBase = rgb(0xE07050), t.wallMortar = rgb(0x6A2A30);
    t.steelBase = rgb(0x5A8A90), t.borderBase = rgb(0x2A5A60), t.exitFrame = rgb(0x83BEC5);
    t.boulderBase = rgb(0x627279);
    t.gemBase = rgb(0xF4ECF0);
    t.allyBody = rgb(0xFFA030);
    t.amoebaBase = rgb(0x40B0A0);
    t.slimeBase = rgb(0x60D0E0);
    t.playerHelmet = rgb(0xAC8435), t.playerSuit = rgb(0xBF6328), t.playerTrim = rgb(0x353B42), t.playerBoots = rgb(0x2A2A30);
    t.accent = rgb(0x80FFE8);
    t.fireCore = rgb(0xFFF8D0), t.fireOuter = rgb(0x3090D0);
    t.bgDeep = rgb(0x041828), t.bgDetail = rgb(0x0A3048);
    t.hudText = rgb(0xE0FFF8);
    t.skyTop = rgb(0x0A4A6A), t.skyBottom = rgb(0x02121E);
    t.caption = rgb(0x9FF0FF);
    return t;
}

// The Skull motif appears twice: BoulderMotif::Skull for the rock and CreatureMotif::Skull for
// enemy A. These are values of separate enums and are chosen independently. Runestone steel is
// shared with Scary-Undergrounds, and the Spider enemy with Volcano-Grounds.
WorldTheme doomedChambers()
{
    WorldTheme t;
    t.name = "Doomed-Chambers";
    t.seed = 505;
    t.earth = EarthMotif::Rubble;
    t.wall = WallMotif::Masonry;
    t.steel = SteelMotif::Runestone;
    t.boulder = BoulderMotif::Skull;
    t.gem = GemMotif::StepCut;
    t.background = BackgroundMotif::Chambers;
    t.enemyA = {CreatureMotif::Skull, rgb(0xEFE7CE), rgb(0xFF4020)};
    t.enemyB = {CreatureMotif::Spider, rgb(0xFFB878), rgb(0xFF3030)};
    t.outline = rgb(0x0C0606);
    t.earthBase = rgb(0x615653), t.earthDark = rgb(0x393230), t.earthLight = rgb(0x847770), t.earthSpeck = rgb(0xA49280);
    t.wallBase = rgb(0xA89684), t.wallMortar = rgb(0x3A2E28);
    t.steelBase = rgb(0x3E3E4A), t.borderBase = rgb(0x28222A), t.exitFrame = rgb(0xBBBBCD);
    t.boulderBase = rgb(0xFAF2E0);
    t.gemBase = rgb(0xEC2535);
    t.allyBody = rgb(0xFFB040);
    t.amoebaBase = rgb(0x7A8A30);
    t.slimeBase = rgb(0xC0A030);
    t.playerHelmet = rgb(0xB79132), t.playerSuit = rgb(0x24726B), t.playerTrim = rgb(0xBDA465), t.playerBoots = rgb(0x2A1A10);
    t.accent = rgb(0xFF9030);
    t.fireCore = rgb(0xFFE080), t.fireOuter = rgb(0xD03010);
    t.bgDeep = rgb(0x0E0808), t.bgDetail = rgb(0x241414);
    t.hudText = rgb(0xFFD090);
    t.skyTop = rgb(0x1A0A08), t.skyBottom = rgb(0x3A1A10);
    t.caption = rgb(0xFFB060);
    return t;
}

// Tread steel is shared with the bonus look, and the Bug enemy with Classic-World and MasterCaves,
// here as enemy B.
WorldTheme techWorld()
{
    WorldTheme t;
    t.name = "Tech-World";
    t.seed = 606;
    t.earth = EarthMotif::Circuit;
    t.wall = WallMotif::Crate;
    t.steel = SteelMotif::Tread;
    t.boulder = BoulderMotif::MetalBall;
    t.gem = GemMotif::Chip;
    t.background = BackgroundMotif::Grid;
    t.enemyA = {CreatureMotif::Drone, rgb(0xD0D8E8), rgb(0xFF3030)};
    t.enemyB = {CreatureMotif::Bug, rgb(0x90A8C0), rgb(0x40FF80)};
    t.outline = rgb(0x060A10);
    t.earthBase = rgb(0x21743F), t.earthDark = rgb(0x114026), t.earthLight = rgb(0x3EA260), t.earthSpeck = rgb(0xD0B050);
    t.wallBase = rgb(0xA07840), t.wallMortar = rgb(0x4A3418);
    t.steelBase = rgb(0x8A96A8), t.borderBase = rgb(0xD0A020), t.exitFrame = rgb(0xD4E0F0);
    t.boulderBase = rgb(0xB0B8C8);
    t.gemBase = rgb(0x50F0FF);
    t.allyBody = rgb(0x40A0FF);
    t.amoebaBase = rgb(0x50E0C0);
    t.slimeBase = rgb(0x80FFD0);
    // playerTrim and playerBoots hold the same value here, as do hudText and caption below. They
    // are separate fields, so changing one leaves the other as it is.
    t.playerHelmet = rgb(0xE0E0E0), t.playerSuit = rgb(0xD86010), t.playerTrim = rgb(0x303840), t.playerBoots = rgb(0x303840);
    t.accent = rgb(0x40E0FF);
    t.fireCore = rgb(0xFFFFFF), t.fireOuter = rgb(0x20A0FF);
    t.bgDeep = rgb(0x060C14), t.bgDetail = rgb(0x0C2030);
    t.hudText = rgb(0x80F0FF);
    t.skyTop = rgb(0x06101E), t.skyBottom = rgb(0x10304A);
    t.caption = rgb(0x80F0FF);
    return t;
}

// Runestone steel and the Bat enemy are shared with other worlds; the bat is enemy B here, as in
// Frozen-Times.
WorldTheme scaryUndergrounds()
{
    WorldTheme t;
    t.name = "Scary-Undergrounds";
    t.seed = 707;
    t.earth = EarthMotif::GraveDirt;
    t.wall = WallMotif::MossyStone;
    t.steel = SteelMotif::Runestone;
    t.boulder = BoulderMotif::Pumpkin;
    t.gem = GemMotif::Orb;
    t.background = BackgroundMotif::Mist;
    t.enemyA = {CreatureMotif::Ghost, rgb(0xB0B0C0), rgb(0x7050C0)};
    t.enemyB = {CreatureMotif::Bat, rgb(0xF4FFF6), rgb(0xFF60A0)};
    t.outline = rgb(0x0A0610);
    t.earthBase = rgb(0x3C3242), t.earthDark = rgb(0x201924), t.earthLight = rgb(0x574A5C), t.earthSpeck = rgb(0x7E7084);
    t.wallBase = rgb(0x828292), t.wallMortar = rgb(0x34323E);
    t.steelBase = rgb(0x383448), t.borderBase = rgb(0x1E1A26), t.exitFrame = rgb(0xC4BEDE);
    t.boulderBase = rgb(0xFFC050);
    t.gemBase = rgb(0xA060FF);
    t.allyBody = rgb(0xF0F0D0);
    t.amoebaBase = rgb(0x7040A0);
    t.slimeBase = rgb(0x9060D0);
    t.playerHelmet = rgb(0x342A48), t.playerSuit = rgb(0x5C4E36), t.playerTrim = rgb(0xC0A060), t.playerBoots = rgb(0x201810);
    t.accent = rgb(0xB080FF);
    t.fireCore = rgb(0xF0E0FF), t.fireOuter = rgb(0x8040E0);
    t.bgDeep = rgb(0x0A0612), t.bgDetail = rgb(0x20142E);
    t.hudText = rgb(0xE0D0FF);
    t.skyTop = rgb(0x120A20), t.skyBottom = rgb(0x3A2050);
    t.caption = rgb(0xD8C0FF);
    return t;
}

// Riveted steel as in three other worlds. The Alien is enemy B here and also in the bonus look;
// the Saucer enemy is this world's own.
WorldTheme allYourSpaceBase()
{
    WorldTheme t;
    t.name = "AllYourSpaceBase";
    t.seed = 808;
    t.earth = EarthMotif::Regolith;
    t.wall = WallMotif::HullPlate;
    t.steel = SteelMotif::Riveted;
    t.boulder = BoulderMotif::Asteroid;
    t.gem = GemMotif::Shard;
    t.background = BackgroundMotif::Stars;
    t.enemyA = {CreatureMotif::Saucer, rgb(0xD0D8E8), rgb(0x60FF80)};
    t.enemyB = {CreatureMotif::Alien, rgb(0x78E048), rgb(0x2A2A40)};
    t.outline = rgb(0x04060C);
    t.earthBase = rgb(0x706B60), t.earthDark = rgb(0x444039), t.earthLight = rgb(0x938E7F), t.earthSpeck = rgb(0xB8B1A2);
    t.wallBase = rgb(0x708192), t.wallMortar = rgb(0x2A3347);
    t.steelBase = rgb(0x4A5670), t.borderBase = rgb(0x2A3248), t.exitFrame = rgb(0x525F7A);
    t.boulderBase = rgb(0x78726D);
    t.gemBase = rgb(0x40FFB0);
    t.allyBody = rgb(0x70D0FF);
    t.amoebaBase = rgb(0x9050D0);
    t.slimeBase = rgb(0x60FFA0);
    t.playerHelmet = rgb(0x8C98A8), t.playerSuit = rgb(0x8C3E10), t.playerTrim = rgb(0xD8DCE8), t.playerBoots = rgb(0x383D46);
    t.accent = rgb(0x60FFD0);
    t.fireCore = rgb(0xFFFFFF), t.fireOuter = rgb(0xFF6030);
    t.bgDeep = rgb(0x02030A), t.bgDetail = rgb(0x1A2040);
    t.hudText = rgb(0xB0FFE0);
    t.skyTop = rgb(0x02040C), t.skyBottom = rgb(0x1A1040);
    t.caption = rgb(0xA0FFE0);
    return t;
}

// Reuses Glacier steel from Frozen-Times and, as enemy B, the Spider of Doomed-Chambers. The Flame
// enemy is used by no other world.
WorldTheme volcanoGrounds()
{
    WorldTheme t;
    t.name = "Volcano-Grounds";
    t.seed = 909;
    t.earth = EarthMotif::Ash;
    t.wall = WallMotif::Basalt;
    t.steel = SteelMotif::Glacier;
    t.boulder = BoulderMotif::LavaRock;
    t.gem = GemMotif::FlameGem;
    t.background = BackgroundMotif::Embers;
    t.enemyA = {CreatureMotif::Flame, rgb(0xFD6F10), rgb(0xFFE060)};
    t.enemyB = {CreatureMotif::Spider, rgb(0xFFB078), rgb(0xFFC020)};
    t.outline = rgb(0x0A0402);
    t.earthBase = rgb(0x766054), t.earthDark = rgb(0x4E3E37), t.earthLight = rgb(0x9D8272), t.earthSpeck = rgb(0xFF9D30);
    t.wallBase = rgb(0x858A97), t.wallMortar = rgb(0x211D1D);
    t.steelBase = rgb(0x302838), t.borderBase = rgb(0x1A1418), t.exitFrame = rgb(0xBBAFC7);
    t.boulderBase = rgb(0x5A4844);
    t.gemBase = rgb(0xFFA334);
    t.allyBody = rgb(0xFFE060);
    t.amoebaBase = rgb(0xFF5010);
    t.slimeBase = rgb(0xFFA020);
    t.playerHelmet = rgb(0xC09828), t.playerSuit = rgb(0x224884), t.playerTrim = rgb(0xC8C8D0), t.playerBoots = rgb(0x2A2020);
    t.accent = rgb(0xFFB030);
    t.fireCore = rgb(0xFFF0A0), t.fireOuter = rgb(0xFF3000);
    t.bgDeep = rgb(0x100404), t.bgDetail = rgb(0x3A0A04);
    t.hudText = rgb(0xFFD080);
    t.skyTop = rgb(0x200404), t.skyBottom = rgb(0x801A04);
    t.caption = rgb(0xFFC060);
    return t;
}

// Repeats Classic-World's Riveted steel and its Bug and Butterfly enemy pair, with different
// colours.
WorldTheme masterCaves()
{
    WorldTheme t;
    t.name = "MasterCaves";
    t.seed = 1010;
    t.earth = EarthMotif::Sandstone;
    t.wall = WallMotif::Marble;
    t.steel = SteelMotif::Riveted;
    t.boulder = BoulderMotif::MarbleBall;
    t.gem = GemMotif::Trillion;
    t.background = BackgroundMotif::Columns;
    t.enemyA = {CreatureMotif::Bug, rgb(0xE0B020), rgb(0x40A0FF)};
    t.enemyB = {CreatureMotif::Butterfly, rgb(0xE8E8F0), rgb(0x50A0FF)};
    t.outline = rgb(0x141008);
    t.earthBase = rgb(0x907655), t.earthDark = rgb(0x634F36), t.earthLight = rgb(0xB79B76), t.earthSpeck = rgb(0xF1D89F);
    t.wallBase = rgb(0xE8E4DC), t.wallMortar = rgb(0x9A948A);
    // steelBase and exitFrame hold the same value here, as do playerHelmet and playerTrim further
    // down. Each is a separate field and can be changed alone.
    t.steelBase = rgb(0xD0A830), t.borderBase = rgb(0x8A6A20), t.exitFrame = rgb(0xD0A830);
    t.boulderBase = rgb(0xD8D4CC);
    t.gemBase = rgb(0xFFD030);
    t.allyBody = rgb(0x60C0FF);
    t.amoebaBase = rgb(0x40C080);
    t.slimeBase = rgb(0xC0E060);
    t.playerHelmet = rgb(0xFFD030), t.playerSuit = rgb(0x7A2A8A), t.playerTrim = rgb(0xFFD030), t.playerBoots = rgb(0x3A2030);
    t.accent = rgb(0xFFE890);
    t.fireCore = rgb(0xFFFFFF), t.fireOuter = rgb(0xFFA020);
    t.bgDeep = rgb(0x100C06), t.bgDetail = rgb(0x2A2010);
    t.hudText = rgb(0xFFF0B0);
    t.skyTop = rgb(0x1A1206), t.skyBottom = rgb(0x5A4020);
    t.caption = rgb(0xFFE090);
    return t;
}

// Not part of mainWorldThemes; only bonusWorldTheme returns it. As in MasterCaves, steelBase and
// exitFrame share one value here.
WorldTheme bonusWorlds()
{
    WorldTheme t;
    t.name = "Bonus-Worlds";
    t.seed = 1111;
    t.earth = EarthMotif::Candy;
    t.wall = WallMotif::Tiles;
    t.steel = SteelMotif::Tread;
    t.boulder = BoulderMotif::Truffle;
    t.gem = GemMotif::Star;
    t.background = BackgroundMotif::Sweets;
    t.enemyA = {CreatureMotif::Jelly, rgb(0x4EB6A9), rgb(0xFF80C0)};
    t.enemyB = {CreatureMotif::Alien, rgb(0xFFCC5B), rgb(0x3A2060)};
    t.outline = rgb(0x1A0A1A);
    t.earthBase = rgb(0xF0A0C0), t.earthDark = rgb(0xC87098), t.earthLight = rgb(0xFFD0E0), t.earthSpeck = rgb(0x80D0FF);
    t.wallBase = rgb(0x60C0F0), t.wallMortar = rgb(0x2A5A8A);
    t.steelBase = rgb(0xA0A0C0), t.borderBase = rgb(0x6A6A90), t.exitFrame = rgb(0xA0A0C0);
    t.boulderBase = rgb(0x5B341D);
    t.gemBase = rgb(0xFFFD4E);
    t.allyBody = rgb(0xFFFFFF);
    t.amoebaBase = rgb(0x70E070);
    t.slimeBase = rgb(0xB0FF90);
    t.playerHelmet = rgb(0xB83030), t.playerSuit = rgb(0x1C4E78), t.playerTrim = rgb(0xC0A830), t.playerBoots = rgb(0x3A2058);
    t.accent = rgb(0xFFF080);
    t.fireCore = rgb(0xFFFFFF), t.fireOuter = rgb(0xFF60C0);
    t.bgDeep = rgb(0x140A1E), t.bgDetail = rgb(0x30204A);
    t.hudText = rgb(0xFFF0F8);
    t.skyTop = rgb(0x3A1A5A), t.skyBottom = rgb(0xA04A8A);
    t.caption = rgb(0xFFE0FF);
    return t;
}

} // namespace

const std::vector<WorldTheme>& mainWorldThemes()
{
    // A function-local static, which C++ initialises once even when callers race, so the returned
    // reference stays valid for the program's life. The vector holds ten themes in the listed
    // order: index 0 is Classic-World and index 9 is MasterCaves.
    static const std::vector<WorldTheme> themes{classicWorld(),   frozenTimes(),       microCosmos(),
                                                subDives(),       doomedChambers(),    techWorld(),
                                                scaryUndergrounds(), allYourSpaceBase(), volcanoGrounds(),
                                                masterCaves()};
    return themes;
}

const WorldTheme& bonusWorldTheme()
{
    // Built once in the same way and kept for the program's life.
    static const WorldTheme theme = bonusWorlds();
    return theme;
}

} // namespace art
