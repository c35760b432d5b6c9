#pragma once

#include "e2e/Layout.h"
#include "e2e/ProgramUnderTest.h"
#include "e2e/ScreenChecks.h"
#include "e2e/VirtualScreen.h"
#include "e2e/Waiting.h"
#include "e2e/WindowManager.h"
#include "e2e/XSession.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace qelmora::e2e {

// Pictures the program carries, read from the source tree to compare
// screenshots with.
QImage designPicture(const QString& relativePath);

// The cursor is the program's hand cursor, hand.cur, with its hot spot at
// (6, 0).
::testing::AssertionResult handCursorShows(const std::optional<CursorImage>& cursor, const char* where);

// The desktop a case runs on: the bare X server, or Debian's openbox
// managing the windows as on a user's desktop.
enum class Desktop { Bare, Openbox };

// Appended to the name of a case that runs under openbox. ctest gives
// the cases with "Openbox" in their names the label e2e-wm, the others e2e.
std::string desktopSuffix(Desktop desktop);

// A case: its own Xvfb, under openbox if the case says so, the program
// copied into a directory of its own and started there, and the start page
// found on the screen.
class E2eCase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    virtual Desktop desktop() const { return Desktop::Bare; }

    // Starts the program and waits until the start page is on the screen
    // and drawn. Fatal failures on the way.
    void launch(const ProgramDirectory& setup = {});

    XSession& x() { return *session_; }
    QString displayName() const { return screen_->displayName(); }
    ProgramUnderTest& program() { return *program_; }
    const TopWindow& startWindow() const { return startWindow_; }
    QPoint insideOrigin() const { return startWindow_.geometry.topLeft() + layout::kInsideOffset; }

    // A shot of the inside of the page window that lies where the start
    // page lies (every page lies exactly there).
    QImage inside();
    void moveTo(QPoint insidePoint);
    void clickAt(QPoint insidePoint);

    // The windows over the start page: every mapped top-level window
    // stacked above it, tooltips left out.
    std::vector<TopWindow> windowsAboveStartPage() const;
    // Whether the window is the client that the desktop's window manager
    // manages (always, without one).
    bool isManaged(const TopWindow& window) const;
    // The mapped top-level windows from the bottom up, for a failure's message.
    std::string describeStack() const;
    // Waits until exactly one page window lies over the start page, with
    // the start page's own geometry; fatal failure otherwise.
    TopWindow waitForPageOverStartPage(const QString& page);
    // Waits until nothing lies over the start page any more.
    ::testing::AssertionResult waitForStartPageOnTop(const QString& page);
    // Waits until the window is destroyed: its page has unloaded, which
    // destroys its window with its controls.
    ::testing::AssertionResult waitForWindowDestroyed(const TopWindow& window, const QString& page);

    // A close request to the window as the desktop makes one: the driver
    // sends WM_DELETE_WINDOW on the bare server; under openbox the user
    // presses Alt+F4 once the window has the focus.
    void requestClose(const TopWindow& window, const QString& what);
    // Waits until the window manager has given the window the focus.
    void waitForFocus(const TopWindow& window, const QString& what);

    // The background of every page: green.bmp from the program's directory
    // at its top-left corner on the back colour RGB(0, 128, 0).
    QImage pageBackground() const;

private:
    std::unique_ptr<VirtualScreen> screen_;
    std::unique_ptr<XSession> session_;
    std::unique_ptr<WindowManager> windowManager_;
    std::unique_ptr<ProgramUnderTest> program_;
    TopWindow startWindow_;
    QImage lastShot_;
};

} // namespace qelmora::e2e
