#include "e2e/AnimationCase.h"
#include "e2e/PageCases.h"
#include "e2e/SecondClient.h"

#include <ostream>

// What a window manager could change about the program: where its windows
// lie, which one stays on top, what a taskbar would list and what the
// animation draws. Debian's openbox manages every window here.
namespace qelmora::e2e {
namespace {

constexpr const char* kSkipTaskbar = "_NET_WM_STATE_SKIP_TASKBAR";

class OpenboxStartPage : public MenuCase {
protected:
    Desktop desktop() const override { return Desktop::Openbox; }
};

TEST_F(OpenboxStartPage, OpensCentredOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    // (1024 - 661) / 2 = 181.5 leaves a half pixel to round either way.
    const QRect window = startWindow().geometry;
    EXPECT_EQ(window.size(), layout::kWindowSize) << "start page: window size";
    EXPECT_TRUE(window.x() == 181 || window.x() == 182)
        << "start page: expected the window's left edge at 181 or 182, saw " << window.x();
    EXPECT_EQ(window.y(), 130) << "start page: the window's top edge";
    EXPECT_TRUE(menuShows(inside(), kNoEntry));
}

// The start page takes the focus from the window that had it, so that the
// keyboard, Alt+F4 among it, reaches the program and not that window.
TEST_F(OpenboxStartPage, TakesTheFocusFromTheWindowThatHadIt)
{
    SecondClient other(displayName());
    ASSERT_TRUE(other.isOpen());
    const unsigned long before = other.mapWindow(QRect(20, 20, 120, 80));
    // The user works in it: a click gives it the focus.
    std::optional<TopWindow> shown;
    ASSERT_TRUE(waitFor(kShowTimeoutMs, [&] { return bool(shown = x().topWindow(before)); }))
        << "openbox did not map the other client's window";
    x().movePointer(shown->geometry.center());
    x().click();
    ASSERT_NO_FATAL_FAILURE(waitForFocus(*shown, QStringLiteral("the other client's window")));

    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(waitForFocus(startWindow(), QStringLiteral("start page")));
    x().pressChord({Key::Alt, Key::F4});
    const std::optional<ProgramExit> exit = program().waitForExit(kShowTimeoutMs);
    EXPECT_TRUE(exit && exit->code == 0) << "start page: Alt+F4 did not end the program";
    EXPECT_TRUE(x().windowExists(before)) << "Alt+F4 on the start page closed the other client's window";
}

// A taskbar lists the windows that the window manager reports without the
// skip-taskbar state: the start page is not among them, a page is, as on
// the design's platform.
TEST_F(OpenboxStartPage, HasNoTaskbarEntryWhileAPageHasOne)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    const QStringList states = x().windowStates(startWindow().id);
    EXPECT_TRUE(states.contains(QLatin1String(kSkipTaskbar)))
        << "start page: its _NET_WM_STATE is [" << states.join(QStringLiteral(", ")).toStdString()
        << "], window types [" << x().windowTypes(startWindow().id).join(QStringLiteral(", ")).toStdString() << "]";

    chooseEntry(0);
    const TopWindow page = waitForPageOverStartPage(QStringLiteral("poet introduction page"));
    ASSERT_NE(page.id, 0u);
    EXPECT_FALSE(x().windowStates(page.id).contains(QLatin1String(kSkipTaskbar)))
        << "poet introduction page: it keeps out of the taskbar";
    EXPECT_TRUE(x().windowStates(startWindow().id).contains(QLatin1String(kSkipTaskbar)))
        << "start page, while a page is shown";
}

// A case under openbox with a page, or the message box for a missing
// readme.txt, over the start page.
class OpenboxWindowOverStartPage : public PagesCase {
protected:
    Desktop desktop() const override { return Desktop::Openbox; }

