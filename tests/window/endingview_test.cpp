// The ending's pictures: a missing one is the blank picture, a damaged one too, and is reported
// by its file name; the ending still shows.

#include "gemtrove/endingview.h"
#include "platform/jpeg.h"
#include "worlddata/textfile.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace windowtest {
namespace {

namespace fs = std::filesystem;

void needApplication() {
    static int argc = 1;
    static char name[] = "endingview_test";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QGuiApplication(argc, argv); // the fonts need one; never destroyed
    (void)app;
}

TEST(EndingView, DamagedPicturesAreReportedAndDrawnBlank) {
    needApplication();
    const fs::path data = fs::temp_directory_path() / ("gt-ending-" + std::to_string(::getpid()));
    fs::create_directories(data);
    worlddata::Picture red;
    red.width = red.height = 300;
    red.pixels.assign(300 * 300, 0xFF0000);
    const std::vector<std::uint8_t> jpeg = platform::encodeJpeg(red, 95);
    worlddata::writeFileAtomically(data / "ending.jpg", std::string(jpeg.begin(), jpeg.end()));
    worlddata::writeFileAtomically(data / "eye1.jpg", "not a picture");
    worlddata::writeFileAtomically(data / "foot.jpg", std::string(jpeg.begin(), jpeg.begin() + 200)); // cut short
    // "eye2.jpg" is missing: the blank picture, without a report.

    game::EndingView view;
    std::vector<std::string> problems;
    ASSERT_NO_THROW(problems = view.load(data));
    fs::remove_all(data);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].rfind("eye1.jpg: not a readable JPEG picture", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1].rfind("foot.jpg: not a readable JPEG picture", 0), 0u) << problems[1];

    // The picture falls in with its eyes and foot: the good picture shows, the others blank.
    game::EndingSequence ending = [] {
        const fs::path credits = fs::temp_directory_path() / ("gt-credits-" + std::to_string(::getpid()));
        worlddata::writeFileAtomically(credits, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
        game::EndingSequence e(credits, 60);
        fs::remove(credits);
        return e;
    }();
    ending.state = game::EndingState::go;
    ending.footCounter = 30;
    ending.eyeCounter = 160;
    platform::Surface surface(800, 600);
    view.draw(ending, surface);
    EXPECT_GT(surface.rgbAt(30, 30) >> 16, 0xE0u);   // the ending picture, red
    EXPECT_EQ(surface.rgbAt(176 + 10, 212 + 10), 0u); // the blank eye over it
}

} // namespace
} // namespace windowtest
