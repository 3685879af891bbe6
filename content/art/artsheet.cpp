// artsheet FOLDER [WORLD]: writes, for every world theme, a contact sheet of all its pictures
// (scaled x2, once on a dark background and once on a checkerboard that shows the transparent
// key), a mock cave screen, and its loading and level-change pictures, as PNG files into FOLDER.
// For looking at the art. It also prints the brightness of the pieces a player must tell apart
// on each world's background and reports the pairs too close to tell apart; the exit status is 1
// when there is any. "artsheet --check [WORLD]" only prints that report.

#include "content/art/finish.h"
#include "content/art/readability.h"
#include "content/art/strokefont.h"
#include "content/art/worldart.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Pictures appear at twice their size; the sheet is two panels of kPanelWidth side by side.
constexpr int kScale = 2;
constexpr int kPad = 6;
constexpr int kPanelWidth = 1180;
// Space kept free at the top for the title, which writeTitle draws at y = 12.
constexpr int kHeader = 60;

struct Placed {
    const worlddata::Picture* picture;
    int x, y;
};

// Flows the pictures into rows; each catalogue entry starts on a new row when it would not fit.
std::vector<Placed> layOut(const std::vector<art::NamedPicture>& pictures, int& height)
{
    std::vector<Placed> placed;
    int x = kPad, y = kHeader, rowHeight = 0;
    std::size_t index = 0;
    for (const art::ArtAnimation& a : art::artCatalogue()) {
        // Capping the width test at half a panel lets a long animation start on a partly filled
        // row and wrap inside itself; e.g. gem: 6 * (80 + 6) = 516, so it starts a new row only
        // when x + 516 > 1180.
        int groupWidth = static_cast<int>(a.names.size()) * (a.width * kScale + kPad);
        if (x + std::min(groupWidth, kPanelWidth / 2) > kPanelWidth) {
            x = kPad;
            y += rowHeight + kPad;
            rowHeight = 0;
        }
        // index advances in step with the catalogue, so pictures must hold one entry per name in
        // catalogue order; the size used is the rendered picture's, not the catalogue's.
        for (std::size_t s = 0; s < a.names.size(); ++s, ++index) {
            const worlddata::Picture& pic = pictures[index].picture;
            if (x + pic.width * kScale > kPanelWidth) {
                x = kPad;
                y += rowHeight + kPad;
                rowHeight = 0;
            }
            placed.push_back({&pic, x, y});
            x += pic.width * kScale + kPad;
            rowHeight = std::max(rowHeight, pic.height * kScale);
        }
        // An extra gap of two pads separates one catalogue entry from the next.
        x += kPad * 2;
    }
    height = y + rowHeight + kPad;
    return placed;
}

void blit(QImage& image, const worlddata::Picture& pic, int ox, int oy, int scale, bool keyed)
{
    for (int y = 0; y < pic.height * scale; ++y)
        for (int x = 0; x < pic.width * scale; ++x) {
            // Integer division repeats each source pixel scale x scale times; with scale 2, x = 0
            // and x = 1 both read column 0.
            std::uint32_t c = pic.at(x / scale, y / scale);
            // Skipped pixels let the background show; drawn ones get a full alpha byte, and
            // anything outside the image is clipped.
            if (keyed && c == worlddata::kMagenta)
                continue;
            int px = ox + x, py = oy + y;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height())
                image.setPixel(px, py, 0xFF000000u | c);
        }
}

void writeTitle(QImage& image, const std::string& text, int x, int y)
{
    art::TextLayout layout;
    layout.height = 30;
    layout.stroke = 5;
    // The layer is wide enough for the text plus 2 pixels on each side, matching the text's {2, 2}
    // origin.
    int width = static_cast<int>(art::textWidth(text, layout)) + 4;
    art::Layer layer(width, 36);
    art::Painter p(layer);
    p.fill(art::textShape(text, {2, 2}, layout), art::rgb(0xF0F0F0));
    blit(image, art::keyedPicture(layer, art::rgb(0x202020)), x, y, 1, true);
}

