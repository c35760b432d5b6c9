/*
 * Runs the GoogleTest tests inside one QApplication. The platform is set before that object is
 * built, since Qt reads it there; a value already set is kept.
 */
#include "platform/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Widget tests run without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qelmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Qelmora"));
    qelmora::platform::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
