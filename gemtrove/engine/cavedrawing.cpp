/*
 * Paints one frame of the running level onto a Canvas back to front: black, the background at half
 * the camera's speed, then each visible cell with dug earth, object, effect and explosion in that
 * order, then the HUD. levelLoaded must run after each load, because drawCell looks up the picture
 * positions and transformer flags it fills. The score and the flip come in a separate call.
 */
#include "gemtrove/engine/cavedrawing.h"

#include "gemtrove/engine/canvas.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace engine {

namespace {

constexpr int kCell = 40;
constexpr std::string_view kScoreFont = "arial black";

// Rounds v / 2 to the nearest integer, halves to the even neighbour.
int halfRoundedToEven(int v) {
    // Floors negatives too: -3 gives -((3 + 1) / 2) = -2.
    const int down = v >= 0 ? v / 2 : -((-v + 1) / 2); // floor(v / 2)
    if (v % 2 == 0)
        return down;
    // An odd v lies halfway between two integers: 3 gives 2, 5 gives 2, -3 gives -2.
    return down % 2 == 0 ? down : down + 1;
}

} // namespace

// Camera cell 3, no shake, pixel -10: 120 + 10 = 130, half is 65, so the background sits at -65.
int backgroundPosition(int cell, int shake, int pixel) { return -halfRoundedToEven(cell * kCell + shake - pixel); }

int hudDigit(std::int32_t value, int place) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const int length = static_cast<int>(end - text);
    // A place the value is too short for shows 0: 45 gives 0, 4, 5 for places 2, 1, 0.
    char c = '0';
    if (place == 0)
        c = text[length - 1];
    else if (place == 1 && value > 9)
        c = text[length - 2];
    else if (place == 2 && value > 99)
        c = text[0];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

CaveDrawing::CaveDrawing(Canvas& canvas) : canvas_(canvas), pictures_(std::make_unique<LevelPictures>()) {}

void CaveDrawing::levelLoaded(const Level& level) {
    resolvePictures(*pictures_, level, canvas_);
    // Cached per object number so drawCell can test for a transformer without reading the object's
    // type.
    for (int n = 0; n < kObjectTableSize; ++n)
        transformer_[n] = level.objects[n].type == worlddata::type::transformer;
}

void CaveDrawing::drawBackgroundPicture(int frame, int x, int y) const {
    // Frames outside 1..10 and backgrounds not shown draw nothing.
    if (frame < 1 || frame > 10 || !pictures_->backgroundShown[frame])
        return;
    canvas_.drawTiled(pictures_->background[frame], x, y);
}

void CaveDrawing::drawCave(const Level& level) {
    const PlayState& s = level.state;
    canvas_.fill(0x000000);
    drawBackgroundPicture(s.bgFrame, backgroundPosition(s.cameraX, s.shakeX, s.cameraPixelX),
                          backgroundPosition(s.cameraY, s.shakeY, s.cameraPixelY));
    // Cells go over the background and the HUD over the cells; the call order is the painting
    // order.
    drawCells(level);
    drawHud(level);
    if (level.state.gameState == GameState::gameover)
        canvas_.drawPicture(pictures_->gameOver, 250, 270);
}

void CaveDrawing::drawCells(const Level& level) {
    const PlayState& s = level.state;
    // The curtain moves the whole cave picture sideways while it slides in or out.
    const int pixelX = s.cameraPixelX + s.curtainOffset;
    // At the last camera column (width - 19, which is 61 on an 80-wide map) 20 columns fill the
    // view; elsewhere 21 are drawn, so a view shifted by part of a cell stays covered.
    const int lastColumn = s.cameraX >= level.width() - 19 ? 19 : 20;
    const int lastRow = s.cameraY >= level.height() - 14 ? 14 : 15;
    for (int i = 0; i <= lastColumn; ++i) {
        for (int j = 0; j <= lastRow; ++j) {
            const int x = s.cameraX + i, y = s.cameraY + j;
            if (!isInGrid(x, y))
                continue;
            drawCell(level, x, y, i * kCell + pixelX + s.shakeX, j * kCell + s.cameraPixelY + s.shakeY);
        }
    }
}

