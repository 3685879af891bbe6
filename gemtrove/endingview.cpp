/*
 * Loads the four ending pictures into a PictureBook under fixed names and draws one frame from an
 * EndingSequence. The frame is plain black in "start". In the other states the picture is drawn at
 * its vertical offset, with the foot and one of the two eyes on top; these overlays move by the
 * same offset. Only in "text" are the credits drawn, at x = 410.
 */
#include "gemtrove/endingview.h"

#include "gemtrove/titleview.h"

namespace game {

std::vector<std::string> EndingView::load(const std::filesystem::path& dataFolder) {
    pictures_.clear();
    std::vector<std::string> problems;
    for (const char* name : {"ending", "eye1", "eye2", "foot"}) {
        try {
            // Any exception while reading adds a report and the blank picture under the same name,
            // so drawing still finds all four.
            pictures_.add(name, jpegOrBlankPicture(dataFolder / (std::string(name) + ".jpg")));
        } catch (const std::exception& error) {
            problems.push_back(std::string(error.what()) + "; the ending shows a blank picture in its place.");
            pictures_.add(name, blankPicture());
        }
    }
    return problems;
}

void EndingView::drawPicture(platform::Surface& surface, const char* name, int x, int y) {
    const int picture = pictures_.find(name);
    // A name not in the book is simply not drawn.
    if (picture != platform::PictureBook::kMissing)
        surface.draw(pictures_.picture(picture), pictures_.frame(picture), x, y);
}

void EndingView::draw(const EndingSequence& ending, platform::Surface& surface) {
    surface.fill(0x000000);
    if (ending.state == EndingState::start)
        return;
    const int offset = ending.endingOffset;
    drawPicture(surface, "ending", 0, offset);
    if (ending.showFoot())
        drawPicture(surface, "foot", 134, 482 + offset);
    // eye1 and eye2 show in different counter ranges, so at most one is drawn.
    if (ending.showEye1())
        drawPicture(surface, "eye1", 176, 212 + offset);
    else if (ending.showEye2())
        drawPicture(surface, "eye2", 176, 212 + offset);
    if (ending.state != EndingState::text)
        return;
    for (const CreditsLine& line : ending.visibleCredits()) {
        platform::TextStyle style;
        style.font = "times new roman";
        style.size = line.size;
        style.bold = line.heading;
        const auto g = static_cast<std::uint32_t>(line.grey);
        // Builds a grey from equal channels: a grey of 128 gives 0x808080.
        style.color = g << 16 | g << 8 | g;
        text_.draw(surface, 410, line.y, line.text, style);
    }
}

} // namespace game
