#pragma once
// Pictures by name for the editors' views: a name missing from the world's graphics list is
// reported once (through the given report) and drawn as a visible placeholder instead, so a
// view that repaints many times a second never repeats the report.

#include "platform/picturebook.h"

#include <functional>
#include <set>
#include <string>

namespace editorkit {

class PictureLookup {
public:
    using Report = std::function<void(const std::string& text)>;

    // `book` must outlive the lookup; the placeholder is added to it once, at the first miss.
    PictureLookup(platform::PictureBook& book, Report report);

    // Index of the picture named `name` in the book, or of the placeholder.
    int find(const std::string& name);
    // Forgets what was reported (after another world's list was loaded into the book).
    void reset();

private:
    platform::PictureBook& book_;
    Report report_;
    std::set<std::string> reported_; // folded names
    int placeholder_ = platform::PictureBook::kMissing;
};

// A 40 x 40 placeholder: red and black checks with a white cross, plainly not a real picture.
platform::SurfacePicture placeholderPicture();

} // namespace editorkit
