#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace qelmora::e2e {

class XSession;

// Debian's openbox managing the windows of one X display as on a user's
// desktop, with the configuration Debian ships (/etc/xdg/openbox/rc.xml:
// Alt+F4 closes the focused window, Alt+Tab switches windows). It lives as
// long as this object and is ended by its process id.
class WindowManager {
public:
    // Starts openbox and waits until it manages the display and answers
    // requests. Returns null and sets error when it cannot.
    static std::unique_ptr<WindowManager> start(const QString& displayName, XSession& session, QString& error);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    // What openbox wrote so far.
    QString output();

private:
    WindowManager() = default;

    // Its own configuration home, empty: no user's settings apply.
    QTemporaryDir home_;
    QProcess process_;
    QByteArray output_;
};

} // namespace qelmora::e2e
