/*
 * Draws one preview frame per tick onto the surface. tick clears the surface to black and hands
 * off by page. Each page's painter first advances the shared counters it uses, then draws pictures
 * chosen by the counters' positions. Every picture is found by name through the lookup, and its
 * book index supplies both the image and its frame. Counters that a page does not step keep their
 * positions until another page or the window moves them.
 */
#include "obsmith/model/previewpainter.h"

#include "obsmith/model/effectedits.h"

#include <algorithm>

namespace obsmith {

namespace {

// RGB colours in 0xRRGGBB form; the dots are converted to the surface's 16-bit format when
// written.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kDots = 0xC0C0C0;

// A step index kept inside a picture table of `size` steps (from 1).
std::size_t stepIndex(int position, int size) { return static_cast<std::size_t>(std::clamp(position, 1, size)); }

// A one-pixel outline of every other pixel, just inside `rect`.
void dottedFrame(platform::Surface& surface, const platform::Rect& rect) {
    // Only pixels where x + y is even are set, giving a checkered outline. Points outside the
    // surface are skipped.
    auto dot = [&surface](int x, int y) {
        if (((x + y) & 1) == 0 && surface.bounds().contains(x, y))
            surface.row(y)[x] = platform::toRgb565(kDots);
    };
    // With rect {108, 108, 40, 40}, the top and bottom edges are rows 108 and 147, running from x
    // 108 to 147.
    for (int x = rect.x; x < rect.right(); ++x) {
        dot(x, rect.y);
        dot(x, rect.bottom() - 1);
    }
    for (int y = rect.y; y < rect.bottom(); ++y) {
        dot(rect.x, y);
        dot(rect.right() - 1, y);
    }
}

} // namespace

PreviewPainter::PreviewPainter(platform::Surface& surface, const platform::PictureBook& book,
                               editorkit::PictureLookup& pictures)
    : surface_(surface), book_(book), pictures_(pictures) {}

// A name the lookup cannot find still yields an index, which is drawn as the placeholder.
void PreviewPainter::picture(const std::string& name, int x, int y) {
    const int index = pictures_.find(name);
    surface_.draw(book_.picture(index), book_.frame(index), x, y);
}

void PreviewPainter::tick(const EditorWorld& world, const PreviewSubject& subject, PreviewCounters& counters) {
    surface_.fill(kBlack);
    switch (subject.page) {
    case Page::Sfx: effects(world, subject, counters); break;
    case Page::Objects: object(world, subject, counters); break;
    case Page::Hud: hud(world); break;
    case Page::Player: player(world, counters); break;
    case Page::Background: background(world, counters); break;
    case Page::Explosions: explosions(world, counters); break;
    }
}

void PreviewPainter::effects(const EditorWorld& world, const PreviewSubject& subject, PreviewCounters& counters) {
    const worlddata::EffectTable& table = world.effects();
    // With no effects, or none named as selected, only the black surface is shown and counter 1 is
    // not stepped.
    if (table.count < 1)
        return;
    const int entry = lastEffectNamed(table, subject.effect);
    if (entry < 0)
        return;
    const worlddata::specialfx& fx = table.entries[static_cast<std::size_t>(entry)];
    // The speed is doubled into ticks per picture. For example, aniSpeed 3 holds each picture for
    // about 6 ticks.
    counters[1].step(fx.aniSteps, fx.aniSpeed * 2);
    // Two squares crossing at the centre, and the cell the effect is anchored on.
    surface_.fillRect({127, 0, 129, 129}, kBlack);
    surface_.frameRect({127, 0, 129, 129}, kGrey);
    surface_.fillRect({0, 127, 129, 129}, kBlack);
    surface_.frameRect({0, 127, 129, 129}, kGrey);
    dottedFrame(surface_, {108, 108, 40, 40});
    // The effect's middle point is placed at the surface centre (128, 128).
    picture(fx.aniPic[stepIndex(counters[1].position, worlddata::kMaxAniSteps)], 128 - fx.middleX, 128 - fx.middleY);
}

void PreviewPainter::object(const EditorWorld& world, const PreviewSubject& subject, PreviewCounters& counters) {
    // Number 0 means nothing is selected; numbers outside the table are not drawn.
    if (subject.object <= 0 || subject.object > worlddata::kMaxObjectNumber)
        return;
    const worlddata::ObjectDef& def = world.objects().objects[static_cast<std::size_t>(subject.object)];
    // Counter 1 runs the normal animation and counter 2 the open animation. Counter 4 cycles 3 dig
    // steps of 6 ticks for earth.
    counters[1].step(def.aniSteps, def.aniSpeed * 2);
    counters[2].step(def.openAniSteps, def.openAniSpeed * 2);
    counters[4].step(3, 6);
    const std::size_t step1 = stepIndex(counters[1].position, worlddata::kMaxAniSteps);
    const std::size_t step2 = stepIndex(counters[2].position, worlddata::kMaxAniSteps);
    const std::size_t v = static_cast<std::size_t>(std::clamp(subject.variant, 1, worlddata::kMaxAniVariants));
    // Finish and transformers show the normal set above the open set. Finish always uses variant
    // 1, whatever the selector says.
    if (subject.object == worlddata::kObjectFinish || def.type == worlddata::type::transformer) {
        const std::size_t shown = subject.object == worlddata::kObjectFinish ? 1 : v;
        picture(def.aniPic[shown][step1], 108, 78);
        picture(def.openAniPic[shown][step2], 108, 138);
    } else if (def.type == worlddata::type::earth) {
        // Earth shows variant 1 of its animation, with the four dig directions in a row below it,
        // all at the same dig step.
        const std::size_t dig = stepIndex(counters[4].position, 3);
        picture(def.aniPic[1][step1], 108, 78);
        picture(def.picleft[dig], 28, 138);
        picture(def.picright[dig], 78, 138);
        picture(def.picup[dig], 138, 138);
        picture(def.picdown[dig], 188, 138);
    } else {
        picture(def.aniPic[v][step1], 108, 108);
    }
}

void PreviewPainter::hud(const EditorWorld& world) {
    // Four labelled pictures across the top, and the number pictures 0 to 10 in a row at y 100, 21
    // pixels apart from x 5 up to x 215.
    const worlddata::hud& hud = world.objects().hudSection;
    picture(hud.cave, 10, 10);
    picture(hud.diamonds, 60, 10);
    picture(hud.time, 110, 10);
    picture(hud.lives, 160, 10);
    for (int i = 0; i < 11; ++i)
        picture(hud.numbers[static_cast<std::size_t>(i)], 5 + 21 * i, 100);
}

void PreviewPainter::player(const EditorWorld& world, PreviewCounters& counters) {
    const worlddata::spieler& player = world.objects().player;
    // Each counter has a fixed step count with 6 ticks per picture: 8 for run and bored, 3 for
    // stand, 4 for dig, and 6 for both pushes.
    counters[1].step(8, 6);
    counters[2].step(3, 6);
    counters[3].step(4, 6);
    counters[4].step(6, 6);
    // Animation rows 0-3 are run, 4-7 stand, 8 bored, 9-12 dig, 13 push left and 14 push right.
    // Positions are clamped into the table's steps.
    auto row = [&player](int animation, int counterPosition) -> const std::string& {
        return player.pictures[static_cast<std::size_t>(animation)][stepIndex(counterPosition, worlddata::kMaxAniSteps)];
    };
    constexpr int kColumns[4] = {20, 80, 140, 200};
    for (int d = 0; d < 4; ++d) {
        picture(row(d, counters[1].position), kColumns[d], 10);      // run
        picture(row(4 + d, counters[2].position), kColumns[d], 60);  // stand
        picture(row(9 + d, counters[3].position), kColumns[d], 110); // dig
    }
    picture(row(13, counters[4].position), 80, 160);  // push left
    picture(row(14, counters[4].position), 140, 160); // push right
    picture(row(8, counters[1].position), 108, 210);  // bored
}

void PreviewPainter::background(const EditorWorld& world, PreviewCounters& counters) {
    const worlddata::backgrund& background = world.objects().background;
    // Unlike objects and effects, the background speed is used as ticks per picture without
    // doubling. Positions past 10 are clamped to picture 10.
    counters[1].step(background.aniSteps, background.aniSpeed);
    const std::string& name = background.pictures[stepIndex(counters[1].position, 10)];
    const int index = pictures_.find(name);
    const platform::Rect& frame = book_.frame(index);
    // Centred, the half sizes rounded to the nearest whole pixel.
    surface_.draw(book_.picture(index), frame, 128 - (frame.width + 1) / 2, 128 - (frame.height + 1) / 2);
}

void PreviewPainter::explosions(const EditorWorld& world, PreviewCounters& counters) {
    // A 10-step cycle in which only positions 1 to 6 draw. Positions 7 to 10 leave the black
    // surface, giving the pause.
    counters[1].step(10, 6);
    const int position = counters[1].position;
    if (position > 6)
        return; // a pause between the repetitions
    const worlddata::ExplosionTable& explosion = world.objects().explosion;
    const std::size_t step = static_cast<std::size_t>(std::max(position, 1));
    // The three explosion types are stacked at y 20, 100 and 180, all at the same step.
    picture(explosion.pictures[1][step], 108, 20);
    picture(explosion.pictures[2][step], 108, 100);
    picture(explosion.pictures[3][step], 108, 180);
}

} // namespace obsmith
