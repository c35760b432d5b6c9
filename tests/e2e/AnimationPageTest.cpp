#include "e2e/AnimationCase.h"
#include "e2e/SecondClient.h"

namespace qelmora::e2e {
namespace {

using namespace animation;
using AnimationPage = AnimationCase;

// Just after the page opens the buttons show their plain faces; the first
// move over the page gives them their pictures, and the highlight follows
// the mouse from one button to the next.
TEST_F(AnimationPage, ButtonsGetTheirPicturesAtTheFirstMoveAndTheHighlightFollowsTheMouse)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(openPage());

    QImage shot = inside();
    for (const ButtonDesign& design : kButtons)
        EXPECT_TRUE(areaIsPlain(shot, buttonPlace(design.button), buttonInterior(design.button)))
            << "before any move the buttons show no picture";
    EXPECT_TRUE(areaUnchanged(pageBackground(), shot, {kPage, "scene"}, kScene)) << "the page shows its background";

    moveTo(layout::kBareAnimationPage);
    EXPECT_TRUE(waitFor(kReactTimeoutMs, [&] {
        shot = inside();
        return buttonShows(shot, Button::Play, 0) && buttonShows(shot, Button::Exit, 0);
    }));
    EXPECT_TRUE(buttonShows(shot, Button::Play, 0));
    EXPECT_TRUE(buttonShows(shot, Button::Exit, 0));
    // Pause and stop are disabled until a run starts: their pictures show,
    // greyed.
    EXPECT_FALSE(areaIsPlain(shot, buttonPlace(Button::Pause), buttonInterior(Button::Pause)))
        << "animation page: the pause button shows no picture after the first move";
    EXPECT_FALSE(areaIsPlain(shot, buttonPlace(Button::Stop), buttonInterior(Button::Stop)))
        << "animation page: the stop button shows no picture after the first move";

    moveTo(layout::buttonCentre(Button::Play));
    EXPECT_TRUE(waitFor(kReactTimeoutMs, [&] { return bool(buttonShows(shot = inside(), Button::Play, 1)); }));
    EXPECT_TRUE(buttonShows(shot, Button::Play, 1)) << "the play button under the mouse";
    EXPECT_TRUE(buttonShows(shot, Button::Exit, 0));
    waitFor(kReactTimeoutMs, [&] { return bool(handCursorShows(x().cursor(), "")); });
    EXPECT_TRUE(handCursorShows(x().cursor(), "animation page, play button"));

    // Straight from one button onto another: the new one is highlighted and
    // the old one normal again.
    moveTo(layout::buttonCentre(Button::Exit));
    EXPECT_TRUE(waitFor(kReactTimeoutMs, [&] { return bool(buttonShows(shot = inside(), Button::Exit, 1)); }));
    EXPECT_TRUE(buttonShows(shot, Button::Exit, 1)) << "the return button under the mouse";
    EXPECT_TRUE(buttonShows(shot, Button::Play, 0)) << "the play button, left for the return button";

    moveTo(layout::kBareAnimationPage);
    EXPECT_TRUE(waitFor(kReactTimeoutMs, [&] { return bool(buttonShows(shot = inside(), Button::Exit, 0)); }));
    EXPECT_TRUE(buttonShows(shot, Button::Exit, 0)) << "the return button, with the mouse on the bare page";
    EXPECT_TRUE(buttonShows(shot, Button::Play, 0));
    EXPECT_FALSE(handCursorShows(x().cursor(), "animation page, bare page"))
        << "animation page: the hand over the bare page";
}

// A whole run, 155 ticks of 200 ms: how it begins, how it ends, and that
// the play button then starts it anew.
TEST_F(AnimationPage, AWholeRunFromItsFirstFrameToItsLast)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(openPage());
    // Onto the play button by way of the bare page, each move seen to:
    // quick moves reach the program as their last one.
    moveTo(layout::kBareAnimationPage);
    QImage shot;
    ASSERT_TRUE(waitFor(kReactTimeoutMs, [&] { return bool(buttonShows(shot = inside(), Button::Play, 0)); }));
    moveTo(layout::buttonCentre(Button::Play));
    ASSERT_TRUE(waitFor(kReactTimeoutMs, [&] { return bool(buttonShows(shot = inside(), Button::Play, 1)); }));

    QElapsedTimer clock;
    clock.start();
    x().click();
    ASSERT_TRUE(waitFor(kReactTimeoutMs, [&] { return skyIs(shot = inside(), kFirstSky); }))
        << skyShows(shot, kFirstSky, {kClearSkyColumns[0]}).message();
    const qint64 firstFrameMs = clock.elapsed();
    // The first tick comes one interval after the click.
    EXPECT_GE(firstFrameMs, kTickMs - 50) << "animation page: the first frame showed too soon after the click";

