/*
 * Feeds FrameChanges pairs of successive frames and checks which places it reports as different. A
 * frame is a background and a list of figures, passed as beginFrame, addFigure for each figure,
 * then endFrame; the object keeps the frame to compare with the next. The answer has three forms:
 * no value means the whole frame must be shown, an empty list means nothing changed, and otherwise
 * the list holds the changed rectangles.
 */
#include "scene/FrameChanges.h"

#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using qelmora::scene::FrameChanges;

namespace {
// These are never filled, because figures carry pointers and the tests need only that the images
// are distinct objects.
const QImage kMask(4, 4, QImage::Format_RGB32);
const QImage kImage(4, 4, QImage::Format_RGB32);
const QImage kOtherImage(4, 4, QImage::Format_RGB32);

FrameChanges::Background sky(int redStep)
{
    return {{static_cast<qelmora::platform::Int16>(redStep), 10, 5}, 0x008000u, 0};
}

FrameChanges::Figure figureAt(int x, int y, const QImage* image = &kImage)
{
    // Both copies, mask and image, share one 10 x 10 place here; the boat test below gives them
    // different ones.
    return {&kMask, image, QRect(x, y, 10, 10), QRect(x, y, 10, 10)};
}

// The changed places as one region; nothing: the whole frame.
std::optional<QRegion> frame(FrameChanges& changes, const FrameChanges::Background& background,
                             const std::vector<FrameChanges::Figure>& figures)
{
    changes.beginFrame(background);
    for (const FrameChanges::Figure& figure : figures)
        changes.addFigure(figure);
    const auto changed = changes.endFrame();
    if (!changed)
        return std::nullopt;
    // Joining the places into a region makes the comparison independent of their order and of how
    // they are split. An empty list becomes an empty region, which stays distinct from no value.
    QRegion region;
    for (const QRect& place : *changed)
        region += place;
    return region;
}
} // namespace

TEST(FrameChanges, TheFirstFrameAndOneAfterForgetAreShownWhole)
{
    FrameChanges changes;
    EXPECT_FALSE(frame(changes, sky(5), {figureAt(0, 0)}));
    EXPECT_EQ(frame(changes, sky(5), {figureAt(0, 0)}), QRegion());
    changes.forget();
    EXPECT_FALSE(frame(changes, sky(5), {figureAt(0, 0)}));
}

// Each case follows a first frame of sky(5) with a figure at (0, 0) and one
// at (50, 50).
TEST(FrameChanges, ASecondFrameShowsWhatDiffersFromTheFirst)
{
    struct Case {
        const char* name;
        FrameChanges::Background background;
        std::vector<FrameChanges::Figure> figures;
        std::optional<QRegion> shown;
    };
    // A moved figure needs both its old and its new place shown. From (50, 50) to (53, 52), two 10
    // x 10 squares span columns 50 to 62 and rows 50 to 61, hence 13 x 12. A change of background
    // touches every pixel, so it expects no value.
    const std::vector<Case> cases = {
        {"nothing moved", sky(5), {figureAt(0, 0), figureAt(50, 50)}, QRegion()},
        {"the second moved by (3, 2)", sky(5), {figureAt(0, 0), figureAt(53, 52)}, QRegion(50, 50, 13, 12)},
        {"the first drawn from another box", sky(5), {figureAt(0, 0, &kOtherImage), figureAt(50, 50)},
         QRegion(0, 0, 10, 10)},
        {"the second is gone", sky(5), {figureAt(0, 0)}, QRegion(50, 50, 10, 10)},
        {"a third came", sky(5), {figureAt(0, 0), figureAt(50, 50), figureAt(100, 0)}, QRegion(100, 0, 10, 10)},
        {"the sky changed", sky(4), {figureAt(0, 0), figureAt(50, 50)}, std::nullopt},
        {"the back colour changed", {{5, 10, 5}, 0x000080u, 0}, {figureAt(0, 0), figureAt(50, 50)},
         std::nullopt},
    };
    for (const Case& c : cases) {
        FrameChanges changes;
        // The result is dropped because this call only sets the frame to compare with.
        frame(changes, sky(5), {figureAt(0, 0), figureAt(50, 50)});
        EXPECT_EQ(frame(changes, c.background, c.figures), c.shown) << c.name;
    }
}

