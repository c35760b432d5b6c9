#include "e2e/MenuChecks.h"

namespace qelmora::e2e {
namespace {

constexpr Color kMenuBlue = Color::of(0, 0, 255);
const Where kMenu{"start page", "menu"};

using StartPage = MenuCase;

TEST_F(StartPage, OpensCentredOnTheScreenWithTheBlueMenuInWhiteLetters)
{
    ASSERT_NO_FATAL_FAILURE(launch());

    // (1024 - 661) / 2 = 181.5 leaves a half pixel to round either way.
    const QRect window = startWindow().geometry;
    EXPECT_EQ(window.size(), layout::kWindowSize) << "start page: window size";
    EXPECT_TRUE(window.x() == 181 || window.x() == 182)
        << "start page: expected the window's left edge at 181 or 182, saw " << window.x();
    EXPECT_EQ(window.y(), 130) << "start page: the window's top edge";

    const QImage shot = inside();
    // The menu's shape behind and between the labels, and each label's
    // blue ground right of its letters.
    EXPECT_TRUE(pixelIs(shot, {"start page", "menu shape between entries 0 and 1"},
                        layout::kShapeBetweenFirstEntries, kMenuBlue));
    EXPECT_TRUE(pixelIs(shot, {"start page", "menu shape above the quit entry"}, layout::kShapeAboveQuitEntry,
                        kMenuBlue));
    for (int i = 0; i < layout::kMenuEntries; ++i) {
        const QRect entry = layout::menuEntry(i);
        EXPECT_TRUE(pixelIs(shot, {"start page", QStringLiteral("right end of menu entry %1").arg(i)},
                            QPoint(entry.right(), entry.center().y()), kMenuBlue));
    }
    // The shape's black border, two pixels wide, on its left side.
    EXPECT_TRUE(areaHas(shot, {"start page", "left border of the menu shape"}, QRect(16, 100, 2, 40),
                        Color::of(0, 0, 0, 40), 60));
    // Right after start-up no entry is highlighted.
    EXPECT_TRUE(menuShows(shot, kNoEntry));
}

// The highlight by the state table: a move onto an entry highlights it and
// makes any other normal; the shape, the banner and the bare page make it
// normal; the lotus, the credit lines, the version and the thank-you line
// leave it as it is; moves inside the highlighted entry change nothing.
TEST_F(StartPage, HighlightFollowsTheMouseByTheStateTable)
{
    ASSERT_NO_FATAL_FAILURE(launch());

    struct Step {
        const char* move;
        QPoint to;
        int highlighted;
    };
    const Step steps[] = {
        {"onto entry 0", layout::menuEntryCentre(0), 0},
        {"inside entry 0", layout::menuEntryCentre(0) + QPoint(-30, 5), 0},
        {"onto the shape between entries 0 and 1", layout::kShapeBetweenFirstEntries, kNoEntry},
        {"onto entry 1", layout::menuEntryCentre(1), 1},
        {"straight from entry 1 onto entry 3", layout::menuEntryCentre(3), 3},
        {"onto the lotus picture", layout::kLotus.center(), 3},
        {"onto the credit line", layout::kCreditLineIdea, 3},
        {"onto the version label", layout::kVersionLabel, 3},
        {"onto the thank-you line", layout::kThankYouLine, 3},
        {"onto the banner", layout::kBanner.center(), kNoEntry},
        {"onto the quit entry", layout::menuEntryCentre(layout::kQuitEntry), layout::kQuitEntry},
        {"onto the shape above the quit entry", layout::kShapeAboveQuitEntry, kNoEntry},
        {"onto entry 2", layout::menuEntryCentre(2), 2},
        {"straight from entry 2 onto entry 4", layout::menuEntryCentre(4), 4},
        {"onto the bare page", layout::kBareStartPage, kNoEntry},
    };
    int before = kNoEntry;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("after the move ") + step.move);
        moveTo(step.to);
        if (step.highlighted == before)
            ASSERT_TRUE(menuStays(step.highlighted));
        else
            ASSERT_TRUE(waitForMenu(step.highlighted));
        before = step.highlighted;
    }
}

TEST_F(StartPage, HandCursorShowsOverAnEntryFromItsFirstHighlightOn)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    moveTo(layout::kBareStartPage);
    ASSERT_TRUE(menuStays(kNoEntry));
    EXPECT_FALSE(handCursorShows(x().cursor(), "start page, bare page")) << "start page: the hand over the bare page";

    moveTo(layout::menuEntryCentre(2));
    ASSERT_TRUE(waitForMenu(2));
    waitFor(kReactTimeoutMs, [&] { return bool(handCursorShows(x().cursor(), "")); });
    EXPECT_TRUE(handCursorShows(x().cursor(), "start page, menu entry 2"));

    // The pointer picture, once given, stays with the label.
    moveTo(layout::kBareStartPage);
    ASSERT_TRUE(waitForMenu(kNoEntry));
    EXPECT_FALSE(handCursorShows(x().cursor(), "start page, bare page")) << "start page: the hand over the bare page";
    moveTo(layout::menuEntryCentre(2) + QPoint(20, 0));
    ASSERT_TRUE(waitForMenu(2));
    waitFor(kReactTimeoutMs, [&] { return bool(handCursorShows(x().cursor(), "")); });
    EXPECT_TRUE(handCursorShows(x().cursor(), "start page, menu entry 2 again"));
}

TEST_F(StartPage, QuitEntryEndsTheProgramWithExitStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    chooseEntry(layout::kQuitEntry);
    const std::optional<ProgramExit> exit = program().waitForExit(kShowTimeoutMs);
    ASSERT_TRUE(exit) << "start page, quit entry: the program was still running " << kShowTimeoutMs
                      << " ms after the click";
    EXPECT_EQ(exit->status, QProcess::NormalExit) << "start page, quit entry: the program crashed";
    EXPECT_EQ(exit->code, 0) << "start page, quit entry: exit status";
}

} // namespace
} // namespace qelmora::e2e
