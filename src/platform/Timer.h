#pragma once

#include <QObject>
#include <QTimer>

namespace qelmora::platform {

// A page's timer: an interval and an enabled state. It belongs to its page
// and goes with it when the page is unloaded.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent, int intervalMs);

    // Enabling a timer that runs already leaves its interval running.
    void setEnabled(bool enabled);
    bool isEnabled() const { return timer_.isActive(); }
    int interval() const { return timer_.interval(); }

signals:
    void tick();

private:
    QTimer timer_;
};

} // namespace qelmora::platform
