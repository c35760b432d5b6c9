#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace qelmora::app {

void AfterFirstPaint::run(QWidget& widget, std::function<void()> task)
{
    new AfterFirstPaint(widget, std::move(task));
}

AfterFirstPaint::AfterFirstPaint(QWidget& widget, std::function<void()> task)
    : QObject(&widget)
    , task_(std::move(task))
{
    widget.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The paint and its flush to the screen finish before the event
        // loop comes to this.
        QTimer::singleShot(0, this, [this] {
            const std::function<void()> task = std::move(task_);
            deleteLater();
            task();
        });
    }
    return false;
}

} // namespace qelmora::app
