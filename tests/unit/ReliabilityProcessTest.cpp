#include "platform/SdlSoundPlayer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using qelmora::platform::SdlSoundPlayer;

namespace {
bool hasDefaultAction(int signal)
{
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}
} // namespace

// Regression: SDL turned SIGTERM and SIGINT into quit events that nobody
// reads, so once the sound output was open the program no longer ended when
// the session or the user asked it to.
TEST(ProcessSignals, OpeningTheSoundOutputLeavesTermAndIntToTheirDefault)
{
    ASSERT_TRUE(hasDefaultAction(SIGTERM) && hasDefaultAction(SIGINT)) << "the test program itself catches them";
    QTemporaryDir dir;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath("out.raw")));
    SdlSoundPlayer player;
    ASSERT_TRUE(player.waitForOutput(std::chrono::seconds(30)));
    EXPECT_TRUE(hasDefaultAction(SIGTERM));
    EXPECT_TRUE(hasDefaultAction(SIGINT));
    player.shutdown();
    EXPECT_TRUE(player.waitForClose(std::chrono::seconds(30)));
}

// Without a display to open, the program says so in one line and ends with
// status 1, where Qt would print its plugins' messages and abort (134).
TEST(ProcessStart, WithoutADisplayTheProgramSaysSoInOneLineAndEndsWithOne)
{
    struct Case {
        const char* name;
        const char* display; // null: not set
        const char* said;
    };
    const Case cases[] = {
        {"DISPLAY not set", nullptr, "DISPLAY is not set"},
        {"DISPLAY empty", "", "DISPLAY is not set"},
        {"no server at DISPLAY", ":59123", ":59123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (c.display)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QELMORA_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(30'000));
        ASSERT_TRUE(program.waitForFinished(60'000)) << "the program does not end";

        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QLatin1Char('\n'))) << said.toStdString();
        EXPECT_TRUE(said.contains(QLatin1String(c.said))) << said.toStdString();
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}