bool save(const QImage& image, const std::filesystem::path& file)
{
    // On failure the message goes to stderr and false is returned so the caller's status records
    // it; on success the path is printed.
    if (!image.save(QString::fromStdString(file.string()), "PNG")) {
        std::fprintf(stderr, "artsheet: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

QImage toImage(const worlddata::Picture& pic)
{
    // Copied without keying, so key-coloured pixels keep their own colour in these pictures.
    QImage image(pic.width, pic.height, QImage::Format_RGB32);
    blit(image, pic, 0, 0, 1, false);
    return image;
}

// A mock cave screen (20 x 15 cells, background, HUD) built from the pictures by name, to judge
// how the pieces read together at their real size.
QImage mockScreen(const std::vector<art::NamedPicture>& pictures)
{
    // A repeated name keeps the last picture; at() throws std::out_of_range if a name used below
    // is missing.
    std::map<std::string, const worlddata::Picture*> byName;
    for (const art::NamedPicture& p : pictures)
        byName[p.name] = &p.picture;
    // Twenty characters per row, one per 40-pixel cell of the 800 x 600 screen; characters with no
    // legend entry, such as spaces, leave the background showing.
    static const char* const rows[15] = {
        "####################",
        "#....O...*..WWWW..X#",
        "#.O..  ...*.W  W...#",
        "#..*  A  ..OW  W.O.#",
        "#WWWWW  WWWWW  WWW.#",
        "#.....  ...*. P  ..#",
        "#.*.O. ......WWW...#",
        "#.....OO.*..sssss..#",
        "#SSS........     ..#",
        "#..*.. B  ...aaa.I.#",
        "#..............aa..#",
        "#.L....O*O...C..R..#",
        "#...l........T..Z..#",
        "#HHHH..VVV........E#",
        "####################",
    };
    const std::map<char, std::string> legend{
        {'#', "border"}, {'.', "earth"}, {'W', "wall"}, {'S', "steel"}, {'O', "boulder"}, {'*', "gem1"},
        {'P', "player_standright1"}, {'A', "enemya1"}, {'B', "enemyb1"}, {'X', "exit_closed"}, {'E', "exit_open1"},
        {'a', "amoeba1"}, {'l', "ally1"}, {'s', "slime1"}, {'H', "growwall_h1"}, {'V', "growwall_v1"},
        {'T', "transformer_on1"}, {'R', "respawner1"}, {'C', "converter1"}, {'L', "extralife1"}, {'Z', "extratime1"},
        {'I', "start1"}};
    QImage screen(800, 600, QImage::Format_RGB32);
    const worlddata::Picture& bg = *byName.at("background1");
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            screen.setPixel(x, y, 0xFF000000u | bg.at(x % bg.width, y % bg.height));
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 20; ++c) {
            auto it = legend.find(rows[r][c]);
            if (it != legend.end())
                blit(screen, *byName.at(it->second), c * 40, r * 40, 1, true);
        }
    // The HUD at its drawing positions.
    auto draw = [&](const std::string& name, int x) { blit(screen, *byName.at(name), x, 10, 1, true); };
    // The HUD pieces are drawn at fixed positions along y = 10.
    draw("hud_cave", 300), draw("hud_digit0", 327), draw("hud_digit3", 345), draw("hud_separator", 366);
    draw("hud_digit1", 382), draw("hud_digit2", 402);
    draw("hud_diamonds", 444), draw("hud_digit0", 475), draw("hud_digit0", 495), draw("hud_digit7", 515);
    draw("hud_separator", 535), draw("hud_digit0", 555), draw("hud_digit2", 575), draw("hud_digit5", 595);
    draw("hud_time", 630), draw("hud_digit1", 660), draw("hud_digit4", 680), draw("hud_digit9", 700);
    draw("hud_lives", 740), draw("hud_digit3", 766);
    return screen;
}

// Prints the pieces' brightness and the pairs too close in brightness; false when there are any.
bool reportBrightness(const art::WorldTheme& theme, const std::vector<art::NamedPicture>& pictures)
{
    const std::vector<art::PieceBrightness> pieces = art::pieceBrightness(pictures);
    std::printf("%s brightness:", theme.name.c_str());
    for (const art::PieceBrightness& p : pieces)
        std::printf(" %s %.0f,", p.piece.c_str(), p.brightness);
    std::printf("\n");
    const std::vector<art::BrightnessClash> clashes = art::brightnessClashes(pieces);
    for (const art::BrightnessClash& c : clashes)
        std::printf("%s: %s and %s differ in brightness by %.1f only (at least %.0f)\n", theme.name.c_str(),
                    c.first.c_str(), c.second.c_str(), c.difference, art::kMinBrightnessGap);
    // True only when no pair clashes; any clash turns the run's exit status to 1.
    return clashes.empty();
}

bool writeWorld(const art::WorldTheme& theme, const std::filesystem::path& folder)
{
    std::vector<art::NamedPicture> pictures = art::renderWorldArt(theme);
    int height = 0;
    std::vector<Placed> placed = layOut(pictures, height);
    QImage sheet(kPanelWidth * 2, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kPanelWidth * 2; ++x) {
            // The right panel is a 10-pixel checkerboard; each picture is placed in both panels at
            // the same offset, once on the dark panel and once on the checks.
            bool checker = ((x / 10) + (y / 10)) % 2 == 0;
            sheet.setPixel(x, y, x < kPanelWidth ? 0xFF181820u : (checker ? 0xFFB0B0B0u : 0xFF707070u));
        }
    for (const Placed& p : placed) {
        blit(sheet, *p.picture, p.x, p.y, kScale, true);
        blit(sheet, *p.picture, p.x + kPanelWidth, p.y, kScale, true);
    }
    writeTitle(sheet, theme.name, kPad, 12);
    std::string base = theme.name;
    // save is called before && ok, so every file is attempted even after an earlier one failed.
    bool ok = save(sheet, folder / (base + "_sheet.png"));
    ok = save(mockScreen(pictures), folder / (base + "_mock.png")) && ok;
    ok = save(toImage(art::renderLoadingPicture(theme)), folder / (base + "_loading.png")) && ok;
    ok = save(toImage(art::renderLevelChangePicture(theme)), folder / (base + "_change.png")) && ok;
    // The report comes first in the expression, so it prints even when a save failed.
    return reportBrightness(theme, pictures) && ok;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool checkOnly = !args.empty() && args.front() == "--check";
    if (checkOnly)
        args.erase(args.begin());
    // Accepts FOLDER [WORLD] (one or two arguments) or --check [WORLD] (none or one after the
    // flag); anything else exits with status 2.
    if ((!checkOnly && args.empty()) || args.size() > (checkOnly ? 1u : 2u)) {
        std::fprintf(stderr, "usage: artsheet FOLDER [WORLD]\n       artsheet --check [WORLD]\n");
        return 2;
    }
    // The last argument is the world name only when the maximum count is given; empty means every
    // theme.
    const std::string onlyWorld = args.size() == (checkOnly ? 1u : 2u) ? args.back() : "";
    std::filesystem::path folder;
    if (!checkOnly) {
        folder = args.front();
        std::error_code error;
        // An already existing folder gives no error here.
        std::filesystem::create_directories(folder, error);
        if (error) {
            std::fprintf(stderr, "artsheet: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
            return 1;
        }
    }
    std::vector<art::WorldTheme> themes = art::mainWorldThemes();
    // The bonus theme is handled after every main theme.
    themes.push_back(art::bonusWorldTheme());
    bool ok = true;
    for (const art::WorldTheme& theme : themes) {
        if (!onlyWorld.empty() && theme.name != onlyWorld)
            continue;
        // Each theme's work runs before && ok, so every selected theme is handled even after a
        // failure; a WORLD matching no theme name does nothing and exits with 0.
        ok = (checkOnly ? reportBrightness(theme, art::renderWorldArt(theme)) : writeWorld(theme, folder)) && ok;
    }
    return ok ? 0 : 1;
}