    // The start: the first sky, the whole sun where the frame has it, the
    // boat beside it, the first line of the poem alone.
    EXPECT_TRUE(skyShows(shot, kFirstSky, {kClearSkyColumns.begin(), kClearSkyColumns.end()}));
    const std::optional<int> frame = frameBySun(shot);
    ASSERT_TRUE(frame) << figureAt(shot, sun(), sunInFrame(0), QStringLiteral("the sun of frame 0")).message();
    EXPECT_LE(*frame, 14) << "animation page: the first shot after the click shows frame " << *frame;
    EXPECT_TRUE(figureAt(shot, boat(), boatInFrame(*frame), QStringLiteral("the boat of frame %1").arg(*frame)));
    EXPECT_TRUE(poemShowsLines(shot, 1));
    const QImage start = shot;

    // The end: the frame of tick 154 turns the pause and stop buttons off.
    const bool ended = waitFor(kRunTimeoutMs, [&] { return !buttonShows(shot = inside(), Button::Pause, 0); }, 50);
    const qint64 runMs = clock.elapsed() - firstFrameMs;
    ASSERT_TRUE(ended) << "animation page: the pause button was still enabled " << kRunTimeoutMs << " ms after play";
    // 154 ticks of 200 ms, 30.8 s; the margin is for a loaded machine.
    EXPECT_GE(runMs, kRunTicks * kTickMs - 800) << "animation page: the run ended too soon";
    EXPECT_LE(runMs, kRunTicks * kTickMs + 5000) << "animation page: the run ended too late";
    EXPECT_FALSE(buttonShows(shot, Button::Stop, 0)) << "the stop button after the end";

    EXPECT_TRUE(skyShows(shot, kLastSky, {kClearSkyColumns.begin(), kClearSkyColumns.end()}));
    // Where the sun went down, the sky's bands show right to the horizon.
    for (int band = 77; band < 85; ++band)
        EXPECT_TRUE(pixelIs(shot, {kPage, QStringLiteral("sky band %1 where the sun set").arg(band)},
                            QPoint(520, 3 * band), Color{skyBand(2, 10, 8, band)}));
    EXPECT_TRUE(areaLacks(shot, {kPage, "sky, after the sun has set"}, QRect(0, 0, 659, layout::kSkyRows),
                          Color::of(255, 120, 0, 60)));
    EXPECT_TRUE(poemShowsLines(shot, 6));

    struct Place {
        const char* name;
        QPoint at;
    };
    const Place birds[] = {{"Bird1", {261, 272}}, {"Bird2", {368, 379}}, {"Bird3", {465, 192}},
                           {"Bird4", {438, 349}}, {"Bird5", {505, 145}}, {"Bird6", {585, 346}},
                           {"Bird7", {558, 269}}, {"Bird8", {488, 192}}, {"Bird9", {391, 209}}};
    const Figure aBird = bird();
    for (const Place& place : birds) {
        // The poem is drawn over the birds.
        EXPECT_TRUE(figureAt(shot, aBird, place.at, QString::fromLatin1(place.name), layout::kPoem));
        // and the place shows no bird at the start.
        EXPECT_TRUE(areaLacks(start, {kPage, QStringLiteral("%1's last place at the start").arg(QLatin1String(place.name))},
                              QRect(place.at + layout::kBirdFigure.topLeft(), layout::kBirdFigure.size()),
                              kWhite, 20));
    }
    EXPECT_TRUE(figureAt(shot, boat(), {93, 441}, QStringLiteral("the boat at rest")));

    // The last frame stays: nothing more is drawn.
    const QImage last = shot;
    QThread::msleep(1000);
    EXPECT_TRUE(areaUnchanged(last, inside(), {kPage, "the last frame a second later"}, QRect(QPoint(0, 0), layout::kInsideSize)));

    // Play after the end starts anew.
    x().click();
    ASSERT_TRUE(waitFor(kReactTimeoutMs, [&] { return skyIs(shot = inside(), kFirstSky); }))
        << "play after the end: " << skyShows(shot, kFirstSky, {kClearSkyColumns[0]}).message();
    const std::optional<int> again = frameBySun(shot);
    EXPECT_TRUE(again && *again <= 14) << "play after the end: the run did not start at frame 0";
    EXPECT_TRUE(poemShowsLines(shot, 1)) << "play after the end";
}

