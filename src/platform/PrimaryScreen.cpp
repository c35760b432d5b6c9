/*
 * Answers both pixel queries from Qt's primary screen, looked up afresh at each call because the
 * pointer is null while Qt has no screen.
 */
#include "platform/PrimaryScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace qelmora::platform {

namespace {
const QRect kFallbackScreen(0, 0, 1024, 768);
} // namespace

QRect PrimaryScreen::geometry() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : kFallbackScreen;
}

QRect PrimaryScreen::availableGeometry() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : kFallbackScreen;
}

} // namespace qelmora::platform
