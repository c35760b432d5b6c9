// What the window shows during a run: after every tick, whatever part of
// the frame the tick repainted, the window holds the back buffer as it is.
#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "scene/PlayFrm.h"
#include "scene/PlayWindow.h"
#include "support/PagePixels.h"
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

using namespace qelmora;

namespace {
class ShownFrameTest : public ::testing::Test, protected qelmora::testing::TestContext {
protected:
    ShownFrameTest()
    {
        // The real background: the figures' old places show it again.
        dir.copySample(common::kBackgroundFile);
        dir.write(common::kClickSoundFile, "RIFF");
        dir.write(common::kPlaySoundFile, "RIFF");
        loadAndShow();
    }
    ~ShownFrameTest() override
    {
        if (page.isLoaded())
            form().hide();
    }
    void loadAndShow()
    {
        page.load();
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
        QCoreApplication::processEvents();
    }
    platform::Form& form() { return page.window().form(); }
    // The repaint a tick asks for is a posted event. The event loop itself
    // is not run: it would also deliver Timer1's own ticks once 200 ms
    // have passed, between a tick and its check.
    static void deliverRepaints() { QCoreApplication::sendPostedEvents(); }

    // The inside as the window holds it: offscreen, a grab of the window
    // reads its backing store.
    QImage shownInside()
    {
        const QImage shot = form().screen()->grabWindow(form().winId()).toImage();
        return shot.copy(platform::Form::kBorder, platform::Form::kBorder, platform::Form::kInsideWidth,
                         platform::Form::kInsideHeight)
            .convertToFormat(QImage::Format_RGB32);
    }
    // The first pixel where the window does not show the back buffer, but
    // under the buttons, which stand over it; empty when there is none.
    std::string differenceFromBackBuffer()
    {
        QRegion covered;
        for (const platform::CommandButton* button : {&page.window().Cmdplay(), &page.window().CmdPause(),
                                                      &page.window().CmdStop(), &page.window().CmdExit()})
            covered += button->geometry();
        return qelmora::testing::firstDifference(shownInside(), form().backBuffer(), covered);
    }
    // Ticks as the timer would, checking the window after each shown tick.
    void tickAndCheck(int ticks, const std::string& what)
    {
        for (int tick = 0; tick < ticks && page.window().Timer1().isEnabled(); ++tick) {
            page.Timer1_Timer();
            deliverRepaints();
            ASSERT_EQ(differenceFromBackBuffer(), "") << what << ", tick " << tick << ", frame "
                                                      << page.timeline().iFrame();
        }
    }
    void expectShowsBackBuffer(const std::string& what)
    {
        deliverRepaints();
        EXPECT_EQ(differenceFromBackBuffer(), "") << what;
    }

    common::SharedPictures shared;
    scene::PlayFrm page{context(), shared};
};
} // namespace

// The checks below rest on this: the grab shows what was last repainted
// into the backing store, not the back buffer drawn anew.
TEST_F(ShownFrameTest, TheGrabOfTheWindowIsWhatWasLastShown)
{
    ASSERT_EQ(differenceFromBackBuffer(), "");
    const QImage before = shownInside();
    form().backBuffer().fill(0xff0000u);
    deliverRepaints();
    EXPECT_EQ(shownInside(), before) << "a back buffer not yet shown";

    const QRect place(200, 300, 40, 30);
    const QRect places[] = {place, QRect(650, 500, 40, 40)};
    form().showBackBuffer(places);
    deliverRepaints();
    const QImage shown = shownInside();
    EXPECT_EQ(shown.pixel(place.topLeft()) & 0xffffffu, 0xff0000u);
    EXPECT_EQ(shown.pixel(place.bottomRight()) & 0xffffffu, 0xff0000u);
    EXPECT_EQ(shown.pixel(658, 505) & 0xffffffu, 0xff0000u) << "a place reaching past the inside";
    EXPECT_EQ(shown.pixel(place.left() - 1, place.top()), before.pixel(place.left() - 1, place.top()));
    EXPECT_EQ(shown.pixel(place.left(), place.bottom() + 1), before.pixel(place.left(), place.bottom() + 1));
    EXPECT_EQ(shown.pixel(10, 10), before.pixel(10, 10));
}

TEST_F(ShownFrameTest, EveryTickOfAWholeRunShowsTheBackBuffer)
{
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCheck(1000, "the run"));
    EXPECT_FALSE(page.window().Timer1().isEnabled()) << "the run ended";
    EXPECT_EQ(page.timeline().iFrame(), 155);
}

TEST_F(ShownFrameTest, PauseResumeStopAndReplayShowTheBackBuffer)
{
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCheck(20, "first play"));
    page.CmdPause_Click();
    expectShowsBackBuffer("paused");
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCheck(90, "resumed"));
    page.CmdStop_Click();
    expectShowsBackBuffer("stopped at frame 110");
    // Play after stop starts anew at frame 0, under another sky.
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCheck(4, "replay"));
    // And stopped at frame 4 under the first sky, anew under the same.
    page.CmdStop_Click();
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCheck(30, "replay under the same sky"));
    page.CmdPause_Click();
    page.CmdStop_Click();
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCheck(1000, "replay after pause and stop"));
}

// The next showing clears the page to its background: its first frame,
// under the sky the last showing left, is still shown whole.
TEST_F(ShownFrameTest, TheNextShowingShowsItsFramesAsDrawn)
{
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCheck(10, "first showing"));
    page.CmdExit_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NO_FATAL_FAILURE(loadAndShow());
    expectShowsBackBuffer("the next showing, cleared");
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCheck(60, "the next showing"));
}
