#include "e2e/AnimationCase.h"
#include "e2e/PageCases.h"

#include <ostream>
#include <tuple>

namespace qelmora::e2e {
namespace {

// How a user asks to close a window: on the bare server a WM_DELETE_WINDOW
// message, as every window manager and task switcher sends it; under
// openbox, Alt+F4.
struct CloseBy {
    const char* name;
    Desktop desktop;
};

void PrintTo(const CloseBy& by, std::ostream* out)
{
    *out << by.name;
}

const CloseBy kCloseBys[] = {{"WmDeleteWindow", Desktop::Bare}, {"AltF4UnderOpenbox", Desktop::Openbox}};

std::string closeByName(const ::testing::TestParamInfo<CloseBy>& info)
{
    return info.param.name;
}

class CloseRequestOnTheStartPage : public MenuCase, public ::testing::WithParamInterface<CloseBy> {
protected:
    Desktop desktop() const override { return GetParam().desktop; }
};

// The start page's close request ends the program as its quit entry does,
// with exit status 0; the program never lingers without a window.
TEST_P(CloseRequestOnTheStartPage, EndsTheProgramWithExitStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(requestClose(startWindow(), QStringLiteral("start page")));
    const std::optional<ProgramExit> exit = program().waitForExit(kShowTimeoutMs);
    ASSERT_TRUE(exit) << "start page, close request: the program was still running " << kShowTimeoutMs
                      << " ms after it, "
                      << (x().topWindow(startWindow().id) ? "with the start page shown" : "with no window shown");
    EXPECT_EQ(exit->status, QProcess::NormalExit) << "start page, close request: the program crashed";
    EXPECT_EQ(exit->code, 0) << "start page, close request: exit status";
}

INSTANTIATE_TEST_SUITE_P(, CloseRequestOnTheStartPage, ::testing::ValuesIn(kCloseBys), closeByName);

class CloseRequestOnALessonPage : public PagesCase,
                                  public ::testing::WithParamInterface<std::tuple<PageCase, CloseBy>> {
protected:
    Desktop desktop() const override { return std::get<1>(GetParam()).desktop; }
};

// A lesson page's close request unloads it as its return control does:
// the start page takes input again, and the page shows again from its
// entry and returns through its return control.
TEST_P(CloseRequestOnALessonPage, UnloadsItAsItsReturnControlDoes)
{
    const PageCase& page = std::get<0>(GetParam());
    const QString pageName = QString::fromUtf8(page.page);
    ASSERT_NO_FATAL_FAILURE(launchForPages());
    TopWindow window;
    ASSERT_NO_FATAL_FAILURE(openPage(page, window));
    moveOverTheStartPage(page);

    ASSERT_NO_FATAL_FAILURE(requestClose(window, pageName));
    ASSERT_TRUE(waitForStartPageOnTop(pageName));
    EXPECT_TRUE(waitForWindowDestroyed(window, pageName));
    // No move has reached the start page while the page was shown.
    EXPECT_TRUE(waitForMenu(page.entry)) << "start page after the " << page.page << " closed";
    moveTo(layout::kBareStartPage + QPoint(5, 5));
    EXPECT_TRUE(waitForMenu(kNoEntry)) << "start page: the menu answers the mouse again";

    ASSERT_NO_FATAL_FAILURE(openPage(page, window));
    clickAt(page.returnClick);
    ASSERT_TRUE(waitForStartPageOnTop(pageName + QStringLiteral(", shown again")));
    moveTo(layout::menuEntryCentre(0) + QPoint(10, 0));
    EXPECT_TRUE(waitForMenu(0)) << "start page after the second showing";
}

INSTANTIATE_TEST_SUITE_P(, CloseRequestOnALessonPage,
                         ::testing::Combine(::testing::ValuesIn(lessonPageCases()), ::testing::ValuesIn(kCloseBys)),
                         [](const ::testing::TestParamInfo<std::tuple<PageCase, CloseBy>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class CloseRequestOnTheAnimationPage : public AnimationCase, public ::testing::WithParamInterface<CloseBy> {
protected:
    Desktop desktop() const override { return GetParam().desktop; }
};

// During a run the close request unloads the page as its return button
// does: the timer stops with it, and the next showing is the design state.
TEST_P(CloseRequestOnTheAnimationPage, DuringARunUnloadsItAndTheNextShowingIsInItsDesignState)
{
    using namespace animation;
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(openPage());
    const std::vector<TopWindow> above = windowsAboveStartPage();
    ASSERT_EQ(above.size(), 1u);
    moveTo(layout::kBareAnimationPage);
    ASSERT_NO_FATAL_FAILURE(playAndWaitForTheFirstFrame());
    ASSERT_TRUE(waitForMovingScene("play"));

    ASSERT_NO_FATAL_FAILURE(requestClose(above.front(), kPage));
    ASSERT_TRUE(waitForStartPageOnTop(kPage));
    EXPECT_TRUE(waitForWindowDestroyed(above.front(), kPage));
    ASSERT_TRUE(waitForMenu(kAnimationEntry));
    expectTheDesignStateAtTheNextShowing();
}

INSTANTIATE_TEST_SUITE_P(, CloseRequestOnTheAnimationPage, ::testing::ValuesIn(kCloseBys), closeByName);

class CloseRequestOnTheMessageBox : public MenuCase, public ::testing::WithParamInterface<CloseBy> {
protected:
    Desktop desktop() const override { return GetParam().desktop; }
};

// The message box for a missing readme.txt closes on a close request as
// its OK button closes it; the start page goes on.
TEST_P(CloseRequestOnTheMessageBox, ClosesItAsItsOkButton)
{
    TopWindow box;
    ASSERT_NO_FATAL_FAILURE(openMessageBoxWithoutReadme(box));
    EXPECT_NE(box.geometry.size(), layout::kWindowSize)
        << "instructions entry: a page-sized window opened, not a message box";

    ASSERT_NO_FATAL_FAILURE(requestClose(box, QStringLiteral("message box")));
    ASSERT_TRUE(waitForStartPageOnTop("message box"));
    EXPECT_TRUE(waitForWindowDestroyed(box, QStringLiteral("message box")));
    EXPECT_TRUE(waitForMenu(layout::kInstructionsEntry)) << "start page after the message box closed";
    moveTo(layout::menuEntryCentre(0) + QPoint(10, 0));
    EXPECT_TRUE(waitForMenu(0)) << "start page: the menu answers the mouse again";
    // The start page goes on: the quit entry still ends the program.
    chooseEntry(layout::kQuitEntry);
    const std::optional<ProgramExit> exit = program().waitForExit(kShowTimeoutMs);
    ASSERT_TRUE(exit) << "the quit entry after the message box: the program was still running";
    EXPECT_EQ(exit->code, 0);
}

INSTANTIATE_TEST_SUITE_P(, CloseRequestOnTheMessageBox, ::testing::ValuesIn(kCloseBys), closeByName);

} // namespace
} // namespace qelmora::e2e
