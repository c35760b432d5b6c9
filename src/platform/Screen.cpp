#include "platform/Screen.h"

#include "platform/Units.h"

#include <QGuiApplication>
#include <QScreen>

namespace qelmora::platform {

namespace {
struct ScreenOverride {
    QRect geometry;
    QRect available;
};

ScreenOverride& screenOverride()
{
    static ScreenOverride screen;
    return screen;
}

const QRect kFallbackScreen(0, 0, 1024, 768);

TwipsArea toTwips(const QRect& pixels)
{
    return {static_cast<float>(pixels.x() * kTwipsPerPixel), static_cast<float>(pixels.y() * kTwipsPerPixel),
            static_cast<float>(pixels.width() * kTwipsPerPixel),
            static_cast<float>(pixels.height() * kTwipsPerPixel)};
}
} // namespace

TwipsArea screenTwips()
{
    if (screenOverride().geometry.isValid())
        return toTwips(screenOverride().geometry);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return toTwips(screen ? screen->geometry() : kFallbackScreen);
}

TwipsArea availableScreenTwips()
{
    if (screenOverride().geometry.isValid())
        return toTwips(screenOverride().available);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return toTwips(screen ? screen->availableGeometry() : kFallbackScreen);
}

void setScreenSizeForTesting(QSize pixels)
{
    const QRect whole(QPoint(0, 0), pixels);
    setScreenGeometryForTesting(whole, whole);
}

void setScreenGeometryForTesting(QRect geometry, QRect available)
{
    screenOverride() = {geometry, available};
}

} // namespace qelmora::platform
