#pragma once

#include <QProcess>
#include <QString>
#include <memory>

namespace qelmora::e2e {

// An Xvfb server of 1024 x 768 at 24 bits on a display number that the
// server picks itself among the free ones. It lives as long as this object
// and is ended by its process id.
class VirtualScreen {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    // Starts the server and waits until it takes connections. Returns null
    // and sets error when it cannot be started.
    static std::unique_ptr<VirtualScreen> start(QString& error);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // ":N"
    QString displayName() const { return displayName_; }

    // Ends the server and waits for it; the destructor does this too.
    void stop();

private:
    VirtualScreen() = default;

    QProcess server_;
    QString displayName_;
};

} // namespace qelmora::e2e
