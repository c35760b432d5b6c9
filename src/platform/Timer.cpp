/*
 * Passes the timeouts of a child QTimer on as tick, and stays idle until setEnabled(true).
 */
#include "platform/Timer.h"

#include <QTimer>

namespace qelmora::platform {

Timer::Timer(QObject* parent, int intervalMs)
    : QObject(parent)
    , timer_(new QTimer(this))
{
    timer_->setInterval(intervalMs);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool enabled)
{
    // QTimer::start on a running timer begins the interval anew, so a running one is left alone.
    if (enabled && !timer_->isActive())
        timer_->start();
    else if (!enabled)
        timer_->stop();
}

bool Timer::isEnabled() const
{
    return timer_->isActive();
}

int Timer::interval() const
{
    return timer_->interval();
}

} // namespace qelmora::platform
