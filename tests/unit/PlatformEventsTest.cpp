// What the platform's controls and timer deliver to a page: a click only for
// a left press released over the control, a tick only from an enabled
// timer of a page that is still loaded, and a tool tip only from a page that
// is shown.

#include "PlatformTestSupport.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace qelmora;

namespace {
// Where a gesture presses and releases the mouse, and with which button.
enum class Spot { Control, BarePage, OutsideTheWindow };

struct Gesture {
    const char* name;
    Qt::MouseButton button;
    Spot press;
    Spot release;
    bool leaveAndComeBack; // the pointer leaves the control between press and release
    int clicks;
};

const Gesture kGestures[] = {
    {"left press and release on the control", Qt::LeftButton, Spot::Control, Spot::Control, false, 1},
    {"released over the bare page", Qt::LeftButton, Spot::Control, Spot::BarePage, false, 0},
    {"released outside the window", Qt::LeftButton, Spot::Control, Spot::OutsideTheWindow, false, 0},
    {"pressed on the bare page, released on the control", Qt::LeftButton, Spot::BarePage, Spot::Control, false, 0},
    {"dragged off and back before the release", Qt::LeftButton, Spot::Control, Spot::Control, true, 1},
    {"right button", Qt::RightButton, Spot::Control, Spot::Control, false, 0},
};

struct ControlKind {
    const char* name;
    // Makes the control on the page's inside and counts its clicks.
    std::function<QWidget*(QWidget* inside, int& clicks)> make;
};

const ControlKind kControlKinds[] = {
    {"label",
     [](QWidget* inside, int& clicks) {
         auto* label = new platform::Label(inside);
         label->setPlaceTwips(1500, 1500, 1500, 450);
         label->setCaption(QStringLiteral("文学常识"));
         QObject::connect(label, &platform::Label::clicked, [&clicks] { ++clicks; });
         return static_cast<QWidget*>(label);
     }},
    {"image",
     [](QWidget* inside, int& clicks) {
         auto* image = new platform::Image(inside);
         image->setPlaceTwips(1500, 1500, 0, 0);
         image->setPicture(qelmora::testing::solidPicture(75, 59, 0xffff00));
         QObject::connect(image, &platform::Image::clicked, [&clicks] { ++clicks; });
         return static_cast<QWidget*>(image);
     }},
    {"button",
     [](QWidget* inside, int& clicks) {
         auto* button = new platform::CommandButton(inside);
         button->setPlaceTwips(1500, 1500, 450, 450);
         QObject::connect(button, &platform::CommandButton::clicked, [&clicks] { ++clicks; });
         return static_cast<QWidget*>(button);
     }},
};

// The timers the event dispatcher delivers for a page timer's inner QTimer.
QList<QAbstractEventDispatcher::TimerInfo> registered(QTimer* inner)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(inner);
}

// The text of the tool tip on screen; empty while none shows.
QString shownToolTip()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            return qobject_cast<QLabel*>(window)->text();
    }
    return {};
}

// Sends what Qt sends once the pointer has rested on the button.
void askForToolTip(QWidget* button)
{
    const QPoint centre = button->rect().center();
    QHelpEvent event(QEvent::ToolTip, centre, button->mapToGlobal(centre));
    QCoreApplication::sendEvent(button, &event);
}

// Delivers the timer event that the event loop would deliver for timerId.
void deliverTimerEvent(QTimer* inner, int timerId)
{
    QTimerEvent event(timerId);
    QCoreApplication::sendEvent(inner, &event);
}
} // namespace

