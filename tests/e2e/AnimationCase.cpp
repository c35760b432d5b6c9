/*
 * Checks the animation page from outside, by comparing screenshots of its inside with the design
 * pictures and with colours and places worked out here. The free functions judge a single shot, so
 * that all they say holds for one frame; since the shot does not tell its frame number, the sun's
 * place is used to find it. The AnimationCase methods work the page with the mouse and take shots
 * until the expected state shows or the time runs out.
 */
#include "e2e/AnimationCase.h"

namespace qelmora::e2e::animation {

// kButtons is indexed by the enum's value, so its entries must stand in the order of Button.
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

// Trims four pixels from each side, which keeps the button's edge out of the comparisons.
QRect buttonInterior(Button button)
{
    return layout::button(button).adjusted(4, 4, -4, -4);
}

::testing::AssertionResult buttonShows(const QImage& inside, Button button, int index)
{
    const QImage picture = buttonPicture(button, index);
    // The picture's corner lies one pixel up and left of the button's. The interior, 4 pixels
    // inside the button, therefore starts at (5, 5) in the picture's own coordinates.
    const QPoint pictureCorner = layout::button(button).topLeft() - QPoint(1, 1);
    const QRect interior = buttonInterior(button).translated(-pictureCorner);
    return areaShowsPicture(inside, buttonPlace(button), pictureCorner, picture, interior,
                            QStringLiteral("%1%2.bmp")
                                .arg(QLatin1String(kButtons[static_cast<std::size_t>(button)].pictures))
                                .arg(index));
}

// Works out a band's colour by the same sums as DrawSky, where a band is painted before the steps
// are added. With steps 5, green 10 and 5, band 0 is (0, 0, 255) and band 2 is (10, 10, 245); blue
// stops falling at 10, from band 49 on.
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
    return Color::of(r, g, b).rgb;
}

