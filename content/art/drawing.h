#pragma once
// The drawing routines behind a world's pictures. Each draws one subject into a painter in
// design units, where a cell is the square 0..40 (light from the top left); the caller picks
// the picture size through the painter's placement and finishes the layer into a picture.
// Animated subjects take the step (0-based) and the number of steps.

#include "content/art/layer.h"
#include "content/art/worldtheme.h"

namespace art {

enum class DigDirection { Left, Right, Up, Down };
enum class GrowDirection { Horizontal, Vertical, All };
enum class EffectKind { Dust, Sparkle, Splash, Smoke };
enum class HudIcon { Diamonds, Lives, Time, Cave };

// Terrain (drawterrain.cpp): tiles that fill the whole cell and join their neighbours seamlessly.
void drawEarth(Painter& p, const WorldTheme& t);
void drawEarthDug(Painter& p, const WorldTheme& t, DigDirection d, int step); // step 1..3
void drawWall(Painter& p, const WorldTheme& t);
void drawSteel(Painter& p, const WorldTheme& t, bool border);
// A seamless, dark background tile `size` units square.
void drawBackground(Painter& p, const WorldTheme& t, float size, int step, int steps);

// Items (drawitems.cpp).
void drawBoulder(Painter& p, const WorldTheme& t);
void drawGem(Painter& p, const WorldTheme& t, int step, int steps);
void drawExtraLife(Painter& p, const WorldTheme& t, int step, int steps);
void drawExtraTime(Painter& p, const WorldTheme& t, int step, int steps);
// A four-pointed twinkle, used by gems, pickups and effects.
void drawTwinkle(Painter& p, Vec2 centre, float size, Rgb colour, float opacity = 1);

// Creatures (drawcreatures.cpp).
void drawCreature(Painter& p, const WorldTheme& t, const CreatureLook& look, int step, int steps);
void drawAlly(Painter& p, const WorldTheme& t, int step, int steps);
void drawAmoeba(Painter& p, const WorldTheme& t, int step, int steps);

// Machines and special blocks (drawmachines.cpp).
void drawExit(Painter& p, const WorldTheme& t, bool open, int step, int steps);
void drawStart(Painter& p, const WorldTheme& t, int step, int steps);
void drawGrowWall(Painter& p, const WorldTheme& t, GrowDirection d, int step, int steps);
void drawSlime(Painter& p, const WorldTheme& t, int step, int steps);
void drawTransformer(Painter& p, const WorldTheme& t, bool on, int step, int steps);
void drawRespawner(Painter& p, const WorldTheme& t, int step, int steps);
void drawConverter(Painter& p, const WorldTheme& t, int step, int steps);

// The player (drawplayer.cpp): animation row 1..15 of the player section, step 0-based.
void drawPlayer(Painter& p, const WorldTheme& t, int row, int step);

// Explosions and effects (drawfx.cpp).
void drawExplosion(Painter& p, const WorldTheme& t, int type, int step); // step 0..5
void drawEffect(Painter& p, const WorldTheme& t, EffectKind kind, int step, int steps);

// HUD (drawhud.cpp): icons in a 40-unit box, characters in an 18 x 24 box, the banner 300 x 60.
void drawHudIcon(Painter& p, const WorldTheme& t, HudIcon icon);
void drawHudCharacter(Painter& p, const WorldTheme& t, char c);
void drawGameOver(Painter& p, const WorldTheme& t);

// Helpers shared by the drawings.
// Fills a shape at every wrap position of a `period`-sized tile, so that the tile stays seamless.
void fillWrapped(Painter& p, const Shape& s, const Paint& paint, const Style& style, float period);
Rgb gemHighlight(const WorldTheme& t);
float pulse(int step, int steps); // 0..1..0 over the steps

} // namespace art