TEST(ControlClick, OnlyALeftPressReleasedOverTheControlClicksIt)
{
    for (const ControlKind& kind : kControlKinds) {
        platform::Form page;
        int clicks = 0;
        QWidget* control = kind.make(page.surface(), clicks);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QWindow* window = page.windowHandle();
        // In the window's own coordinates, as the window system gives them.
        auto at = [&](Spot spot) {
            switch (spot) {
            case Spot::Control: return control->mapTo(&page, control->rect().center());
            case Spot::BarePage: return page.surface()->mapTo(&page, QPoint(600, 450));
            case Spot::OutsideTheWindow: break;
            }
            return QPoint(page.width() + 40, page.height() + 40);
        };
        for (const Gesture& gesture : kGestures) {
            SCOPED_TRACE(std::string(kind.name) + ": " + gesture.name);
            clicks = 0;
            QTest::mousePress(window, gesture.button, Qt::NoModifier, at(gesture.press));
            if (gesture.leaveAndComeBack) {
                QTest::mouseMove(window, at(Spot::BarePage));
                QTest::mouseMove(window, at(Spot::Control));
            }
            QTest::mouseRelease(window, gesture.button, Qt::NoModifier, at(gesture.release));
            EXPECT_EQ(clicks, gesture.clicks);
        }
    }
}

TEST(PlatformTimer, TicksWhileEnabledAndNeverAfterItsPageUnloads)
{
    auto* page = new platform::Form;
    auto* timer = new platform::Timer(page, 200);
    QTimer* inner = timer->findChild<QTimer*>();
    ASSERT_TRUE(inner);
    int ticks = 0;
    QObject::connect(timer, &platform::Timer::tick, [&ticks] { ++ticks; });

    EXPECT_FALSE(timer->isEnabled());
    EXPECT_TRUE(registered(inner).isEmpty()) << "disabled at design";

    // Enabled, the event loop delivers it every 200 ms, and each delivery is a tick.
    timer->setEnabled(true);
    const QList<QAbstractEventDispatcher::TimerInfo> running = registered(inner);
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running[0].interval, 200);
    EXPECT_EQ(running[0].timerType, Qt::PreciseTimer);
    const int timerId = running[0].timerId;
    for (int i = 0; i < 3; ++i)
        deliverTimerEvent(inner, timerId);
    EXPECT_EQ(ticks, 3);

    // Enabling it again keeps its interval running rather than starting it anew.
    timer->setEnabled(true);
    ASSERT_EQ(registered(inner).size(), 1);
    EXPECT_EQ(registered(inner)[0].timerId, timerId);

    // Disabled, nothing is delivered, and an event already on its way is no tick.
    timer->setEnabled(false);
    EXPECT_TRUE(registered(inner).isEmpty());
    deliverTimerEvent(inner, timerId);
    EXPECT_EQ(ticks, 3);

    // Unloading the page stops its timer at once, before the window is deleted.
    timer->setEnabled(true);
    ASSERT_EQ(registered(inner).size(), 1);
    const int rerunId = registered(inner)[0].timerId;
    ticks = 0;
    const QPointer<platform::Timer> watched(timer);
    page->unload();
    ASSERT_TRUE(watched);
    EXPECT_FALSE(watched->isEnabled());
    EXPECT_TRUE(registered(inner).isEmpty());
    deliverTimerEvent(inner, rerunId);
    EXPECT_EQ(ticks, 0);
    qelmora::testing::processDeferredDeletes();
    EXPECT_FALSE(watched) << "the timer goes with its page";
}

TEST(ControlToolTip, ShowsWhileItsPageIsShownAndNeverOnceThePageHasUnloaded)
{
    platform::Form shownPage;
    auto* play = new platform::CommandButton(shownPage.surface());
    play->setPlaceTwips(360, 360, 450, 450);
    play->setToolTip(QStringLiteral("播放"));
    shownPage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shownPage));

    auto* unloadedPage = new platform::Form;
    auto* back = new platform::CommandButton(unloadedPage->surface());
    back->setPlaceTwips(1710, 360, 450, 450);
    back->setToolTip(QStringLiteral("返回"));
    unloadedPage->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(unloadedPage));
    // Its window lingers, hidden, until the event loop deletes it.
    unloadedPage->unload();

    askForToolTip(play);
    ASSERT_EQ(shownToolTip(), QStringLiteral("播放"));
    askForToolTip(back);
    EXPECT_EQ(shownToolTip(), QStringLiteral("播放")) << "the unloaded page's button put up its tip";
    qelmora::testing::processDeferredDeletes();
}
