#pragma once

#include <QRect>

namespace qelmora::platform {

// A part of the desktop in twips, as 32-bit floats.
struct TwipsArea {
    float left;
    float top;
    float width;
    float height;
};

// The whole primary screen, with its place in a desktop of several screens.
TwipsArea screenTwips();
// The part of the primary screen that windows may take: without panels.
TwipsArea availableScreenTwips();

// Tests centre pages on a screen of a chosen size in pixels at (0, 0), all
// of it available; an empty size restores the real screen.
void setScreenSizeForTesting(QSize pixels);
// The same with the screen's place on the desktop and its available part.
void setScreenGeometryForTesting(QRect geometry, QRect available);

} // namespace qelmora::platform
