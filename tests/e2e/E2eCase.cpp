#include "e2e/E2eCase.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cstdio>

namespace qelmora::e2e {

namespace {
constexpr Color kMenuBlue = Color::of(0, 0, 255);

bool isPageSized(const TopWindow& window)
{
    return window.geometry.size() == layout::kWindowSize;
}
} // namespace

QImage designPicture(const QString& relativePath)
{
    QImage picture(QDir(QStringLiteral(QELMORA_E2E_SOURCE_DIR)).filePath(relativePath));
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

::testing::AssertionResult handCursorShows(const std::optional<CursorImage>& cursor, const char* where)
{
    const QImage hand = QImage(QStringLiteral(QELMORA_E2E_SOURCE_DIR "/assets/start/hand.cur"))
                            .convertToFormat(QImage::Format_ARGB32);
    if (hand.isNull())
        return ::testing::AssertionFailure() << "assets/start/hand.cur cannot be read";
    if (!cursor)
        return ::testing::AssertionFailure() << where << ": the X server reports no cursor";
    if (cursor->image.size() != hand.size() || cursor->hotSpot != QPoint(6, 0))
        return ::testing::AssertionFailure()
               << where << ": expected the hand cursor, 32 x 32 with its hot spot at (6, 0), saw a cursor of "
               << cursor->image.width() << " x " << cursor->image.height() << " with its hot spot at ("
               << cursor->hotSpot.x() << ", " << cursor->hotSpot.y() << ")";
    // Same outline: opaque where the hand is, and white inside, black on
    // the edge.
    int differing = 0;
    for (int y = 0; y < hand.height(); ++y) {
        for (int x = 0; x < hand.width(); ++x) {
            const QRgb expected = hand.pixel(x, y);
            const QRgb seen = cursor->image.pixel(x, y);
            const bool expectedOpaque = qAlpha(expected) >= 128;
            const bool seenOpaque = qAlpha(seen) >= 128;
            if (expectedOpaque != seenOpaque || (expectedOpaque && (qGray(expected) >= 128) != (qGray(seen) >= 128)))
                ++differing;
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << where << ": the cursor is 32 x 32 with its hot spot at (6, 0), but "
                                         << differing << " of its 1024 pixels differ from hand.cur";
}

std::string desktopSuffix(Desktop desktop)
{
    return desktop == Desktop::Openbox ? "UnderOpenbox" : "";
}

void E2eCase::SetUp()
{
    QString error;
    screen_ = VirtualScreen::start(error);
    ASSERT_TRUE(screen_) << error.toStdString();
    session_ = std::make_unique<XSession>(screen_->displayName());
    ASSERT_TRUE(session_->isOpen()) << session_->error().toStdString();
    if (desktop() == Desktop::Openbox) {
        windowManager_ = WindowManager::start(screen_->displayName(), *session_, error);
        ASSERT_TRUE(windowManager_) << error.toStdString();
    }
}

void E2eCase::TearDown()
{
    if (session_) {
        // A server that died, or an X error that no vanished window
        // explains, fails the case with what was seen.
        if (session_->connectionLost())
            ADD_FAILURE() << session_->error().toStdString();
        for (const QString& error : session_->takeUnexpectedErrors())
            ADD_FAILURE() << "the driver's X connection: " << error.toStdString();
    }
    if (windowManager_ && !windowManager_->isRunning())
        ADD_FAILURE() << "openbox ended during the case";
    if (HasFailure() && session_ && session_->isOpen() && !session_->connectionLost()) {
        const QImage screen = session_->grab(QRect(0, 0, VirtualScreen::kWidth, VirtualScreen::kHeight));
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        QDir().mkpath(QStringLiteral(QELMORA_E2E_FAILURE_DIR));
        const QString path = QDir(QStringLiteral(QELMORA_E2E_FAILURE_DIR))
                                 .filePath(QStringLiteral("%1.%2.png")
                                               .arg(QString::fromLatin1(info->test_suite_name()),
                                                    QString::fromLatin1(info->name()))
                                               .replace(QLatin1Char('/'), QLatin1Char('_')));
        if (screen.save(path))
            std::printf("screen at the failure: %s\n", qPrintable(path));
    }
    if (program_) {
        const QString output = program_->output().trimmed();
        if (HasFailure() && !output.isEmpty())
            std::printf("qelmora's output:\n%s\n", qPrintable(output));
    }
    if (windowManager_) {
        const QString output = windowManager_->output().trimmed();
        if (HasFailure() && !output.isEmpty())
            std::printf("openbox's output:\n%s\n", qPrintable(output));
    }
    program_.reset();
    windowManager_.reset();
    session_.reset();
    screen_.reset();
}

void E2eCase::launch(const ProgramDirectory& setup)
{
    program_ = std::make_unique<ProgramUnderTest>();
    QString error;
    ASSERT_TRUE(program_->start(screen_->displayName(), setup, error)) << error.toStdString();

    // Park the pointer in the screen's corner, off every page.
    x().movePointer({0, 0});
    const bool mapped = waitFor(kShowTimeoutMs, [&] {
        for (const TopWindow& window : x().topWindows()) {
            if (isPageSized(window) && isManaged(window)) {
                startWindow_ = window;
                return true;
            }
        }
        return !program_->isRunning();
    });
    ASSERT_TRUE(mapped && program_->isRunning())
        << "start page: no window of 661 x 508 appeared within " << kShowTimeoutMs << " ms"
        << (program_->isRunning() ? "" : "; the program ended");
    const bool drawn = waitFor(kShowTimeoutMs, [&] {
        return kMenuBlue.matches(inside().pixel(layout::kShapeBetweenFirstEntries));
    });
    ASSERT_TRUE(drawn) << pixelIs(inside(), {"start page", "the menu's shape between entries 0 and 1"},
                                  layout::kShapeBetweenFirstEntries, kMenuBlue)
                              .message();
}

QImage E2eCase::inside()
{
    lastShot_ = x().grab(QRect(insideOrigin(), layout::kInsideSize));
    return lastShot_;
}

void E2eCase::moveTo(QPoint insidePoint)
{
    x().movePointer(insideOrigin() + insidePoint);
}

void E2eCase::clickAt(QPoint insidePoint)
{
    moveTo(insidePoint);
    x().click();
}

bool E2eCase::isManaged(const TopWindow& window) const
{
    // A window manager frames every window it manages, and marks its client
    // (WM_STATE) only some moments after the frame is mapped: till then the
    // frame stands where its client will be, in the client's place.
    return desktop() == Desktop::Bare || window.overrideRedirect || window.frame != window.id;
}

std::vector<TopWindow> E2eCase::windowsAboveStartPage() const
{
    std::vector<TopWindow> above;
    bool startSeen = false;
    for (const TopWindow& window : session_->topWindows()) {
        // A tooltip over a button is no page.
        if (startSeen && !window.overrideRedirect && isManaged(window))
            above.push_back(window);
        startSeen = startSeen || window.id == startWindow_.id;
    }
    return above;
}

std::string E2eCase::describeStack() const
{
    QString text = QStringLiteral("stack from the bottom:");
    for (const TopWindow& window : session_->topWindows()) {
        text += QStringLiteral(" [0x%1 in frame 0x%2 \"%3\" %4 x %5 at (%6, %7)%8%9]")
                    .arg(window.id, 0, 16)
                    .arg(window.frame, 0, 16)
                    .arg(window.name)
                    .arg(window.geometry.width())
                    .arg(window.geometry.height())
                    .arg(window.geometry.x())
                    .arg(window.geometry.y())
                    .arg(window.overrideRedirect ? QStringLiteral(" override-redirect") : QString())
                    .arg(window.id == startWindow_.id ? QStringLiteral(" = the start page") : QString());
    }
    return text.toStdString();
}

TopWindow E2eCase::waitForPageOverStartPage(const QString& page)
{
    std::vector<TopWindow> above;
    waitFor(kShowTimeoutMs, [&] {
        above = windowsAboveStartPage();
        return !above.empty() || !program_->isRunning();
    });
    [&] {
        ASSERT_TRUE(program_->isRunning()) << page.toStdString() << ": the program ended instead of showing the page";
        ASSERT_EQ(above.size(), 1u) << page.toStdString() << ": expected one window over the start page, saw "
                                    << above.size() << "; " << describeStack();
        const QRect& seen = above.front().geometry;
        ASSERT_EQ(seen, startWindow_.geometry)
            << page.toStdString() << ": expected the page's window exactly over the start page at ("
            << startWindow_.geometry.x() << ", " << startWindow_.geometry.y() << ") 661 x 508, saw it at ("
            << seen.x() << ", " << seen.y() << ") " << seen.width() << " x " << seen.height();
    }();
    return above.empty() ? TopWindow{} : above.front();
}

::testing::AssertionResult E2eCase::waitForStartPageOnTop(const QString& page)
{
    std::vector<TopWindow> above;
    // The page's window is gone from the stack once unmapped, but a window
    // manager's frame for it may still hold the pointer for a moment: a
    // move then would reach the frame and not the start page.
    // Its frame as it is now: the manager may have framed it since launch.
    const auto startPageTakesThePointer = [&] {
        if (!startWindow_.geometry.contains(x().pointer()))
            return true;
        const std::optional<TopWindow> start = x().topWindow(startWindow_.id);
        return start && x().rootChildUnderPointer() == start->frame;
    };
    const bool closed = waitFor(kShowTimeoutMs, [&] {
        above = windowsAboveStartPage();
        return (above.empty() && startPageTakesThePointer()) || !program_->isRunning();
    });
    if (!program_->isRunning())
        return ::testing::AssertionFailure() << page.toStdString() << ": the program ended";
    bool startShown = false;
    for (const TopWindow& window : x().topWindows())
        startShown = startShown || window.id == startWindow_.id;
    if (!startShown) {
        // Gone with the whole program, most likely: say how it ended.
        const std::optional<ProgramExit> exit = program_->waitForExit(kReactTimeoutMs);
        auto result = ::testing::AssertionFailure();
        result << page.toStdString() << ": the start page is no longer shown";
        if (exit)
            result << "; the program ended with exit status " << exit->code
                   << (exit->status == QProcess::CrashExit ? " (crashed)" : "");
        return result;
    }
    if (!closed && !above.empty())
        return ::testing::AssertionFailure() << page.toStdString() << ": " << above.size()
                                             << " window(s) still over the start page after " << kShowTimeoutMs
                                             << " ms";
    if (!closed) {
        const unsigned long holder = x().rootChildUnderPointer();
        return ::testing::AssertionFailure()
               << page.toStdString() << ": the window 0x" << std::hex << holder << " (class \""
               << x().windowClass(holder).toStdString() << "\") still holds the pointer over the start page after "
               << std::dec << kShowTimeoutMs << " ms";
    }
    return ::testing::AssertionSuccess();
}

void E2eCase::requestClose(const TopWindow& window, const QString& what)
{
    if (desktop() == Desktop::Bare) {
        ASSERT_TRUE(x().sendCloseRequest(window.id))
            << what.toStdString() << ": the window has gone or takes no WM_DELETE_WINDOW";
        return;
    }
    ASSERT_NO_FATAL_FAILURE(waitForFocus(window, what));
    x().pressChord({Key::Alt, Key::F4});
}

void E2eCase::waitForFocus(const TopWindow& window, const QString& what)
{
    unsigned long active = 0;
    const bool focused = waitFor(kShowTimeoutMs, [&] { return (active = x().activeWindow()) == window.id; });
    ASSERT_TRUE(focused) << what.toStdString() << ": openbox did not give the window 0x" << std::hex << window.id
                         << " the focus; the active window is 0x" << active << std::dec;
}

::testing::AssertionResult E2eCase::waitForWindowDestroyed(const TopWindow& window, const QString& page)
{
    if (waitFor(kShowTimeoutMs, [&] { return !x().windowExists(window.id); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << page.toStdString() << ": its window is still there " << kShowTimeoutMs
                                         << " ms after it left the screen: the page was hidden, not unloaded";
}

QImage E2eCase::pageBackground() const
{
    QImage background(layout::kInsideSize, QImage::Format_RGB32);
    background.fill(QColor(0, 128, 0));
    const QImage picture(QDir(program_->directory()).filePath(QStringLiteral("green.bmp")));
    if (!picture.isNull()) {
        QPainter painter(&background);
        painter.drawImage(0, 0, picture);
    }
    return background;
}

} // namespace qelmora::e2e