TEST(FrameChanges, AFigureWhoseCopiesDifferInSizeCountsBoth)
{
    FrameChanges changes;
    const FrameChanges::Figure boat{&kMask, &kImage, QRect(10, 10, 20, 5), QRect(10, 10, 5, 20)};
    frame(changes, sky(5), {boat});
    const FrameChanges::Figure moved{&kMask, &kImage, QRect(11, 10, 20, 5), QRect(11, 10, 5, 20)};
    // The two copies together span 20 x 20 at (10, 10), and one column further right after the
    // move, which gives 21 x 20. The expected region is the full rectangle, including the corner
    // that neither copy covers.
    EXPECT_EQ(frame(changes, sky(5), {moved}), QRegion(10, 10, 21, 20));
}

TEST(FrameChanges, AFrameWithMoreFiguresThanItKeepsIsShownWholeAndSoIsTheNext)
{
    FrameChanges changes;
    std::vector<FrameChanges::Figure> many;
    // The loop includes kMaxFigures itself, so it makes one figure too many.
    for (std::size_t i = 0; i <= FrameChanges::kMaxFigures; ++i)
        many.push_back(figureAt(static_cast<int>(i), 0));
    // Without this frame the next one would be shown whole merely for being the first, and the
    // limit would not be tested.
    frame(changes, sky(5), {});
    EXPECT_FALSE(frame(changes, sky(5), many));
    EXPECT_FALSE(frame(changes, sky(5), {})) << "the frame before was not all kept";
    EXPECT_EQ(frame(changes, sky(5), {}), QRegion());
}

// Two moved figures whose places overlap much come as one place; two that
// would take a much larger place together stay apart.
TEST(FrameChanges, OverlappingPlacesComeAsOneWhereThatCostsNoMorePixels)
{
    struct Case {
        const char* name;
        QRect first;
        QRect second;
        std::vector<QRect> shown;
    };
    const auto moved = [](const QRect& place) { return place.translated(1, 0); };
    // Each place is first widened by the one-pixel move. The birds become two 52 x 35 places, 3640
    // pixels apart against 72 x 45 = 3240 joined, so they merge. The cross takes 2010 + 2200
    // pixels as two bars but 201 x 200 = 40200 as one place, so it stays split.
    const std::vector<Case> cases = {
        {"two birds of a flock", QRect(0, 0, 51, 35), QRect(20, 10, 51, 35), {QRect(0, 0, 72, 45)}},
        {"a cross of two bars", QRect(0, 40, 200, 10), QRect(90, 0, 10, 200),
         {QRect(0, 40, 201, 10), QRect(90, 0, 11, 200)}},
        {"apart", QRect(0, 0, 10, 10), QRect(100, 100, 10, 10), {QRect(0, 0, 11, 10), QRect(100, 100, 11, 10)}},
    };
    for (const Case& c : cases) {
        FrameChanges changes;
        const auto figure = [](const QRect& place) { return FrameChanges::Figure{&kMask, &kImage, place, place}; };
        changes.beginFrame(sky(5));
        changes.addFigure(figure(c.first));
        changes.addFigure(figure(c.second));
        (void)changes.endFrame();
        changes.beginFrame(sky(5));
        changes.addFigure(figure(moved(c.first)));
        changes.addFigure(figure(moved(c.second)));
        const auto shown = changes.endFrame();
        ASSERT_TRUE(shown) << c.name;
        // Compares the list itself and not a region, since a region would hide whether two places
        // were joined. The order of the places counts too.
        EXPECT_EQ(std::vector<QRect>(shown->begin(), shown->end()), c.shown) << c.name;
    }
}
