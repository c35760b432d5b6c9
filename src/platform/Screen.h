#pragma once

#include <QSize>

namespace qelmora::platform {

// The size of the whole primary screen in twips.
float screenWidthTwips();
float screenHeightTwips();

// Tests centre pages on a screen of a chosen size in pixels; an empty size
// restores the real screen.
void setScreenSizeForTesting(QSize pixels);

} // namespace qelmora::platform
