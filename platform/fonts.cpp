/*
 * Maps a requested font name to a table entry, registers the entry's font files with Qt once, and
 * builds a QFont from the family Qt reported, sized in pixels from Windows points; fontFor calls
 * loadFonts itself, so the family names are filled in before they are read.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace platform {

namespace {

// One table row: the lower-case name callers ask for, the family to use when no file registers,
// and up to two files, nullptr marking an unused slot.
struct FontStandIn {
    const char* windowsName;
    const char* family;            // the family the files register
    bool alwaysBold;               // a heavy face used for every request
    std::array<const char*, 2> files;
};

constexpr std::array<FontStandIn, 4> kStandIns = {{
    {"arial", "Liberation Sans", false,
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}},
    {"arial black", "DejaVu Sans", true, {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr}},
    {"times new roman", "Liberation Serif", false,
     {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"}},
    {"comic sans ms", "Comic Neue", false,
     {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
      "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"}},
}};

// The family names as Qt reported them when the files were registered.
std::array<QString, kStandIns.size()> registeredFamilies;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

void loadFonts() {
    static bool loaded = false;
    if (loaded)
        return;
    // The flag is set before any file is tried, so a file that fails is never retried and its
    // entry keeps the table's family name; when both files register, the later file's family wins.
    loaded = true;
    for (std::size_t i = 0; i < kStandIns.size(); ++i) {
        registeredFamilies[i] = QString::fromLatin1(kStandIns[i].family);
        for (const char* file : kStandIns[i].files) {
            if (file == nullptr)
                continue;
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
            if (!families.isEmpty())
                registeredFamilies[i] = families.first();
        }
    }
}

// Rounds to the nearest pixel: 11 pt gives (1056 + 36) / 72 = 15 where the exact value is 14.67;
// zero or negative sizes give 1.
int pixelSizeForPoints(int pointSize) { return std::max(1, (pointSize * 96 + 36) / 72); }

QFont fontFor(std::string_view name, int pointSize, bool bold) {
    loadFonts();
    const std::string wanted = lowerCase(name);
    // Index 0 stays when nothing matches, so an unknown name gets the first entry.
    std::size_t index = 0;
    for (std::size_t i = 0; i < kStandIns.size(); ++i)
        if (wanted == kStandIns[i].windowsName)
            index = i;
    QFont font(registeredFamilies[index]);
    font.setPixelSize(pixelSizeForPoints(pointSize));
    font.setBold(bold || kStandIns[index].alwaysBold);
    return font;
}

} // namespace platform
