#include "platform/Screen.h"

#include "platform/Units.h"

#include <QGuiApplication>
#include <QScreen>

namespace qelmora::platform {

namespace {
QSize& sizeOverride()
{
    static QSize size;
    return size;
}

QSize screenPixels()
{
    if (sizeOverride().isValid())
        return sizeOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}
} // namespace

float screenWidthTwips()
{
    return static_cast<float>(screenPixels().width() * kTwipsPerPixel);
}

float screenHeightTwips()
{
    return static_cast<float>(screenPixels().height() * kTwipsPerPixel);
}

void setScreenSizeForTesting(QSize pixels)
{
    sizeOverride() = pixels;
}

} // namespace qelmora::platform
