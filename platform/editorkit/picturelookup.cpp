/*
 * Returns a book index for a name, and on a miss reports the name once and returns a placeholder
 * picture that is added to the book at the first miss; reset clears both the reported names and
 * the placeholder index.
 */
#include "platform/editorkit/picturelookup.h"

namespace editorkit {

PictureLookup::PictureLookup(platform::PictureBook& book, Report report) : book_(book), report_(std::move(report)) {}

int PictureLookup::find(const std::string& name) {
    const int index = book_.find(name);
    if (index != platform::PictureBook::kMissing)
        return index;
    // Keyed by the folded name, so names that fold alike report once; the name is noted even when
    // no report function is set.
    if (reported_.insert(platform::foldName(name)).second && report_)
        report_("Image '" + name + "' not found");
    if (placeholder_ == platform::PictureBook::kMissing)
        placeholder_ = book_.add("\x01missing-picture", placeholderPicture());
    return placeholder_;
}

void PictureLookup::reset() {
    reported_.clear();
    placeholder_ = platform::PictureBook::kMissing;
}

platform::SurfacePicture placeholderPicture() {
    constexpr int kSize = 40;
    worlddata::Picture picture;
    picture.width = picture.height = kSize;
    picture.pixels.resize(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool cross = x == y || x == y + 1 || x + y == kSize - 1 || x + y == kSize;
            // Checks are 8 pixels wide: x=9, y=3 gives (1+0)%2=1, the darker shade.
            const bool check = ((x / 8) + (y / 8)) % 2 == 0;
            picture.pixels[y * kSize + x] = cross ? 0xFFFFFF : check ? 0xC00000 : 0x200000;
        }
    return platform::SurfacePicture(picture, std::nullopt);
}

} // namespace editorkit
