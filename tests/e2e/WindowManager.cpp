/*
 * Runs openbox as a child process on the given display and hands it out only once it manages that
 * display. start() prepares a private environment, launches the process and then polls through the
 * session, a separate X connection, until the manager responds. Failures set error and return
 * null, with the destructor ending any process already launched.
 */
#include "e2e/WindowManager.h"

#include "e2e/ChildProcess.h"
#include "e2e/E2eCase.h"
#include "e2e/XSession.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace qelmora::e2e {

namespace {
constexpr int kStartTimeoutMs = 20000;
constexpr int kStopTimeoutMs = 5000;
} // namespace

std::unique_ptr<WindowManager> WindowManager::start(const QString& displayName, XSession& session,
                                                    QString& error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty()) {
        error = QStringLiteral("openbox is not installed (package openbox)");
        return nullptr;
    }
    std::unique_ptr<WindowManager> manager(new WindowManager);
    if (!manager->home_.isValid()) {
        error = QStringLiteral("no temporary directory: ") + manager->home_.errorString();
        return nullptr;
    }
    const QDir home(manager->home_.path());
    // Starts from the driver's own environment, so PATH and the like carry over, and replaces only
    // what ties openbox to a display, a user's files or a session.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    QProcess& process = manager->process_;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier(endWithTheDriver);
    process.start(program, {QStringLiteral("--sm-disable")});
    if (!process.waitForStarted(kStartTimeoutMs)) {
        error = QStringLiteral("openbox did not start: ") + process.errorString();
        return nullptr;
    }
    // It manages the display once its check window names it, and it is
    // done starting once it answers a request.
    const bool managing = waitFor(kStartTimeoutMs, [&] {
        // The first call of windowManagerAnswers() only sends a request and returns false, so
        // success takes at least two polls. The name is tested first, so no request goes out
        // before openbox is named.
        return (session.windowManagerName() == QLatin1String("Openbox") && session.windowManagerAnswers())
            || !manager->isRunning();
    });
    // The wait also ends when the process is no longer running, so a true managing alone does not
    // prove success.
    if (!managing || !manager->isRunning()) {
        error = QStringLiteral("openbox did not take the display within %1 ms%2: %3")
                    .arg(kStartTimeoutMs)
                    .arg(manager->isRunning() ? QString() : QStringLiteral(" and ended"))
                    .arg(manager->output().trimmed());
        return nullptr;
    }
    return manager;
}

WindowManager::~WindowManager()
{
    // Runs before the members are destroyed, so the process is stopped while its home directory
    // still exists.
    stopChild(process_, kStopTimeoutMs, kStopTimeoutMs);
}

QString WindowManager::output()
{
    // readAll() takes the text out of the process, so it is gathered in output_ and each call
    // returns everything from the start.
    output_ += process_.readAll();
    return QString::fromLocal8Bit(output_);
}

} // namespace qelmora::e2e
