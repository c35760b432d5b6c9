/*
 * Launches Xvfb as a child process, learns its display number from its standard output and keeps
 * it as the name that clients connect to. start() goes through launch, read and parse in turn, and
 * each failure sets error and returns null. The destructor and stop() share one way of ending the
 * server.
 */
#include "e2e/VirtualScreen.h"

#include "e2e/ChildProcess.h"

#include <QStandardPaths>

namespace qelmora::e2e {

namespace {
constexpr int kStartTimeoutMs = 20000;
constexpr int kStopTimeoutMs = 5000;
} // namespace

std::unique_ptr<VirtualScreen> VirtualScreen::start(QString& error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        error = QStringLiteral("Xvfb is not installed (package xvfb)");
        return nullptr;
    }
    // From here on an early return destroys this object, and its destructor stops whatever was
    // launched.
    std::unique_ptr<VirtualScreen> screen(new VirtualScreen);
    QProcess& server = screen->server_;
    // With -displayfd the server takes the first free display number and
    // writes it to standard output once it accepts connections.
    server.setProgram(program);
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("%1x%2x24").arg(kWidth).arg(kHeight),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                         QStringLiteral("-noreset")});
    // Keeps error text out of the number parsed below and available for the failure message.
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.setChildProcessModifier(endWithTheDriver);
    server.start();
    if (!server.waitForStarted(kStartTimeoutMs)) {
        error = QStringLiteral("Xvfb did not start: ") + server.errorString();
        return nullptr;
    }
    // The number can arrive in pieces: "1" and then "2\n" must give 12, so reading goes on until
    // the newline. The timeout applies to each wait, not to the whole loop.
    QByteArray output;
    while (!output.contains('\n')) {
        if (!server.waitForReadyRead(kStartTimeoutMs)) {
            error = QStringLiteral("Xvfb gave no display number: ")
                  + QString::fromLocal8Bit(server.readAllStandardError()).trimmed();
            return nullptr;
        }
        output += server.readAllStandardOutput();
    }
    bool ok = false;
    const int number = output.trimmed().toInt(&ok);
    if (!ok) {
        error = QStringLiteral("Xvfb wrote no display number: ") + QString::fromLocal8Bit(output);
        return nullptr;
    }
    screen->displayName_ = QStringLiteral(":%1").arg(number);
    return screen;
}

VirtualScreen::~VirtualScreen()
{
    stop();
}

void VirtualScreen::stop()
{
    stopChild(server_, kStopTimeoutMs, kStopTimeoutMs);
}

} // namespace qelmora::e2e
