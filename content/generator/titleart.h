#pragma once
// The title screen's pictures: the list "titlegfx.dat" (the seven drifting background frames
// "grund01".."grund07", the panel tile "background", the frame tile "border" and the title
// lettering "text") and the logo "logo.jpg".

#include "content/art/worldart.h"

#include <vector>

namespace content {

std::vector<art::NamedPicture> renderTitleGraphics();
worlddata::Picture renderLogo();

} // namespace content
