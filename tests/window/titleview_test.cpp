// The title screen's drawing: where the panel's tiles, frame and lettering land for the panel's
// offset, the drifting background, and the clear report of a missing "titlegfx.dat".

#include "gemtrove/titleview.h"
#include "worlddata/fileerror.h"
#include "worlddata/medialist.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <filesystem>

namespace windowtest {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kGround = 0x2040C0, kTile = 0xC0A080, kBorder = 0x806000, kText = 0x20E040;

void needApplication() {
    static int argc = 1;
    static char name[] = "titleview_test";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QGuiApplication(argc, argv); // the fonts need one; never destroyed
    (void)app;
}

worlddata::GraphicsEntry solid(const std::string& name, int width, int height, std::uint32_t colour) {
    worlddata::GraphicsEntry e;
    e.name = name;
    e.picture.width = width;
    e.picture.height = height;
    e.picture.pixels.assign(static_cast<std::size_t>(width * height), colour);
    e.transparentColor = worlddata::kMagenta;
    return e;
}

fs::path writeTitleData(const std::string& name) {
    const fs::path data = fs::temp_directory_path() / ("gt-titleview-" + name);
    fs::remove_all(data);
    fs::create_directories(data);
    worlddata::GraphicsList list;
    for (int frame = 1; frame <= 7; ++frame)
        list.add(solid("grund0" + std::to_string(frame), 100, 100, frame == 5 ? kGround : 0x000010 * frame));
    list.add(solid("background", 40, 40, kTile));
    list.add(solid("border", 30, 30, kBorder));
    list.add(solid("text", 50, 20, kText));
    list.save(data / "titlegfx.dat");
    return data;
}

TEST(TitleView, PanelFollowsItsOffset) {
    needApplication();
    const fs::path data = writeTitleData("panel");
    game::TitleView view;
    view.load(data);
    game::TitleScreen title(data.parent_path(), 60);
    title.state = game::TitleState::showtitle;
    title.groundFrame = 5;
    title.menuOffset = 400; // the menu below the screen

    struct Case {
        int panelOffset;
        int x, y;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {0, 75, 45, kBorder},        // top left frame tile at (70, 40)
        {0, 705, 315, kBorder},      // bottom right frame tile at (700, 310)
        {0, 110, 85, kText},         // the lettering at (107, 78)
        {0, 120, 120, kTile},        // the panel's tiles from (100, 59)
        {0, 20, 20, kGround},        // outside the panel: the visible background frame
        {-360, 75, 45, kGround},     // the panel above the screen
        {-20, 75, 25, kBorder},      // on its way down
    };
    platform::Surface surface(800, 600);
    for (const Case& c : cases) {
        title.panelOffset = c.panelOffset;
        view.draw(title, surface);
        EXPECT_EQ(surface.rgbAt(c.x, c.y) & 0xF8FCF8, c.colour & 0xF8FCF8)
            << "offset " << c.panelOffset << " at (" << c.x << ", " << c.y << ")";
    }
}

TEST(TitleView, MissingTitleGraphicsNameTheFile) {
    const fs::path data = fs::temp_directory_path() / "gt-titleview-missing";
    fs::remove_all(data);
    fs::create_directories(data);
    game::TitleView view;
    try {
        view.load(data);
        FAIL() << "no error for a missing titlegfx.dat";
    } catch (const worlddata::FileError& error) {
        EXPECT_NE(std::string(error.what()).find("titlegfx.dat"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace windowtest
