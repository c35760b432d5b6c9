#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace qelmora::app {

// Runs a task once, from the event loop, after a widget's first paint has
// been painted and handed to the screen: work the first page need not wait
// for goes there. Deletes itself with the widget, or once the task has run.
class AfterFirstPaint final : public QObject {
public:
    static void run(QWidget& widget, std::function<void()> task);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(QWidget& widget, std::function<void()> task);

    std::function<void()> task_;
};

} // namespace qelmora::app
