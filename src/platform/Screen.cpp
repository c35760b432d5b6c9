/*
 * Turns the pixel rectangles that a subclass supplies into twips, converting x, y, width and
 * height each on its own and storing them as floats.
 */
#include "platform/Screen.h"

#include "platform/Units.h"

namespace qelmora::platform {

namespace {
TwipsArea toTwips(const QRect& pixels)
{
    return {static_cast<float>(pixelsToTwips(pixels.x())), static_cast<float>(pixelsToTwips(pixels.y())),
            static_cast<float>(pixelsToTwips(pixels.width())), static_cast<float>(pixelsToTwips(pixels.height()))};
}
} // namespace

TwipsArea Screen::twips() const
{
    return toTwips(geometry());
}

TwipsArea Screen::availableTwips() const
{
    return toTwips(availableGeometry());
}

} // namespace qelmora::platform
