// gtpreview FOLDER: writes the generator's own pictures as PPM files for looking at them: the
// title screen put together as the game lays it out (without the menu texts), the title
// pictures one by one, the logo, the wallpapers, and the ending with and without its blink and
// tapping foot laid over it.

#include "content/generator/endingart.h"
#include "content/generator/titleart.h"
#include "content/generator/wallpapers.h"
#include "worlddata/textfile.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

void writePpm(const fs::path& file, const worlddata::Picture& p)
{
    std::string bytes = "P6\n" + std::to_string(p.width) + " " + std::to_string(p.height) + "\n255\n";
    for (std::uint32_t c : p.pixels) {
        bytes += static_cast<char>(c >> 16 & 0xFF);
        bytes += static_cast<char>(c >> 8 & 0xFF);
        bytes += static_cast<char>(c & 0xFF);
    }
    worlddata::writeFileAtomically(file, bytes);
}

void blit(worlddata::Picture& screen, const worlddata::Picture& p, int x0, int y0, bool keyed)
{
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            const std::uint32_t c = p.at(x, y);
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height || (keyed && c == worlddata::kMagenta))
                continue;
            screen.pixels[static_cast<std::size_t>(sy) * screen.width + sx] = c;
        }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gtpreview FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    std::map<std::string, worlddata::Picture> title;
    for (art::NamedPicture& p : content::renderTitleGraphics()) {
        writePpm(out / (p.name + ".ppm"), p.picture);
        title[p.name] = std::move(p.picture);
    }
    // The title screen at rest: ground frame 5, panel and menu in place.
    for (int frame : {1, 5, 7}) {
        worlddata::Picture screen{800, 600, std::vector<std::uint32_t>(800 * 600, 0)};
        for (int y = 0; y < 700; y += 100)
            for (int x = 0; x < 900; x += 100)
                blit(screen, title.at("grund0" + std::to_string(frame)), x - 30, y - 40, false);
        for (int row = 1; row <= 7; ++row)
            for (int col = 1; col <= 15; ++col)
                blit(screen, title.at("background"), 60 + 40 * col, 19 + 40 * row - 7, false);
        for (int i = 1; i <= 22; ++i) {
            blit(screen, title.at("border"), 40 + 30 * i, 40, false);
            blit(screen, title.at("border"), 40 + 30 * i, 310, false);
        }
        for (int j = 1; j <= 8; ++j) {
            blit(screen, title.at("border"), 70, 40 + 30 * j, false);
            blit(screen, title.at("border"), 700, 40 + 30 * j, false);
        }
        blit(screen, title.at("text"), 107, 78, true);
        writePpm(out / ("title-screen-" + std::to_string(frame) + ".ppm"), screen);
    }
    writePpm(out / "logo.ppm", content::renderLogo());
    for (int n = 1; n <= content::kWallpaperCount; ++n)
        writePpm(out / ("wallpaper-" + std::to_string(n) + ".ppm"), content::renderWallpaper(n));
    const content::EndingPictures ending = content::renderEndingPictures();
    worlddata::Picture blinking = ending.ending;
    blit(blinking, ending.eye2, content::kEyeX, content::kEyeY, false);
    blit(blinking, ending.foot, content::kFootX, content::kFootY, false);
    writePpm(out / "ending.ppm", ending.ending);
    writePpm(out / "ending-blink-tap.ppm", blinking);
    std::printf("wrote the previews into %s\n", out.string().c_str());
    return 0;
}
