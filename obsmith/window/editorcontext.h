#pragma once
// What the editor window offers its pages: the open world, the picture chosen in the shared
// "Available Gfx" list, and playing a sample.

#include "obsmith/model/editorworld.h"

#include <string>

class QWidget;

namespace obsmith {

class EditorContext {
public:
    virtual ~EditorContext() = default;
    virtual EditorWorld& world() = 0;
    // The name selected in the graphics list; empty when none is selected.
    virtual std::string selectedGraphic() const = 0;
    // Plays a sample of the wave list; an unknown name is reported.
    virtual void play(const std::string& sample) = 0;
    // The window message boxes belong to.
    virtual QWidget* messageParent() = 0;
};

} // namespace obsmith