    static QString windowName(const std::optional<PageCase>& page)
    {
        return page ? QString::fromUtf8(page->page) : QStringLiteral("message box");
    }
    // Shows the page (none: the message box) and waits until it has the
    // focus; fatal failures on the way.
    void showWithFocus(const std::optional<PageCase>& page, TopWindow& window)
    {
        if (page) {
            ASSERT_NO_FATAL_FAILURE(launchForPages());
            ASSERT_NO_FATAL_FAILURE(openPage(*page, window));
        } else {
            ASSERT_NO_FATAL_FAILURE(openMessageBoxWithoutReadme(window));
        }
        ASSERT_NO_FATAL_FAILURE(waitForFocus(window, windowName(page)));
    }
};

// Alt+Tab while a page or the message box is shown: what the switcher
// brings up is that window again, never the start page, which takes no
// mouse input until the page unloads.
struct Shown {
    const char* name;
    std::optional<PageCase> page; // none: the message box for a missing readme.txt
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.name;
}

std::vector<Shown> shownWindows()
{
    std::vector<Shown> shown;
    for (const PageCase& page : pageCases())
        shown.push_back({page.name, page});
    shown.push_back({"MessageBox", std::nullopt});
    return shown;
}

class OpenboxAltTab : public OpenboxWindowOverStartPage, public ::testing::WithParamInterface<Shown> {
protected:
    // openbox's window switcher: shown while Alt is held after Tab.
    bool switcherShown()
    {
        for (const TopWindow& window : x().topWindows())
            if (window.overrideRedirect && x().windowClass(window.id) == QLatin1String("OPENBOX_FOCUS_CYCLE_POPUP"))
                return true;
        return false;
    }

    // Alt held, Tab pressed, and Alt let go only once openbox shows its
    // switcher: a release that came before openbox took the keyboard would
    // never end the switch. It switches when the switcher goes.
    void switchWindowsWithAltTab()
    {
        x().holdKey(Key::Alt);
        x().pressKey(Key::Tab);
        const bool shown = waitFor(kShowTimeoutMs, [&] { return switcherShown(); });
        x().releaseKey(Key::Alt);
        ASSERT_TRUE(shown) << "Alt+Tab: openbox showed no window switcher";
        ASSERT_TRUE(waitFor(kShowTimeoutMs, [&] { return !switcherShown(); }))
            << "Alt+Tab: openbox's window switcher stayed after Alt was let go";
        // Its choice is raised and focused right after: the stack is given
        // time to change.
        QThread::msleep(kSettleMs);
    }
};

TEST_P(OpenboxAltTab, KeepsTheShownWindowAboveTheStartPage)
{
    const Shown& shown = GetParam();
    const QString what = windowName(shown.page);
    const int entry = shown.page ? shown.page->entry : layout::kInstructionsEntry;
    TopWindow window;
    ASSERT_NO_FATAL_FAILURE(showWithFocus(shown.page, window));

    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press == 1 ? "after Alt+Tab" : "after Alt+Tab again");
        ASSERT_NO_FATAL_FAILURE(switchWindowsWithAltTab());
        const std::vector<TopWindow> above = windowsAboveStartPage();
        ASSERT_EQ(above.size(), 1u) << what.toStdString() << ": expected it alone over the start page, saw "
                                    << above.size() << " windows there";
        EXPECT_EQ(above.front().id, window.id) << what.toStdString() << ": another window lies over the start page";
        EXPECT_EQ(x().activeWindow(), window.id) << what.toStdString() << ": it lost the focus";
    }

    // Moves over the places of the start page's entries, beside the box or
    // under the page.
    for (int i = 0; i < layout::kMenuEntries; ++i)
        if (i != entry)
            moveTo(layout::menuEntryCentre(i));
    moveTo(layout::kBareStartPage);
    QThread::msleep(kSettleMs);

    if (shown.page)
        clickAt(shown.page->returnClick);
    else
        x().pressKey(Key::Return);
    ASSERT_TRUE(waitForStartPageOnTop(what));
    // None of those moves reached the start page.
    EXPECT_TRUE(waitForMenu(entry)) << "start page after the " << what.toStdString() << " closed";
    moveTo(layout::kBareStartPage + QPoint(5, 5));
    EXPECT_TRUE(waitForMenu(kNoEntry)) << "start page: the menu answers the mouse again";
}

