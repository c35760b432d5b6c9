/*
 * Runs the program in a private temporary directory and collects how it ends and what it prints.
 * start copies the executable and its data files, sets up readme.txt as the case asks, adjusts the
 * environment and launches; its first failing step stops it with a message in error. Exit and
 * output are then read from the same QProcess, so they mean something only after start has
 * succeeded.
 */
#include "e2e/ProgramUnderTest.h"

#include "e2e/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace qelmora::e2e {

namespace {
constexpr int kStartTimeoutMs = 10000;
// A program that does not end on SIGTERM within this is killed.
constexpr int kTerminateTimeoutMs = 1000;
constexpr int kKillTimeoutMs = 5000;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // write returns the number of bytes taken, or -1 on error, so a short write fails as well.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

ProgramUnderTest::~ProgramUnderTest()
{
    // This runs before the members are destroyed, so the child is dealt with before directory_
    // removes the files it runs from.
    stopChild(process_, kTerminateTimeoutMs, kKillTimeoutMs);
}

bool ProgramUnderTest::start(const QString& displayName, const ProgramDirectory& setup, QString& error)
{
    if (!directory_.isValid()) {
        error = QStringLiteral("no temporary directory: ") + directory_.errorString();
        return false;
    }
    const QFileInfo built(QStringLiteral(QELMORA_E2E_PROGRAM));
    const QDir buildDir = built.dir();
    const QDir dir(directory_.path());
    const QString program = dir.filePath(built.fileName());
    // QFile::copy does not overwrite: once the program has been copied, another start on the same
    // object fails here.
    if (!QFile::copy(built.filePath(), program)) {
        error = QStringLiteral("cannot copy ") + built.filePath();
        return false;
    }
    QFile::setPermissions(program, QFile::permissions(built.filePath()));

    // The data files the build places beside the program.
    for (const char* name : {"green.bmp", "butclick.wav", "play.wav"}) {
        const QString source = buildDir.filePath(QString::fromLatin1(name));
        if (!QFile::copy(source, dir.filePath(QString::fromLatin1(name)))) {
            error = QStringLiteral("cannot copy ") + source;
            return false;
        }
    }
    const QString readme = dir.filePath(QStringLiteral("readme.txt"));
    bool readmeReady = true;
    switch (setup.readme) {
    case ProgramDirectory::Readme::Sample:
        readmeReady = QFile::copy(buildDir.filePath(QStringLiteral("readme.txt")), readme);
        break;
    case ProgramDirectory::Readme::Text:
        readmeReady = writeFile(readme, setup.readmeText);
        break;
    case ProgramDirectory::Readme::Missing:
        // Nothing is created and readmeReady stays true, so a missing readme.txt is a valid
        // set-up, not an error.
        break;
    case ProgramDirectory::Readme::Directory:
        readmeReady = dir.mkdir(QStringLiteral("readme.txt"));
        break;
    }
    if (!readmeReady) {
        error = QStringLiteral("cannot set up ") + readme;
        return false;
    }

    // ctest runs the tests with the offscreen platform; the program itself
    // must talk to the X server. Sound goes to SDL's silent driver so that
    // no machine's audio set-up can stall a case.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // Keeps the program away from the sockets and files of the user's own session.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), directory_.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(directory_.path());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // The modifier runs in the child between fork and exec, so it must be set before start.
    process_.setChildProcessModifier(endWithTheDriver);
    process_.start(program, {});
    if (!process_.waitForStarted(kStartTimeoutMs)) {
        error = QStringLiteral("qelmora did not start: ") + process_.errorString();
        return false;
    }
    return true;
}

std::optional<ProgramExit> ProgramUnderTest::waitForExit(int timeoutMs)
{
    // The state is asked first because waitForFinished also returns false for a process that has
    // already ended, which would look like a timeout.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(timeoutMs))
        return std::nullopt;
    return ProgramExit{process_.exitStatus(), process_.exitCode()};
}

QString ProgramUnderTest::output()
{
    // readAll empties QProcess's buffer, so the bytes are gathered in output_ and each call
    // returns the whole text. Decoding the whole again keeps a character intact when its bytes
    // arrive in two reads.
    output_ += process_.readAll();
    return QString::fromLocal8Bit(output_);
}

} // namespace qelmora::e2e
