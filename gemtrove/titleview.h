#pragma once
// Draws the title screen from TitleScreen's state onto the display: the logo during the logo
// sequence; then the drifting background, the panel with its tiles, frame and lettering, and
// the menu lines with their shadows, the high score or the "Locked" note.

#include "gemtrove/titlescreen.h"
#include "platform/picturebook.h"
#include "platform/surface.h"
#include "platform/textpainter.h"

#include <filesystem>

namespace game {

class TitleView {
public:
    // Reads "titlegfx.dat" (FileError when missing or damaged) and "logo.jpg" (or the blank
    // picture) from the data folder.
    void load(const std::filesystem::path& dataFolder);
    void draw(const TitleScreen& title, platform::Surface& surface);

private:
    void drawPicture(platform::Surface& surface, int picture, int x, int y);
    void drawTiled(platform::Surface& surface, int picture, int x, int y);
    void drawPanel(platform::Surface& surface, int offset, int tileScroll);
    void drawMenu(const TitleScreen& title, platform::Surface& surface);
    void drawShadowed(platform::Surface& surface, int x, int y, const std::string& text, int size,
                      std::uint32_t colour);

    platform::PictureBook images_;
    platform::PictureBook logo_;
    platform::TextPainter text_;
};

// The game's built-in blank picture.
platform::SurfacePicture blankPicture();

// The picture of a JPEG file, or the game's blank picture when the file does not exist.
platform::SurfacePicture jpegOrBlankPicture(const std::filesystem::path& file);

} // namespace game
