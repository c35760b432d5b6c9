#include "e2e/SecondClient.h"
#include "e2e/VirtualScreen.h"
#include "e2e/XSession.h"

#include <gtest/gtest.h>
#include <memory>

namespace qelmora::e2e {
namespace {

// The driver's own X connection, without the program: windows that vanish
// between two calls and a server that dies are answers, never the end of
// the driver.
class Driver : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        screen = VirtualScreen::start(error);
        ASSERT_TRUE(screen) << error.toStdString();
        session = std::make_unique<XSession>(screen->displayName());
        ASSERT_TRUE(session->isOpen()) << session->error().toStdString();
    }

    std::unique_ptr<VirtualScreen> screen;
    std::unique_ptr<XSession> session;
};

bool lists(const std::vector<TopWindow>& windows, unsigned long id)
{
    for (const TopWindow& window : windows)
        if (window.id == id)
            return true;
    return false;
}

TEST_F(Driver, AWindowThatHasGoneIsNoSuchWindow)
{
    SecondClient other(screen->displayName());
    ASSERT_TRUE(other.isOpen());
    const QRect geometry(40, 30, 200, 100);
    const unsigned long id = other.mapWindow(geometry);
    const std::optional<TopWindow> shown = session->topWindow(id);
    ASSERT_TRUE(shown) << "the second client's mapped window";
    EXPECT_EQ(shown->geometry, geometry);
    EXPECT_TRUE(lists(session->topWindows(), id));
    EXPECT_TRUE(session->windowExists(id));

    other.destroyWindow(id);
    EXPECT_FALSE(session->windowExists(id));
    EXPECT_FALSE(session->topWindow(id)) << "a destroyed window";
    EXPECT_FALSE(lists(session->topWindows(), id));
    EXPECT_TRUE(session->windowStates(id).isEmpty());
    EXPECT_FALSE(session->sendCloseRequest(id)) << "a close request to a destroyed window";
    EXPECT_FALSE(session->connectionLost());
    EXPECT_TRUE(session->takeUnexpectedErrors().isEmpty()) << "a vanished window is no error";
}

TEST_F(Driver, AServerThatDiesLeavesEveryCallAnsweringEmpty)
{
    screen->stop();
    // The first call meets the closed connection; none of them may end
    // the process, and every later one answers at once.
    session->movePointer({10, 10});
    EXPECT_TRUE(session->connectionLost());
    session->click();
    session->pressKey(Key::Return);
    EXPECT_EQ(session->pointer(), QPoint());
    EXPECT_TRUE(session->grab(QRect(0, 0, 10, 10)).isNull());
    EXPECT_TRUE(session->topWindows().empty());
    EXPECT_FALSE(session->topWindow(1));
    EXPECT_FALSE(session->cursor());
    EXPECT_TRUE(session->windowManagerName().isEmpty());
    EXPECT_FALSE(session->sendCloseRequest(1));
    EXPECT_TRUE(session->connectionLost());
    EXPECT_NE(session->error().indexOf(QStringLiteral("connection to the X server was lost")), -1)
        << session->error().toStdString();
    // Closing a lost connection frees it and nothing more.
    session.reset();
}

} // namespace
} // namespace qelmora::e2e
