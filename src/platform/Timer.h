#pragma once

#include <QObject>

class QTimer;

namespace qelmora::platform {

// A page's timer: an interval and an enabled state. It belongs to its page
// and goes with it when the page is unloaded.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent, int intervalMs);

    // Enabling a timer that runs already leaves its interval running.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    int interval() const;

signals:
    void tick();

private:
    // A child of the timer, so that its timer events can be found and
    // delivered without waiting for them.
    QTimer* timer_;
};

} // namespace qelmora::platform
