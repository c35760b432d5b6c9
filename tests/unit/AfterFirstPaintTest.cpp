/*
 * Checks with a paint-counting widget that a task handed to AfterFirstPaint::run waits for the
 * widget's first paint, runs a single time, and is dropped if the widget dies first.
 */
#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

using qelmora::app::AfterFirstPaint;

namespace {
class CountingWidget final : public QWidget {
public:
    int paints = 0;
    int* runs = nullptr;
    int runsAtFirstPaint = -1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The old count is compared, so later paints leave the record alone; runs must be set
        // before the widget is shown, as it is dereferenced here.
        if (paints++ == 0)
            runsAtFirstPaint = *runs;
    }
};
} // namespace

// The sound output opens from here: before the first paint it would hold the
// paint up, and it must open only once.
TEST(AfterFirstPaint, RunsOnceFromTheEventLoopAfterTheFirstPaint)
{
    CountingWidget widget;
    int runs = 0;
    widget.runs = &runs;
    int paintsSeen = -1;
    AfterFirstPaint::run(widget, [&] {
        ++runs;
        paintsSeen = widget.paints;
    });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "a widget not shown has not painted";

    widget.show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(widget.runsAtFirstPaint, 0) << "the paint was not held up";
    EXPECT_GE(paintsSeen, 1) << "the task came after the paint";

    // repaint() paints at once, without the event loop; the passes after it would let a wrongly
    // queued second task show itself.
    widget.repaint();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "later paints run nothing";
}

TEST(AfterFirstPaint, AWidgetGoneBeforeItsFirstPaintRunsNothing)
{
    int runs = 0;
    auto* widget = new QWidget;
    AfterFirstPaint::run(*widget, [&] { ++runs; });
    widget->show();
    // Deleted before any pass of the event loop, so a task still pending would run in the passes
    // below.
    delete widget;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}
