#pragma once
// The animated preview of the editor window: one tick steps the counters the current page uses
// and draws what the page edits onto the 256 x 256 surface. Pictures are looked up by name in
// every tick, so an edit shows at once; a missing name is drawn as the placeholder.

#include "obsmith/model/editorworld.h"
#include "obsmith/model/previewcounters.h"
#include "platform/editorkit/picturelookup.h"
#include "platform/surface.h"

#include <string>

namespace obsmith {

inline constexpr int kPreviewSize = 256;

enum class Page { Sfx, Objects, Hud, Player, Background, Explosions };

// What the pages have selected, kept up to date by the window.
struct PreviewSubject {
    Page page = Page::Sfx;
    std::string effect;  // the name selected on the Sfx page
    int object = 0;      // the object shown on the Objects page, 0 for none
    int variant = 1;     // its variant selector's choice
};

class PreviewPainter {
public:
    // All three must outlive the painter; `pictures` looks names up in `book`.
    PreviewPainter(platform::Surface& surface, const platform::PictureBook& book, editorkit::PictureLookup& pictures);

    void tick(const EditorWorld& world, const PreviewSubject& subject, PreviewCounters& counters);

private:
    void picture(const std::string& name, int x, int y);
    void effects(const EditorWorld& world, const PreviewSubject& subject, PreviewCounters& counters);
    void object(const EditorWorld& world, const PreviewSubject& subject, PreviewCounters& counters);
    void hud(const EditorWorld& world);
    void player(const EditorWorld& world, PreviewCounters& counters);
    void background(const EditorWorld& world, PreviewCounters& counters);
    void explosions(const EditorWorld& world, PreviewCounters& counters);

    platform::Surface& surface_;
    const platform::PictureBook& book_;
    editorkit::PictureLookup& pictures_;
};

} // namespace obsmith
