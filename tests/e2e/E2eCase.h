#pragma once

#include "e2e/Layout.h"
#include "e2e/ProgramUnderTest.h"
#include "e2e/ScreenChecks.h"
#include "e2e/VirtualScreen.h"
#include "e2e/XSession.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace qelmora::e2e {

// How long the program may take to show something that it should show. A
// case waits for the event itself and stops waiting as soon as it is seen.
inline constexpr int kShowTimeoutMs = 10000;
inline constexpr int kReactTimeoutMs = 3000;
// When a case checks that something does NOT change, there is no event to
// wait for: it gives the program this long to react, many times what a
// move or a click takes it, and then looks.
inline constexpr int kSettleMs = 400;

// Polls the condition until it holds or the time is up.
template <class Condition>
bool waitFor(int timeoutMs, Condition&& condition, int pollMs = 15)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(static_cast<unsigned long>(pollMs));
    }
}

// Pictures the program carries, read from the source tree to compare
// screenshots with.
QImage designPicture(const QString& relativePath);

// The cursor is the program's hand cursor, hand.cur, with its hot spot at
// (6, 0).
::testing::AssertionResult handCursorShows(const std::optional<CursorImage>& cursor, const char* where);

// A case: its own Xvfb, the program copied into a directory of its own and
// started there, and the start page found on the screen.
class E2eCase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program and waits until the start page is on the screen
    // and drawn. Fatal failures on the way.
    void launch(const ProgramDirectory& setup = {});

    XSession& x() { return *session_; }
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
    // Waits until exactly one page window lies over the start page, with
    // the start page's own geometry; fatal failure otherwise.
    TopWindow waitForPageOverStartPage(const QString& page);
    // Waits until nothing lies over the start page any more.
    ::testing::AssertionResult waitForStartPageOnTop(const QString& page);

    // The background of every page: green.bmp from the program's directory
    // at its top-left corner on the back colour RGB(0, 128, 0).
    QImage pageBackground() const;

private:
    std::unique_ptr<VirtualScreen> screen_;
    std::unique_ptr<XSession> session_;
    std::unique_ptr<ProgramUnderTest> program_;
    TopWindow startWindow_;
    QImage lastShot_;
};

} // namespace qelmora::e2e
