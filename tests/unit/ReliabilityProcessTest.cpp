#include "platform/SdlSoundPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using qelmora::platform::SdlSoundPlayer;

namespace {
bool hasDefaultAction(int signal)
{
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}
} // namespace

// Regression: SDL turned SIGTERM and SIGINT into quit events that nobody
// reads, so once the sound output was open the program no longer ended when
// the session or the user asked it to.
TEST(ProcessSignals, OpeningTheSoundOutputLeavesTermAndIntToTheirDefault)
{
    ASSERT_TRUE(hasDefaultAction(SIGTERM) && hasDefaultAction(SIGINT)) << "the test program itself catches them";
    QTemporaryDir dir;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath("out.raw")));
    SdlSoundPlayer player;
    ASSERT_TRUE(player.waitForOutput(std::chrono::seconds(30)));
    EXPECT_TRUE(hasDefaultAction(SIGTERM));
    EXPECT_TRUE(hasDefaultAction(SIGINT));
    player.shutdown();
    EXPECT_TRUE(player.waitForClose(std::chrono::seconds(30)));
}
