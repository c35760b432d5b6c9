#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <mutex>
#include <vector>

namespace qelmora::app {

// Qt answers a display that cannot be opened (none set, or one that is not
// there) with several lines of its platform plugins' messages and an abort,
// status 134. While the application connects to its display this guard
// holds the messages back: if the connection fails it says so in one line
// on stderr and ends the program with status 1; once connected, the held
// messages go on as they came.
class DisplayConnectionGuard {
public:
    DisplayConnectionGuard();
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;

    // The application has its display: messages take their usual way again.
    void connected();

    // The line said when no display can be opened, from the environment and
    // the platform plugin's first message about it.
    static QString failureLine(const QString& reason);

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_ = nullptr;
    // Messages may come from any thread.
    std::mutex heldMutex_;
    std::vector<HeldMessage> held_;
    bool holding_ = false;
};

} // namespace qelmora::app
