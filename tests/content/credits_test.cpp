/*
 * Checks the credits text built from a source file: the shipped credits hold a heading, the named
 * libraries and fonts and their licence, and use CRLF line ends, while a file of only eight lines
 * or one with a byte above ASCII is refused with a FileError.
 */
#include "content/generator/credits.h"
#include "worlddata/fileerror.h"
#include "worlddata/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path write(const std::string& text)
{
    // The process id keeps parallel test processes apart; within one process both tests reuse the
    // name, so each write replaces the last.
    const fs::path file = fs::temp_directory_path() / ("credits-test-" + std::to_string(::getpid()) + ".txt");
    worlddata::writeFileAtomically(file, text);
    return file;
}

TEST(Credits, TheContentCreditsHaveHeadingsAndTheLibrariesWithTheirLicences)
{
    const std::string text = content::creditsFileText(std::string(GT_CONTENT_SOURCES) + "/generator/credits.txt");
    for (const char* part : {"#Gemtrove\r\n", "Qt 6", "SDL2", "libopenmpt", "libzip", "libjpeg-turbo", "Liberation",
                             "DejaVu", "Comic Neue", "Open Font Licence"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // The first '\n' must be the one right after the first "\r\n", so no bare line feed comes
    // before it.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

TEST(Credits, RefusesTooFewLinesAndCharactersBeyondAscii)
{
    const fs::path shortFile = write("#A\nb\nc\nd\ne\nf\ng\nh\n");
    EXPECT_THROW(content::creditsFileText(shortFile), worlddata::FileError);
    const fs::path accented = write("#A\nb\nc\nd\ne\nf\ng\nh\ni\xE9\n");
    EXPECT_THROW(content::creditsFileText(accented), worlddata::FileError);
    fs::remove(accented);
}

} // namespace
