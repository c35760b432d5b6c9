#include "platform/ColorValue.h"

#include <QGuiApplication>
#include <QPalette>

namespace qelmora::platform {

namespace {
// The one mapping of the desktop colours onto the application palette.
QPalette::ColorRole paletteRole(SystemColor color)
{
    switch (color) {
    case SystemColor::ButtonText:
        return QPalette::ButtonText;
    case SystemColor::HighlightText:
        return QPalette::HighlightedText;
    case SystemColor::ButtonFace:
        return QPalette::Button;
    case SystemColor::WindowText:
        return QPalette::WindowText;
    case SystemColor::ActiveBorder:
        // Qt has no border role; its window frames take the window colour,
        // which, like the standard scheme's active border, is the button face.
        return QPalette::Window;
    case SystemColor::MenuText:
        // Nor a menu role: a menu is a window, its text window text.
        return QPalette::WindowText;
    }
    return QPalette::WindowText;
}
} // namespace

QColor resolveSystemColor(SystemColor color)
{
    return QGuiApplication::palette().color(QPalette::Active, paletteRole(color));
}

QRgb ColorValue::rgb24() const
{
    if (isSystem_)
        return resolveSystemColor(systemColor_).rgb() | 0xff000000u;
    return rgb_ | 0xff000000u;
}

} // namespace qelmora::platform
