/*
 * Measures how bright each game piece looks and reports pairs too close in brightness to tell
 * apart. pieceBrightness averages the luma of each piece's pictures as they appear over the
 * background. brightnessClashes compares those averages pairwise across different kinds and sorts
 * the close pairs.
 */
#include "content/art/readability.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace art {

namespace {

double lumaOf(std::uint32_t c)
{
    // Weighted luma of the 0..255 channels, using the common 0.299, 0.587 and 0.114 weights.
    return 0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
}

// The kind a piece belongs to: pieces of one kind are not compared with each other.
std::string kindOf(const std::string& piece)
{
    // "enemy a" and "enemy b" both fall under "enemy", and "exit" and "open exit" both contain
    // "exit", so neither pair is compared.
    if (piece.rfind("enemy", 0) == 0)
        return "enemy";
    if (piece.find("exit") != std::string::npos)
        return "exit";
    return piece;
}

} // namespace

std::vector<PieceBrightness> pieceBrightness(const std::vector<NamedPicture>& pictures)
{
    std::map<std::string, const worlddata::Picture*> byName;
    for (const NamedPicture& p : pictures)
        byName[p.name] = &p.picture;
    auto find = [&byName](const std::string& name) -> const worlddata::Picture& {
        auto it = byName.find(name);
        if (it == byName.end())
            throw std::out_of_range("the art has no picture \"" + name + "\"");
        return *it->second;
    };
    const worlddata::Picture& background = find("background1");

    // The mean over the steps of each cell picture laid over every 40 x 40 cell of the background.
    auto brightness = [&](const std::vector<std::string>& steps) {
        double sum = 0;
        long count = 0;
        for (const std::string& name : steps) {
            const worlddata::Picture& picture = find(name);
            // The picture is tiled over the background in steps of its own size; partial tiles at
            // the right and bottom are left out.
            for (int cy = 0; cy + picture.height <= background.height; cy += picture.height)
                for (int cx = 0; cx + picture.width <= background.width; cx += picture.width)
                    for (int y = 0; y < picture.height; ++y)
                        for (int x = 0; x < picture.width; ++x) {
                            const std::uint32_t c = picture.at(x, y);
                            // Key pixels are measured as the background pixel under them, so the
                            // brightness is the one seen in play.
                            sum += lumaOf(c == worlddata::kMagenta ? background.at(cx + x, cy + y) : c);
                            ++count;
                        }
        }
        return sum / static_cast<double>(count);
    };
    auto stepsOf = [](const std::string& base, int n) {
        std::vector<std::string> names;
        for (int i = 1; i <= n; ++i)
            names.push_back(base + std::to_string(i));
        return names;
    };
    return {
        {"player", brightness(stepsOf("player_standright", 3))},
        {"rock", brightness({"boulder"})},
        {"gem", brightness(stepsOf("gem", 6))},
        {"enemy a", brightness(stepsOf("enemya", 4))},
        {"enemy b", brightness(stepsOf("enemyb", 4))},
        {"exit", brightness({"exit_closed"})},
        {"open exit", brightness(stepsOf("exit_open", 4))},
        {"wall", brightness({"wall"})},
        {"earth", brightness({"earth"})},
        {"dug background", brightness({"blank"})},
    };
}

std::vector<BrightnessClash> brightnessClashes(const std::vector<PieceBrightness>& pieces, double minGap)
{
    std::vector<BrightnessClash> clashes;
    for (std::size_t a = 0; a < pieces.size(); ++a)
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            if (kindOf(pieces[a].piece) == kindOf(pieces[b].piece))
                continue;
            const double difference = std::abs(pieces[a].brightness - pieces[b].brightness);
            if (difference < minGap)
                clashes.push_back({pieces[a].piece, pieces[b].piece, difference});
        }
    // The closest pairs come first.
    std::sort(clashes.begin(), clashes.end(),
              [](const BrightnessClash& x, const BrightnessClash& y) { return x.difference < y.difference; });
    return clashes;
}

} // namespace art