// Pause holds the frame, play resumes it with the next one, Esc pauses
// as the pause button does, and play after stop starts anew.
TEST_F(AnimationPage, PauseResumeEscAndStop)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(openPage());
    moveTo(layout::kBareAnimationPage);
    ASSERT_NO_FATAL_FAILURE(playAndWaitForTheFirstFrame());

    // Pause once the second line shows: from frame 15 on.
    QImage shot;
    ASSERT_TRUE(waitFor(kShowTimeoutMs, [&] { return bool(poemShowsLines(shot = inside(), 2)); }))
        << poemShowsLines(shot, 2).message();
    clickButton(Button::Pause);
    ASSERT_TRUE(waitForStillScene("the pause click"));
    const QImage paused = inside();
    const std::optional<int> pausedFrame = frameBySun(paused);
    ASSERT_TRUE(pausedFrame) << "paused: the sun is not at a frame's place";
    // Paused is a matter of time: a second without a frame.
    QThread::msleep(1000);
    EXPECT_TRUE(areaUnchanged(paused, inside(), {kPage, "paused scene a second later"}, kScene));

    // Resume: the next frame, not frame 0.
    clickButton(Button::Play);
    ASSERT_TRUE(waitForMovingScene("the resume click"));
    shot = inside();
    const std::optional<int> resumedFrame = frameBySun(shot);
    ASSERT_TRUE(resumedFrame) << "resumed: the sun is not at a frame's place";
    EXPECT_GT(*resumedFrame, *pausedFrame) << "resume went back, from frame " << *pausedFrame;
    EXPECT_LE(*resumedFrame, *pausedFrame + 2) << "resume skipped frames, from frame " << *pausedFrame;
    EXPECT_TRUE(poemShowsLines(shot, 2)) << "resumed";

    // Run on into the second sky, frame 25, then pause with Esc.
    ASSERT_TRUE(waitFor(kShowTimeoutMs, [&] { return skyIs(inside(), kSecondSky); }))
        << "the sky of frame 25 did not come";
    x().pressKey(Key::Escape);
    ASSERT_TRUE(waitForStillScene("Esc"));
    const QImage escaped = inside();
    QThread::msleep(1000);
    EXPECT_TRUE(areaUnchanged(escaped, inside(), {kPage, "scene a second after Esc"}, kScene));
    EXPECT_TRUE(skyShows(escaped, kSecondSky, {kClearSkyColumns.begin(), kClearSkyColumns.end()}));

    // Stop while paused keeps the frame; play then starts anew at frame 0.
    clickButton(Button::Stop);
    QThread::msleep(kSettleMs);
    EXPECT_TRUE(areaUnchanged(escaped, inside(), {kPage, "scene after stop"}, kScene));
    clickButton(Button::Play);
    ASSERT_TRUE(waitFor(kReactTimeoutMs, [&] { return skyIs(shot = inside(), kFirstSky); }))
        << "play after stop: " << skyShows(shot, kFirstSky, {kClearSkyColumns[0]}).message();
    EXPECT_TRUE(poemShowsLines(shot, 1)) << "play after stop";
    const std::optional<int> anew = frameBySun(shot);
    EXPECT_TRUE(anew && *anew <= 14) << "play after stop did not start at frame 0";
}

// A window of another client over the paused page, then gone: the page
// repaints what it uncovers as the frame was, though no tick shows it.
TEST_F(AnimationPage, AWindowOverThePausedPageUncoversTheFrameAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(openPage());
    moveTo(layout::kBareAnimationPage);
    ASSERT_NO_FATAL_FAILURE(playAndWaitForTheFirstFrame());
    clickButton(Button::Pause);
    ASSERT_TRUE(waitForStillScene("the pause click"));
    const QImage paused = inside();

    SecondClient other(displayName());
    ASSERT_TRUE(other.isOpen());
    // Over the sky, the sun, the poem and the boat, beside the buttons.
    const QRect covered(200, 70, 420, 300);
    const unsigned long id = other.mapWindow(covered.translated(insideOrigin()));
    ASSERT_TRUE(waitFor(kReactTimeoutMs, [&] { return changedBounds(paused, inside(), covered) == covered; }))
        << "the other client's black window did not show over the page";
    other.destroyWindow(id);
    QImage shot;
    EXPECT_TRUE(waitFor(kReactTimeoutMs, [&] { return changedBounds(paused, shot = inside(), kScene).isNull(); }))
        << areaUnchanged(paused, shot, {kPage, "the scene once the other window went"}, kScene).message();
}

// Return during a run closes the page at once; the next showing is the
// design state again, and its first play starts anew.
TEST_F(AnimationPage, ReturnDuringARunThenTheNextShowingIsInItsDesignState)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(openPage());
    moveTo(layout::kBareAnimationPage);
    ASSERT_NO_FATAL_FAILURE(playAndWaitForTheFirstFrame());
    ASSERT_TRUE(waitFor(kShowTimeoutMs, [&] { return bool(poemShowsLines(inside(), 2)); }))
        << "the second poem line did not come";

    clickButton(Button::Exit);
    ASSERT_TRUE(waitForStartPageOnTop(kPage));
    ASSERT_TRUE(waitForMenu(kAnimationEntry));
    expectTheDesignStateAtTheNextShowing();
}

} // namespace
} // namespace qelmora::e2e