::testing::AssertionResult skyShows(const QImage& inside, const SkyArguments& sky, const std::vector<int>& columns)
{
    // DrawSky starts a band at every third row up to 253, half of the page's 506: rows 0 to 252,
    // which makes 85 bands. The columns given must be ones where no figure covers the sky.
    for (int band = 0; band < 85; ++band) {
        const Color expected{skyBand(sky.redStep, sky.green, sky.blueStep, band)};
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

// Band 0 is (0, 0, 255) whatever the steps, so row 3, the top of band 1, is the first that can
// differ.
bool skyIs(const QImage& inside, const SkyArguments& sky)
{
    // Band 1 tells the sky arguments apart.
    return inside.pixel(kClearSkyColumns[0], 3) == skyBand(sky.redStep, sky.green, sky.blueStep, 1);
}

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
// The mask comes first in a Figure, and the boat's mask is picture 1, unlike the sun's and the
// bird's.
Figure boat()
{
    return {designPicture(QStringLiteral("assets/play/chuan1.bmp")),
            designPicture(QStringLiteral("assets/play/chuan0.bmp")), QStringLiteral("the boat")};
}

::testing::AssertionResult figureAt(const QImage& inside, const Figure& figure, QPoint place, const QString& what,
                                    const QRect& covered)
{
    if (figure.mask.isNull() || figure.image.isNull())
        return ::testing::AssertionFailure() << "the pictures of " << figure.name.toStdString() << " cannot be read";
    int checked = 0, differing = 0;
    QString first;
    for (int y = 0; y < figure.mask.height(); ++y) {
        for (int x = 0; x < figure.mask.width(); ++x) {
            const QPoint onPage = place + QPoint(x, y);
            // Only pixels that are black in the mask belong to the figure; elsewhere the page
            // behind shows through and may have any colour. The & drops the alpha byte, as opaque
            // black reads 0xff000000. Pixels outside the page, or under something the caller names
            // as covering, are left out too.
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
    // At least one pixel must have been compared, or a figure wholly covered or off the page would
    // pass unseen.
    if (checked > 0 && differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << kPage.toStdString() << ", " << what.toStdString() << " at ("
                                         << place.x() << ", " << place.y() << "): expected "
                                         << figure.name.toStdString() << "; " << differing << " of its " << checked
                                         << " figure pixels differ, the first at " << first.toStdString();
}

// The sun starts at (300, 130) and moves one pixel each way before it is drawn, hence 301 and 131
// in frame 0.
QPoint sunInFrame(int frame)
{
    return {301 + frame, 131 + frame};
}

// Tries only frames 0 to 44, in which the sun is whole. From frame 45 its bottom rows are cut off
// and figureAt, which compares the full picture, would not match, so a later frame gives nullopt.
std::optional<int> frameBySun(const QImage& inside)
{
    const Figure theSun = sun();
    for (int frame = 0; frame <= 44; ++frame)
        if (figureAt(inside, theSun, sunInFrame(frame), {}))
            return frame;
    return std::nullopt;
}

// The boat moves before it is drawn, so frame 0 already has one step: (493, 273). Frame 20 is its
// last sinking step, at (353, 333), and from there it goes level, so frame 30 has it at (283,
// 333). This holds up to frame 52; after that the boat takes another course.
QPoint boatInFrame(int frame)
{
    if (frame <= 20)
        return {500 - 7 * (frame + 1), 270 + 3 * (frame + 1)};
    return {353 - 7 * (frame - 20), 333};
}

::testing::AssertionResult poemShowsLines(const QImage& inside, int lines)
{
    // The lines past the count are checked for missing letters, so a poem that runs ahead fails as
    // well as one that lags.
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

::testing::AssertionResult showsAFrameOfTheFirstLine(const QImage& inside)
{
    if (auto sky = skyShows(inside, kFirstSky, {kClearSkyColumns.begin(), kClearSkyColumns.end()}); !sky)
        return sky;
    const std::optional<int> frame = frameBySun(inside);
    // Frame 0 has already failed to match this same shot, so this call returns a failure that
    // names the first wrong pixel.
    if (!frame)
        return figureAt(inside, sun(), sunInFrame(0), QStringLiteral("the sun of frame 0"));
    if (auto theBoat = figureAt(inside, boat(), boatInFrame(*frame), QStringLiteral("the boat of frame %1").arg(*frame));
        !theBoat)
        return theBoat;
    // One line is right only for frames 0 to 14, as the second appears at frame 15.
    return poemShowsLines(inside, 1);
}

} // namespace qelmora::e2e::animation

namespace qelmora::e2e {

using namespace animation;

// A fatal assertion only leaves the function it stands in, so each step is wrapped to end this one
// too.
void AnimationCase::openPage()
{
    ASSERT_NO_FATAL_FAILURE(chooseEntry(kAnimationEntry));
    ASSERT_NO_FATAL_FAILURE(waitForPageOverStartPage(kPage));
    // Drawn once the play button's face shows, in the standard palette's grey.
    ASSERT_TRUE(waitFor(kShowTimeoutMs, [&] {
        return countPixels(inside(), buttonInterior(Button::Play), Color::of(239, 239, 239)) > 300;
    })) << "animation page: the play button's face did not show";
}

void AnimationCase::clickButton(Button button)
{
    clickAt(layout::buttonCentre(button));
}

// The shot is kept outside the lambda so that a failure describes the last picture tried. The
// sky's steps are the same in frames 0 to 24, so a match does not mean that frame 0 itself is
// showing.
void AnimationCase::playAndWaitForTheFirstFrame()
{
    clickButton(Button::Play);
    QImage shot;
    ASSERT_TRUE(waitFor(kReactTimeoutMs, [&] { return skyIs(shot = inside(), kFirstSky); }))
        << skyShows(shot, kFirstSky, {kClearSkyColumns[0]}).message();
}

::testing::AssertionResult AnimationCase::waitForStillScene(const char* after)
{
    QImage before = inside();
    const bool still = waitFor(kReactTimeoutMs, [&] {
        // The pause is longer than a tick, so a timer still running gets to paint between the two
        // shots. Each shot is compared with the one just before it, which lets a last late frame
        // pass and the next round succeed.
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

::testing::AssertionResult AnimationCase::waitForMovingScene(const char* after)
{
    // The first shot stays the reference throughout, and four ticks give a slow screen time to
    // show one new frame.
    const QImage before = inside();
    if (waitFor(kTickMs * 4, [&] { return !changedBounds(before, inside(), kScene).isNull(); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "animation page: no new frame within " << kTickMs * 4 << " ms after "
                                         << after;
}

// Follows a new showing from its untouched state through the first mouse move to the first play.
// The timeline outlives the window, so this also shows that a run left earlier does not carry on.
void AnimationCase::expectTheDesignStateAtTheNextShowing()
{
    ASSERT_NO_FATAL_FAILURE(openPage());
    // A busy server may put the new window on the screen a piece at a
    // time, one expose after another: the design state is what the page
    // comes to, and an old frame or a running timer never would.
    QImage shot;
    const auto inDesignState = [&](const QImage& image) {
        for (const ButtonDesign& design : kButtons) {
            if (!areaIsPlain(image, buttonPlace(design.button), buttonInterior(design.button)))
                return false;
        }
        return bool(areaUnchanged(pageBackground(), image, {kPage, "scene at the next showing"}, kScene));
    };
    // The result is not used: if the time runs out, the checks below look at the last shot and say
    // which part is wrong.
    waitFor(kShowTimeoutMs, [&] { return inDesignState(shot = inside()); });
    for (const ButtonDesign& design : kButtons)
        EXPECT_TRUE(areaIsPlain(shot, buttonPlace(design.button), buttonInterior(design.button)))
            << "the next showing: the buttons show no picture before a move";
    EXPECT_TRUE(areaUnchanged(pageBackground(), shot, {kPage, "scene at the next showing"}, kScene))
        << "the next showing shows the background only";
    // No tick follows from the run that was left.
    QThread::msleep(1000);
    // The second's wait spans five ticks of 200 ms, enough for a timer left running to change the
    // scene.
    EXPECT_TRUE(areaUnchanged(pageBackground(), inside(), {kPage, "scene a second into the next showing"}, kScene));

    // The first move gives the buttons their pictures: pause and stop
    // greyed, as they are disabled until a run starts.
    moveTo(layout::kBareAnimationPage);
    EXPECT_TRUE(waitFor(kReactTimeoutMs, [&] { return bool(buttonShows(shot = inside(), Button::Play, 0)); }))
        << buttonShows(shot, Button::Play, 0).message();
    // Two checks together stand for a greyed picture: the face is no longer plain, yet it does not
    // match the enabled picture either.
    for (Button disabled : {Button::Pause, Button::Stop}) {
        EXPECT_FALSE(areaIsPlain(shot, buttonPlace(disabled), buttonInterior(disabled)))
            << buttonPlace(disabled).place.toStdString() << " shows no picture after the first move";
        EXPECT_FALSE(buttonShows(shot, disabled, 0))
            << buttonPlace(disabled).place.toStdString() << " shows its picture enabled at the next showing";
    }

    ASSERT_NO_FATAL_FAILURE(playAndWaitForTheFirstFrame());
    shot = inside();
    EXPECT_TRUE(poemShowsLines(shot, 1)) << "the first play of the next showing";
    const std::optional<int> frame = frameBySun(shot);
    // Some frames may pass before the shot is taken, so any frame up to 14, the last with a single
    // poem line, counts as a fresh start.
    EXPECT_TRUE(frame && *frame <= 14) << "the first play of the next showing did not start at frame 0";
}

} // namespace qelmora::e2e
