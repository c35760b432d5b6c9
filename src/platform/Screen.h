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

// The screen pages are centred on: the primary screen of the desktop for the
// program, one of a chosen size in tests. It is read anew at every call.
class Screen {
public:
    virtual ~Screen() = default;

    // The whole screen, with its place in a desktop of several screens.
    TwipsArea twips() const;
    // The part of the screen that windows may take: without panels.
    TwipsArea availableTwips() const;

protected:
    // The same in pixels.
    virtual QRect geometry() const = 0;
    virtual QRect availableGeometry() const = 0;
};

} // namespace qelmora::platform