INSTANTIATE_TEST_SUITE_P(, OpenboxAltTab, ::testing::ValuesIn(shownWindows()),
                         [](const ::testing::TestParamInfo<Shown>& info) { return info.param.name; });

// When a page or the message box goes, whichever way, the start page has
// the focus again, as a modal window hands it back to the window it stood
// over: the keyboard, Alt+F4 among it, reaches the start page once more.
struct Leaving {
    const char* name;
    std::optional<PageCase> page; // none: the message box for a missing readme.txt
    enum class By { ItsOwnControl, AltF4 } by;
};

void PrintTo(const Leaving& leaving, std::ostream* out)
{
    *out << leaving.name;
}

std::vector<Leaving> leavings()
{
    const std::vector<PageCase> pages = pageCases();
    const auto byName = [&](const char* name) {
        for (const PageCase& page : pages)
            if (QLatin1String(page.name) == QLatin1String(name))
                return page;
        return pages.front();
    };
    return {
        {"PoetIntroductionByItsReturnImage", byName("PoetIntroduction"), Leaving::By::ItsOwnControl},
        {"PoetIntroductionByAltF4", byName("PoetIntroduction"), Leaving::By::AltF4},
        {"AnimationByItsReturnButton", byName("Animation"), Leaving::By::ItsOwnControl},
        {"MessageBoxByItsOkButton", std::nullopt, Leaving::By::ItsOwnControl},
        {"MessageBoxByAltF4", std::nullopt, Leaving::By::AltF4},
    };
}

class OpenboxFocusReturn : public OpenboxWindowOverStartPage, public ::testing::WithParamInterface<Leaving> {};

TEST_P(OpenboxFocusReturn, TheStartPageHasTheFocusAgainWhenTheWindowOverItGoes)
{
    const Leaving& leaving = GetParam();
    const QString what = windowName(leaving.page);
    TopWindow window;
    ASSERT_NO_FATAL_FAILURE(showWithFocus(leaving.page, window));

    if (leaving.by == Leaving::By::AltF4)
        ASSERT_NO_FATAL_FAILURE(requestClose(window, what));
    else if (leaving.page)
        clickAt(leaving.page->returnClick);
    else
        x().pressKey(Key::Return);
    ASSERT_TRUE(waitForStartPageOnTop(what));
    EXPECT_TRUE(waitForWindowDestroyed(window, what));

    ASSERT_NO_FATAL_FAILURE(waitForFocus(startWindow(), QStringLiteral("start page after the ") + what + QStringLiteral(" went")));
    x().pressChord({Key::Alt, Key::F4});
    const std::optional<ProgramExit> exit = program().waitForExit(kShowTimeoutMs);
    ASSERT_TRUE(exit) << "start page after the " << what.toStdString() << " went: Alt+F4 did not end the program";
    EXPECT_EQ(exit->code, 0);
}

INSTANTIATE_TEST_SUITE_P(, OpenboxFocusReturn, ::testing::ValuesIn(leavings()),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return info.param.name; });

class OpenboxAnimationPage : public AnimationCase {
protected:
    Desktop desktop() const override { return Desktop::Openbox; }
};

// The frames are drawn into the page's own window: a window manager's
// frame around it must change none of their pixels.
TEST_F(OpenboxAnimationPage, AFrameIsExactlyAsTheDesignDrawsIt)
{
    using namespace animation;
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(openPage());
    moveTo(layout::kBareAnimationPage);
    ASSERT_NO_FATAL_FAILURE(playAndWaitForTheFirstFrame());
    const QImage shot = inside();
    EXPECT_TRUE(showsAFrameOfTheFirstLine(shot));
}

} // namespace
} // namespace qelmora::e2e