void CaveDrawing::drawCell(const Level& level, int x, int y, int screenX, int screenY) {
    const LevelPictures& p = *pictures_;
    const maps& cell = level.cave.at(x, y);
    const int n = cell.objectNumber;
    auto inSteps = [](int step) { return step >= 1 && step <= worlddata::kMaxAniSteps; };
    auto inVariants = [](int variant) { return variant >= 1 && variant <= worlddata::kMaxAniVariants; };

    const earthdig& dig = level.dig;
    // The dug earth is drawn first, under the object.
    if (dig.digging && dig.x == x && dig.y == y && isObjectNumber(dig.earthObject) && inSteps(dig.digFrame))
        canvas_.drawPicture(p.dig[dig.earthObject][static_cast<int>(dig.digDir)][dig.digFrame], screenX, screenY);

    if (isObjectNumber(n)) {
        int picture = Canvas::kNoPicture;
        const int frame = cell.aniFrame;
        if (n == kPlayer) {
            // The player's picture comes from its motion; a motion with no player animation leaves
            // kNoPicture, which draws nothing.
            if (isPlayerAnimation(cell.motion) && inSteps(frame))
                picture = p.player[animationNumber(cell.motion)][frame];
        } else if (inSteps(frame)) {
            // The open animation is picked by the same rule as in animateCells; the exit always
            // uses variant 1.
            const bool opened = n == worlddata::kObjectFinish ? level.state.exitOpen
                                                              : transformer_[n] && level.objects[n].isOn;
            const int variant = n == worlddata::kObjectFinish ? 1 : cell.aniVariant;
            if (inVariants(variant))
                picture = opened ? p.openAni[n][variant][frame] : p.ani[n][variant][frame];
        }
        // The cell offsets shift the object for its smooth movement between cells.
        canvas_.drawPicture(picture, screenX + cell.offsetX, screenY + cell.offsetY);
    }

    const EffectCell& effect = level.effectCells.at(x, y);
    if (effect.active && effect.effect >= 0 && effect.effect < worlddata::kEffectTableSize && inSteps(effect.frame)) {
        const worlddata::specialfx& entry = level.effects.entries[effect.effect];
        // Subtracting the effect's middle and adding half a cell puts that middle on the cell's
        // centre.
        canvas_.drawPicture(p.effects[effect.effect][effect.frame], screenX - entry.middleX + 20,
                            screenY - entry.middleY + 20);
    }

    const ExplosionCell& explosion = level.explosions.at(x, y);
    if (explosion.exploding && explosion.explosionType >= 1 && explosion.explosionType <= 3 && explosion.frame >= 1 &&
        explosion.frame <= 6)
        canvas_.drawPicture(p.explosion[explosion.explosionType][explosion.frame], screenX, screenY);
}

void CaveDrawing::drawNumber(std::int32_t value, int places, const int* xs, int y) {
    for (int i = 0; i < places; ++i) {
        // xs[0] gets the highest place: 7 with three places shows 0, 0, 7.
        const int digit = hudDigit(value, places - 1 - i);
        if (digit >= 0)
            canvas_.drawPicture(pictures_->digits[digit], xs[i], y);
    }
}

void CaveDrawing::drawHud(const Level& level) {
    const PlayState& s = level.state;
    const LevelPictures& p = *pictures_;
    const int y = s.hudY + 10;
    const int separator = p.digits[10];

    static constexpr int worldXs[] = {327, 345};
    static constexpr int levelXs[] = {382, 402};
    canvas_.drawPicture(p.hudCave, 300, y);
    drawNumber(worldNumber_, 2, worldXs, y);
    canvas_.drawPicture(separator, 366, y);
    drawNumber(levelNumber_, 2, levelXs, y);

    static constexpr int collectedXs[] = {475, 495, 515};
    static constexpr int neededXs[] = {555, 575, 595};
    canvas_.drawPicture(p.hudDiamonds, 444, y);
    drawNumber(s.diamondsCollected, 3, collectedXs, y);
    canvas_.drawPicture(separator, 535, y);
    drawNumber(level.properties.diamondsToWin, 3, neededXs, y);

    static constexpr int timeXs[] = {660, 680, 700};
    canvas_.drawPicture(p.hudTime, 630, y);
    drawNumber(s.timeRemaining, 3, timeXs, y);

    static constexpr int livesXs[] = {766};
    canvas_.drawPicture(p.hudLives, 740, y);
    // The lives field has one digit, so more than 9 lives show as 9.
    drawNumber(std::min(s.lives, 9), 1, livesXs, y);
}

void CaveDrawing::drawScoreAndFlip(const Level& level) {
    const PlayState& s = level.state;
    std::string score = std::to_string(s.displayedScore);
    // Padded to seven digits: 4250 becomes 0004250.
    if (score.size() < 7)
        score.insert(0, 7 - score.size(), '0');
    // A black copy two pixels up and left is drawn first as a shadow under the coloured text.
    canvas_.drawText(168, s.hudY + 12, score, {kScoreFont, 14, 0x000000, false});
    canvas_.drawText(170, s.hudY + 14, score, {kScoreFont, 14, textColour_, false});
    if (s.paused) {
        canvas_.drawText(336, 252, "PAUSE", {kScoreFont, 24, 0x000000, false});
        canvas_.drawText(334, 250, "PAUSE", {kScoreFont, 24, textColour_, false});
    }
    // Flipped last, so the whole frame shows at once.
    canvas_.flip();
}

void CaveDrawing::flashWhite() {
    canvas_.fill(0xFFFFFF);
    canvas_.flip();
}

} // namespace engine
