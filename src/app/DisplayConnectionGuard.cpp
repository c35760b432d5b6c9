/*
 * Holds Qt's messages back while the application connects to its display. The constructor swaps in
 * a handler that stores each non-fatal message with copies of its context; a fatal one is turned
 * into a single line on stderr and exit status 1. connected(), called directly or by the
 * destructor, restores the earlier handler and replays what was held, in order.
 */
#include "app/DisplayConnectionGuard.h"

#include <cstdio>
#include <cstdlib>

namespace qelmora::app {

namespace {
// The message handler is a plain function: it finds its guard here.
DisplayConnectionGuard* activeGuard = nullptr;
} // namespace

DisplayConnectionGuard::DisplayConnectionGuard()
{
    // Set before the handler is installed, since handleMessage drops messages while there is no
    // active guard.
    activeGuard = this;
    holding_ = true;
    previous_ = qInstallMessageHandler(&DisplayConnectionGuard::handleMessage);
}

DisplayConnectionGuard::~DisplayConnectionGuard()
{
    connected();
}

void DisplayConnectionGuard::connected()
{
    // Makes a second call harmless: the destructor calls this again after an explicit call.
    if (!holding_)
        return;
    holding_ = false;
    // Must come before the replay: qt_message_output goes to the installed handler, and
    // handleMessage would lock heldMutex_ a second time.
    qInstallMessageHandler(previous_);
    activeGuard = nullptr;
    const std::lock_guard lock(heldMutex_);
    for (const HeldMessage& message : held_) {
        const QMessageLogContext context(message.file.isEmpty() ? nullptr : message.file.constData(), message.line,
                                         message.function.isEmpty() ? nullptr : message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held_.clear();
}

QString DisplayConnectionGuard::failureLine(const QString& reason)
{
    // A set QT_QPA_PLATFORM may select a platform that needs no DISPLAY, so the fixed line is used
    // only when all three variables are empty.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return QStringLiteral("qelmora: no display to show the lesson on: DISPLAY is not set");
    return QStringLiteral("qelmora: cannot open a display to show the lesson on: ")
         + reason.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void DisplayConnectionGuard::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    DisplayConnectionGuard* guard = activeGuard;
    if (!guard)
        return;
    const std::lock_guard lock(guard->heldMutex_);
    if (type != QtFatalMsg) {
        guard->held_.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                                QByteArray(context.category ? context.category : "default"), text});
        return;
    }
    // Qt would abort after this message: the program ends here instead,
    // before anything else of it has started.
    QString reason = text;
    // The first held qt.qpa message supplies the reason; without one, the fatal text itself does.
    for (const HeldMessage& message : guard->held_) {
        if (message.category.startsWith("qt.qpa")) {
            reason = message.text;
            break;
        }
    }
    const QByteArray line = failureLine(reason).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace qelmora::app
