#include "FuzzSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>

namespace qelmora::fuzz {

namespace {
// Both live to the end of the process; they are never destroyed, so that no
// Qt object outlives the runtime it needs at exit.
QGuiApplication* application = nullptr;
QTemporaryDir* inputDirectory = nullptr;

void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

void startQt(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(discardMessage);
    application = new QGuiApplication(*argc, *argv);
    inputDirectory = new QTemporaryDir;
    if (!inputDirectory->isValid())
        std::abort();
    // The directory goes when the fuzzer ends by exit(); its inputs are kept
    // as artifacts by libFuzzer itself.
    std::atexit([] { inputDirectory->remove(); });
}

QString writeInput(const QString& fileName, const std::uint8_t* data, std::size_t size)
{
    const QString path = inputDirectory->filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    if (size > 0 && file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != qint64(size))
        std::abort();
    return path;
}

QString inputDirectoryPath()
{
    return inputDirectory->path();
}

} // namespace qelmora::fuzz
