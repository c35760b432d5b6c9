#include "app/AfterFirstPaint.h"
#include "app/DisplayConnectionGuard.h"
#include "app/Lesson.h"
#include "app/ProgramContext.h"
#include "platform/FontConfigurationPreload.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    qelmora::platform::FontConfigurationPreload fontConfiguration;
    qelmora::app::DisplayConnectionGuard displayGuard;
    QApplication application(argc, argv);
    displayGuard.connected();
    QApplication::setApplicationName(QStringLiteral("Qelmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Qelmora"));
    // The start page is a tool window (no taskbar entry), which Qt does not
    // count as a window that keeps the program running: closing a message
    // box over it would end the program. It ends through its quit entry, or
    // a close request that unloads the start page.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/start/icon.ico")));
    qelmora::platform::installFontSubstitutions();

    fontConfiguration.wait();
    qelmora::app::ProgramContext program;
    qelmora::app::Lesson lesson(program.context());
    lesson.start();
    // Open the audio output once the start page has painted, before the
    // first click: loading the sound libraries would hold up that paint.
    qelmora::app::AfterFirstPaint::run(lesson.startPage().form(), [&program] { program.sound().prepare(); });
    return application.exec();
}
