#include "app/Lesson.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qelmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Qelmora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/start/icon.ico")));
    qelmora::platform::installFontSubstitutions();

    qelmora::app::Lesson lesson;
    lesson.start();
    return application.exec();
}
