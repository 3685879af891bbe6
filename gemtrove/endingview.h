#pragma once
// Draws the ending from EndingSequence's state: the picture with its tapping foot and blinking
// eyes, and the credits lines beside it in their fading greys.

#include "gemtrove/endingsequence.h"
#include "platform/picturebook.h"
#include "platform/surface.h"
#include "platform/textpainter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

class EndingView {
public:
    // The pictures "ending.jpg", "eye1.jpg", "eye2.jpg", "foot.jpg" of the data folder, each
    // the blank picture when missing or damaged. Returns a report for each damaged one.
    std::vector<std::string> load(const std::filesystem::path& dataFolder);
    void draw(const EndingSequence& ending, platform::Surface& surface);

private:
    void drawPicture(platform::Surface& surface, const char* name, int x, int y);

    platform::PictureBook pictures_;
    platform::TextPainter text_;
};

} // namespace game
