#include "platform/ColorValue.h"

#include <QGuiApplication>
#include <QPalette>

namespace qelmora::platform {

QColor resolveSystemColor(SystemColor color)
{
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case SystemColor::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case SystemColor::HighlightText:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColor::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColor::ActiveBorder:
        // No palette role: the standard scheme's light grey.
        return QColor(192, 192, 192);
    case SystemColor::MenuText:
        return QColor(0, 0, 0);
    }
    return QColor(0, 0, 0);
}

QRgb ColorValue::rgb24() const
{
    if (isSystem_)
        return resolveSystemColor(systemColor_).rgb() | 0xff000000u;
    return rgb_ | 0xff000000u;
}

} // namespace qelmora::platform
