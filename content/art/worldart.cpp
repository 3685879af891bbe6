/*
 * Draws every picture of the art catalogue in one theme's look. renderWorldArt walks the catalogue
 * in order and asks drawerFor, once per animation, for a function bound to the theme and to the
 * animation's index, then draws each step. Cell pictures go into a layer scaled from a 40-unit
 * design box, are outlined and keyed. Background steps are drawn at pixel size and kept opaque.
 * The game-over picture is drawn once per step name with a 2-pixel outline.
 */
#include "content/art/worldart.h"

#include "content/art/drawing.h"
#include "content/art/finish.h"

#include <functional>

namespace art {

namespace {

using DrawStep = std::function<void(Painter&, int step, int steps)>;

// Draws one step at the picture's size (design box 0..40 scaled to the picture) and keys it.
worlddata::Picture cellPicture(const WorldTheme& t, const ArtAnimation& a, int step, const DrawStep& draw,
                               int outline = 1)
{
    Layer layer(a.width, a.height);
    // HUD characters are drawn in their own 18 x 24 box; everything else in the 40-unit cell box.
    bool character = a.role == ArtRole::HudDigit || a.role == ArtRole::HudSeparator;
    // The scale maps the 40-unit design box onto the picture: a 32-pixel-wide cell draws at 32 /
    // 40 = 0.8. HUD characters keep scale 1, so their design units are pixels.
    Painter painter(layer, Placement{{0, 0}, character ? 1.0f : a.width / 40.0f});
    // The step total passed on is the number of step names, so a drawer sees which step it is out
    // of the whole animation.
    draw(painter, step, static_cast<int>(a.names.size()));
    // An outline of zero or less skips withOutline and keys the bare layer.
    return keyedPicture(outline > 0 ? withOutline(layer, t.outline, outline) : layer, t.outline);
}

// Each returned function captures the theme by reference, so the theme must outlive it;
// renderWorldArt calls it only inside its own loop.
DrawStep drawerFor(const WorldTheme& t, const ArtAnimation& a)
{
    switch (a.role) {
    case ArtRole::Blank: return [](Painter&, int, int) {};
    case ArtRole::Earth: return [&t](Painter& p, int, int) { drawEarth(p, t); };
    // Dig drawers get s + 1, so the first step of a dig is stage 1, not 0.
    case ArtRole::EarthDigLeft: return [&t](Painter& p, int s, int) { drawEarthDug(p, t, DigDirection::Left, s + 1); };
    case ArtRole::EarthDigRight: return [&t](Painter& p, int s, int) { drawEarthDug(p, t, DigDirection::Right, s + 1); };
    case ArtRole::EarthDigUp: return [&t](Painter& p, int s, int) { drawEarthDug(p, t, DigDirection::Up, s + 1); };
    case ArtRole::EarthDigDown: return [&t](Painter& p, int s, int) { drawEarthDug(p, t, DigDirection::Down, s + 1); };
    case ArtRole::Wall: return [&t](Painter& p, int, int) { drawWall(p, t); };
    case ArtRole::Steel: return [&t](Painter& p, int, int) { drawSteel(p, t, false); };
    case ArtRole::Border: return [&t](Painter& p, int, int) { drawSteel(p, t, true); };
    case ArtRole::Boulder: return [&t](Painter& p, int, int) { drawBoulder(p, t); };
    case ArtRole::Gem: return [&t](Painter& p, int s, int n) { drawGem(p, t, s, n); };
    case ArtRole::ExitClosed: return [&t](Painter& p, int s, int n) { drawExit(p, t, false, s, n); };
    case ArtRole::ExitOpen: return [&t](Painter& p, int s, int n) { drawExit(p, t, true, s, n); };
    case ArtRole::Start: return [&t](Painter& p, int s, int n) { drawStart(p, t, s, n); };
    case ArtRole::EnemyA: return [&t](Painter& p, int s, int n) { drawCreature(p, t, t.enemyA, s, n); };
    case ArtRole::EnemyB: return [&t](Painter& p, int s, int n) { drawCreature(p, t, t.enemyB, s, n); };
    case ArtRole::Ally: return [&t](Painter& p, int s, int n) { drawAlly(p, t, s, n); };
    case ArtRole::Amoeba: return [&t](Painter& p, int s, int n) { drawAmoeba(p, t, s, n); };
    case ArtRole::GrowWallHorizontal:
        return [&t](Painter& p, int s, int n) { drawGrowWall(p, t, GrowDirection::Horizontal, s, n); };
    case ArtRole::GrowWallVertical:
        return [&t](Painter& p, int s, int n) { drawGrowWall(p, t, GrowDirection::Vertical, s, n); };
    case ArtRole::GrowWallAll: return [&t](Painter& p, int s, int n) { drawGrowWall(p, t, GrowDirection::All, s, n); };
    case ArtRole::Slime: return [&t](Painter& p, int s, int n) { drawSlime(p, t, s, n); };
    case ArtRole::TransformerOff: return [&t](Painter& p, int s, int n) { drawTransformer(p, t, false, s, n); };
    case ArtRole::TransformerOn: return [&t](Painter& p, int s, int n) { drawTransformer(p, t, true, s, n); };
    case ArtRole::Respawner: return [&t](Painter& p, int s, int n) { drawRespawner(p, t, s, n); };
    case ArtRole::Converter: return [&t](Painter& p, int s, int n) { drawConverter(p, t, s, n); };
    case ArtRole::ExtraLife: return [&t](Painter& p, int s, int n) { drawExtraLife(p, t, s, n); };
    case ArtRole::ExtraTime: return [&t](Painter& p, int s, int n) { drawExtraTime(p, t, s, n); };
    case ArtRole::Player: {
        // The animation's index chooses the player row here, the explosion type below and the
        // character for HudDigit. It is copied into the lambda, so the function keeps no reference
        // to the catalogue entry.
        int row = a.index;
        return [&t, row](Painter& p, int s, int) { drawPlayer(p, t, row, s); };
    }
    case ArtRole::Explosion: {
        int type = a.index;
        return [&t, type](Painter& p, int s, int) { drawExplosion(p, t, type, s); };
    }
    case ArtRole::HudDiamonds: return [&t](Painter& p, int, int) { drawHudIcon(p, t, HudIcon::Diamonds); };
    case ArtRole::HudLives: return [&t](Painter& p, int, int) { drawHudIcon(p, t, HudIcon::Lives); };
    case ArtRole::HudTime: return [&t](Painter& p, int, int) { drawHudIcon(p, t, HudIcon::Time); };
    case ArtRole::HudCave: return [&t](Painter& p, int, int) { drawHudIcon(p, t, HudIcon::Cave); };
    case ArtRole::HudDigit: {
        // An index from 0 to 9 gives the characters '0' to '9'.
        char c = static_cast<char>('0' + a.index);
        return [&t, c](Painter& p, int, int) { drawHudCharacter(p, t, c); };
    }
    case ArtRole::HudSeparator: return [&t](Painter& p, int, int) { drawHudCharacter(p, t, '/'); };
    // Background and GameOver get an empty function. renderWorldArt branches on these two roles
    // before any call, so the empty function is never invoked.
    case ArtRole::Background: return {}; // drawn opaque below
    case ArtRole::EffectDust: return [&t](Painter& p, int s, int n) { drawEffect(p, t, EffectKind::Dust, s, n); };
    case ArtRole::EffectSparkle: return [&t](Painter& p, int s, int n) { drawEffect(p, t, EffectKind::Sparkle, s, n); };
    case ArtRole::EffectSplash: return [&t](Painter& p, int s, int n) { drawEffect(p, t, EffectKind::Splash, s, n); };
    case ArtRole::EffectSmoke: return [&t](Painter& p, int s, int n) { drawEffect(p, t, EffectKind::Smoke, s, n); };
    case ArtRole::GameOver: return {};
    }
    // Reached only for a role value outside the listed cases.
    return {};
}

worlddata::Picture backgroundPicture(const WorldTheme& t, const ArtAnimation& a, int step)
{
    Layer layer(a.width, a.height);
    Painter painter(layer);
    // Drawn with the default placement and the picture's width in pixels rather than the 40-unit
    // box. The result is kept opaque, with no outline and no key.
    drawBackground(painter, t, static_cast<float>(a.width), step, static_cast<int>(a.names.size()));
    return opaquePicture(layer);
}

worlddata::Picture gameOverPicture(const WorldTheme& t, const ArtAnimation& a)
{
    Layer layer(a.width, a.height);
    Painter painter(layer);
    // The step is not used, so every name of the game-over animation gets the same drawing.
    drawGameOver(painter, t);
    return keyedPicture(withOutline(layer, t.outline, 2), t.outline);
}

// The outline width in pixels each kind of picture gets.
int outlineFor(ArtRole role)
{
    // Icons and characters of the HUD get a 2-pixel edge; every other cell picture gets 1.
    switch (role) {
    case ArtRole::HudDigit:
    case ArtRole::HudSeparator:
    case ArtRole::HudDiamonds:
    case ArtRole::HudLives:
    case ArtRole::HudTime:
    case ArtRole::HudCave:
        return 2;
    default:
        return 1;
    }
}

} // namespace

std::vector<NamedPicture> renderWorldArt(const WorldTheme& theme)
{
    std::vector<NamedPicture> pictures;
    for (const ArtAnimation& a : artCatalogue()) {
        // One drawer per animation, reused for all of its steps.
        DrawStep draw = drawerFor(theme, a);
        for (std::size_t step = 0; step < a.names.size(); ++step) {
            worlddata::Picture picture;
            if (a.role == ArtRole::Background)
                picture = backgroundPicture(theme, a, static_cast<int>(step));
            else if (a.role == ArtRole::GameOver)
                picture = gameOverPicture(theme, a);
            else
                picture = cellPicture(theme, a, static_cast<int>(step), draw, outlineFor(a.role));
            // One picture per step name, so the output is in catalogue order with each animation's
            // steps in the order of its names.
            pictures.push_back({a.names[step], std::move(picture)});
        }
    }
    return pictures;
}

} // namespace art
