#include "e2e/MenuChecks.h"

#include <array>

namespace qelmora::e2e {
namespace {

#if QELMORA_E2E_HAS_PLAYFRM && QELMORA_E2E_HAS_PLAY_PICTURES && QELMORA_E2E_HAS_START_PICTURES

using layout::Button;

const QString kPage = QStringLiteral("animation page");
constexpr int kAnimationEntry = 1;
constexpr int kTickMs = 200;
// Frame 0 to frame 154 are 154 ticks apart.
constexpr int kRunTicks = 154;
// The whole run is 31 s; its end is waited for with a margin.
constexpr int kRunTimeoutMs = 45000;
constexpr Colour kPoemLetters = Colour::of(255, 255, 255, 100);
constexpr int kPoemLetterPixels = 20;
constexpr Colour kWhite = Colour::of(255, 255, 255);

struct ButtonDesign {
    Button button;
    const char* name;
    const char* pictures; // assets/play/<pictures>0.bmp and 1.bmp
};
constexpr std::array<ButtonDesign, 4> kButtons{{
    {Button::Play, "play button", "play"},
    {Button::Pause, "pause button", "pause"},
    {Button::Stop, "stop button", "stop"},
    {Button::Exit, "return button", "exit"},
}};

QImage buttonPicture(Button button, int index)
{
    return designPicture(QStringLiteral("assets/play/%1%2.bmp")
                             .arg(QLatin1String(kButtons[static_cast<std::size_t>(button)].pictures))
                             .arg(index));
}

Where buttonPlace(Button button)
{
    return {kPage, QString::fromLatin1(kButtons[static_cast<std::size_t>(button)].name)};
}

// The inside of a button's face, clear of its edges and its focus frame.
QRect buttonInterior(Button button)
{
    return layout::button(button).adjusted(4, 4, -4, -4);
}

// The button shows its picture, 32 x 32 on a 30 x 30 face: centred, so the
// picture's pixel (1, 1) lands on the face's (0, 0).
::testing::AssertionResult buttonShows(const QImage& inside, Button button, int index)
{
    const QImage picture = buttonPicture(button, index);
    const QPoint pictureCorner = layout::button(button).topLeft() - QPoint(1, 1);
    const QRect interior = buttonInterior(button).translated(-pictureCorner);
    return areaShowsPicture(inside, buttonPlace(button), pictureCorner, picture, interior,
                            QStringLiteral("%1%2.bmp")
                                .arg(QLatin1String(kButtons[static_cast<std::size_t>(button)].pictures))
                                .arg(index));
}

// The sky's band colours as the tick paints them for its three arguments:
// band k covers rows 3k to 3k + 2 once the next band has painted over its
// last row; band k's top row is its own in either reading of the box.
QRgb skyBand(int redStep, int green, int blueStep, int band)
{
    int r = 0, g = 0, b = 255;
    for (int k = 0; k < band; ++k) {
        if (r < 250)
            r += redStep;
        g = green;
        if (b > 10)
            b -= blueStep;
    }
    return Colour::of(r, g, b).rgb;
}

struct SkyArguments {
    int redStep, green, blueStep;
    const char* frames;
};
constexpr SkyArguments kFirstSky{5, 10, 5, "frames 0 to 24"};
constexpr SkyArguments kSecondSky{4, 10, 6, "frames 25 to 75"};
constexpr SkyArguments kLastSky{2, 10, 8, "frames 125 to 154"};

// The sky's columns that no sun, bird or poem covers at the start or the
// end of a run.
constexpr std::array<int, 2> kClearSkyColumns{20, 600};

::testing::AssertionResult skyShows(const QImage& inside, const SkyArguments& sky, const std::vector<int>& columns)
{
    for (int band = 0; band < 85; ++band) {
        const Colour expected{skyBand(sky.redStep, sky.green, sky.blueStep, band)};
        for (int column : columns) {
            const auto result = pixelIs(inside,
                                        {kPage, QStringLiteral("sky band %1 of %2 (%3, %4, %5), its top row")
                                                    .arg(band).arg(QLatin1String(sky.frames))
                                                    .arg(sky.redStep).arg(sky.green).arg(sky.blueStep)},
                                        QPoint(column, 3 * band), expected);
            if (!result)
                return result;
        }
    }
    return ::testing::AssertionSuccess();
}

bool skyIs(const QImage& inside, const SkyArguments& sky)
{
    // Band 1 tells the sky arguments apart.
    return inside.pixel(kClearSkyColumns[0], 3) == skyBand(sky.redStep, sky.green, sky.blueStep, 1);
}

// A masked figure: where its mask is black the page shows the image's
// pixels, exactly.
struct Figure {
    QImage mask;
    QImage image;
    QString name;
};

Figure sun()
{
    return {designPicture(QStringLiteral("assets/play/son0.bmp")), designPicture(QStringLiteral("assets/play/son1.bmp")),
            QStringLiteral("the sun")};
}
Figure bird()
{
    return {designPicture(QStringLiteral("assets/play/bird0.bmp")),
            designPicture(QStringLiteral("assets/play/bird1.bmp")), QStringLiteral("a bird")};
}
Figure boat()
{
    return {designPicture(QStringLiteral("assets/play/chuan1.bmp")),
            designPicture(QStringLiteral("assets/play/chuan0.bmp")), QStringLiteral("the boat")};
}

::testing::AssertionResult figureAt(const QImage& inside, const Figure& figure, QPoint place, const QString& what,
                                    const QRect& covered = {})
{
    if (figure.mask.isNull() || figure.image.isNull())
        return ::testing::AssertionFailure() << "the pictures of " << figure.name.toStdString() << " cannot be read";
    int checked = 0, differing = 0;
    QString first;
    for (int y = 0; y < figure.mask.height(); ++y) {
        for (int x = 0; x < figure.mask.width(); ++x) {
            const QPoint onPage = place + QPoint(x, y);
            if ((figure.mask.pixel(x, y) & 0xffffff) != 0 || !inside.rect().contains(onPage) || covered.contains(onPage))
                continue;
            ++checked;
            const QRgb expected = figure.image.pixel(x, y);
            if (inside.pixel(onPage) == expected)
                continue;
            if (differing++ == 0)
                first = QStringLiteral("(%1, %2) expected %3, saw %4")
                            .arg(onPage.x()).arg(onPage.y()).arg(rgbText(expected), rgbText(inside.pixel(onPage)));
        }
    }
    if (checked > 0 && differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << kPage.toStdString() << ", " << what.toStdString() << " at ("
                                         << place.x() << ", " << place.y() << "): expected "
                                         << figure.name.toStdString() << "; " << differing << " of its " << checked
                                         << " figure pixels differ, the first at " << first.toStdString();
}

// The sun's place in frame f, 0 to 44, after its step: (301 + f, 131 + f).
QPoint sunInFrame(int frame)
{
    return {301 + frame, 131 + frame};
}

// The frame of the first 25 whose whole sun the shot shows.
std::optional<int> frameBySun(const QImage& inside)
{
    const Figure theSun = sun();
    for (int frame = 0; frame <= 44; ++frame)
        if (figureAt(inside, theSun, sunInFrame(frame), {}))
            return frame;
    return std::nullopt;
}

// The boat's place in frame f of the first 53, after its step.
QPoint boatInFrame(int frame)
{
    if (frame <= 20)
        return {500 - 7 * (frame + 1), 270 + 3 * (frame + 1)};
    return {353 - 7 * (frame - 20), 333};
}

::testing::AssertionResult poemShowsLines(const QImage& inside, int lines)
{
    for (int line = 0; line < 6; ++line) {
        const Where where{kPage, QStringLiteral("poem line %1").arg(line + 1)};
        const auto result = line < lines
                                ? areaHas(inside, where, layout::poemLine(line), kPoemLetters, kPoemLetterPixels)
                                : areaLacks(inside, where, layout::poemLine(line), kPoemLetters);
        if (!result)
            return result;
    }
    return ::testing::AssertionSuccess();
}

// The scene below the buttons' row, where the frames differ.
constexpr QRect kScene{0, 60, 659, 446};

class AnimationPage : public MenuCase {
protected:
    void openPage()
    {
        ASSERT_NO_FATAL_FAILURE(chooseEntry(kAnimationEntry));
        ASSERT_NO_FATAL_FAILURE(waitForPageOverStartPage(kPage));
        // Drawn once the play button's face shows, in the standard palette's grey.
        ASSERT_TRUE(waitFor(kShowTimeoutMs, [&] {
            return countPixels(inside(), buttonInterior(Button::Play), Colour::of(239, 239, 239)) > 300;
        })) << "animation page: the play button's face did not show";
    }

    void clickButton(Button button)
    {
        clickAt(layout::buttonCentre(button));
    }

    // Plays from the not-started state and waits for frame 0 (or 1):
    // the first sky.
    void playAndWaitForTheFirstFrame()
    {
        clickButton(Button::Play);
        QImage shot;
        ASSERT_TRUE(waitFor(kReactTimeoutMs, [&] { return skyIs(shot = inside(), kFirstSky); }))
            << skyShows(shot, kFirstSky, {kClearSkyColumns[0]}).message();
    }

    // Waits until the scene has stood still for more than a tick: the
    // player has stopped its timer.
    ::testing::AssertionResult waitForStillScene(const char* after)
    {
        QImage before = inside();
        const bool still = waitFor(kReactTimeoutMs, [&] {
            QThread::msleep(kTickMs + 100);
            const QImage now = inside();
            const bool same = changedBounds(before, now, kScene).isNull();
            before = now;
            return same;
        });
        if (still)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "animation page: the scene still changed after " << after;
    }

    ::testing::AssertionResult waitForMovingScene(const char* after)
    {
        const QImage before = inside();
        if (waitFor(kTickMs * 4, [&] { return !changedBounds(before, inside(), kScene).isNull(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "animation page: no new frame within " << kTickMs * 4 << " ms after "
                                             << after;
    }
};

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
                            QPoint(520, 3 * band), Colour{skyBand(2, 10, 8, band)}));
    EXPECT_TRUE(areaLacks(shot, {kPage, "sky, after the sun has set"}, QRect(0, 0, 659, layout::kSkyRows),
                          Colour::of(255, 120, 0, 60)));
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

    ASSERT_NO_FATAL_FAILURE(openPage());
    QImage shot = inside();
    for (const ButtonDesign& design : kButtons)
        EXPECT_TRUE(areaIsPlain(shot, buttonPlace(design.button), buttonInterior(design.button)))
            << "the next showing: the buttons show no picture before a move";
    EXPECT_TRUE(areaUnchanged(pageBackground(), shot, {kPage, "scene at the next showing"}, kScene))
        << "the next showing shows the background only";
    // No tick follows from the run that was left.
    QThread::msleep(1000);
    EXPECT_TRUE(areaUnchanged(pageBackground(), inside(), {kPage, "scene a second into the next showing"}, kScene));

    moveTo(layout::kBareAnimationPage);
    ASSERT_NO_FATAL_FAILURE(playAndWaitForTheFirstFrame());
    shot = inside();
    EXPECT_TRUE(poemShowsLines(shot, 1)) << "the first play of the next showing";
    const std::optional<int> frame = frameBySun(shot);
    EXPECT_TRUE(frame && *frame <= 14) << "the first play of the next showing did not start at frame 0";
}

#else

const char* const kMissing = !QELMORA_E2E_HAS_PLAYFRM ? "the animation page is not built into the program yet"
                                                      : "the pictures in assets/ are not in this checkout yet";

TEST(AnimationPage, ButtonsGetTheirPicturesAtTheFirstMoveAndTheHighlightFollowsTheMouse) { GTEST_SKIP() << kMissing; }
TEST(AnimationPage, AWholeRunFromItsFirstFrameToItsLast) { GTEST_SKIP() << kMissing; }
TEST(AnimationPage, PauseResumeEscAndStop) { GTEST_SKIP() << kMissing; }
TEST(AnimationPage, ReturnDuringARunThenTheNextShowingIsInItsDesignState) { GTEST_SKIP() << kMissing; }

#endif

} // namespace
} // namespace qelmora::e2e
