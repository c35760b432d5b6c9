// A sound server that takes the connection and never answers: the program
// must go on as if there were no sound at all, at once.

#include "app/StartFrm.h"
#include "common/DataFileNames.h"
#include "platform/SdlAudioThread.h"
#include "platform/SdlSoundPlayer.h"
#include "support/AudioThreads.h"
#include "support/HungSoundServer.h"
#include "support/RecordingMenuActions.h"
#include "support/TestDoubles.h"
#include "support/TestFiles.h"

#include <QProcess>
#include <gtest/gtest.h>

#ifndef QELMORA_CLICK_AND_QUIT_PROGRAM
#error "QELMORA_CLICK_AND_QUIT_PROGRAM must name the click-and-quit program"
#endif

using namespace qelmora;
using platform::SdlAudioThread;
using platform::SdlSoundPlayer;
using qelmora::testing::audioThreadsEnd;
using qelmora::testing::HungSoundServer;
using qelmora::testing::RecordingMenuActions;
using qelmora::testing::RecordingMessages;
using qelmora::testing::squareWaveWav;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
constexpr std::chrono::seconds kDeadline{30};
constexpr platform::Int16 kAnimationEntry = 1;
constexpr platform::Int16 kQuitEntry = 5;

// Gives each test a listening server that does not answer and a directory with a click sound. The
// tests count running audio threads, so none may be left over from before and none may be passed
// on.
class HungSoundServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(audioThreadsEnd(kDeadline)) << "no output of an earlier test is still closing";
        ASSERT_TRUE(server.isListening());
        dir.write(common::kClickSoundFile, squareWaveWav(60, 9000));
    }
    void TearDown() override
    {
        // Once the server has hung up, a thread left opening ends by itself.
        server.hangUp();
        EXPECT_TRUE(audioThreadsEnd(kDeadline));
        // Environment variables belong to the process, so a driver choice left here would reach
        // the tests that run later.
        qunsetenv("SDL_AUDIODRIVER");
    }

    HungSoundServer server;
    TemporaryProgramDirectory dir;
};
} // namespace

TEST_F(HungSoundServerTest, ClicksAndQuittingReturnWhileTheServerHoldsTheOutputOpening)
{
    {
        // The inner scope destroys the player before the last checks, so they cover its destructor
        // as well as shutdown.
        SdlSoundPlayer player;
        RecordingMessages messages;
        player.prepare();
        // The clicks must come only after the server has the connection; before that, the output
        // would not yet be held in its opening state.
        ASSERT_TRUE(server.waitForClient(kDeadline)) << "the audio thread asks the server";

        RecordingMenuActions pages;
        app::StartFrm start(qelmora::testing::pageContext(player, messages, dir), pages);
        start.load();
        start.Lblmeun_Click(kAnimationEntry);
        EXPECT_EQ(pages.shown, std::vector<app::MenuPage>{app::MenuPage::Animation}) << "the page opens";
        EXPECT_EQ(player.output(), SdlSoundPlayer::Output::Opening) << "without waiting for the output";

        start.Lblmeun_Click(kQuitEntry);
        EXPECT_TRUE(pages.ended);
        player.shutdown();
        // The count of one shows that shutdown returned without joining the thread that is still
        // opening the output.
        EXPECT_EQ(SdlAudioThread::running(), 1) << "quitting leaves the opening behind";
    }
    EXPECT_EQ(SdlAudioThread::running(), 1) << "and so does the player's end";
    // Proves that the calls above did not return merely because the server had let go in the
    // meantime.
    EXPECT_TRUE(server.clientsStillWaiting()) << "all of it while the server had not answered";
}

TEST_F(HungSoundServerTest, AnOutputThatFailsToOpenIsSilence)
{
    SdlSoundPlayer player;
    player.prepare();
    ASSERT_TRUE(server.waitForClient(kDeadline));
    player.playAsync(dir.filePath(common::kClickSoundFile)); // while opening: dropped
    // Hanging up turns the pending opening into a failure. Only then can waitForOutput return
    // false with the output marked unavailable, and not because its deadline passed.
    server.hangUp();
    EXPECT_FALSE(player.waitForOutput(kDeadline));
    EXPECT_EQ(player.output(), SdlSoundPlayer::Output::Unavailable);
    player.playAsync(dir.filePath(common::kClickSoundFile));
    // The second play request comes after the failure. If it started a new attempt, a thread would
    // be running again or the state would have left Unavailable.
    EXPECT_TRUE(audioThreadsEnd(kDeadline)) << "nothing is left running for a missing output";
    EXPECT_EQ(player.output(), SdlSoundPlayer::Output::Unavailable) << "and no new attempt is made";
}

// The program itself: its start-up, a menu click that opens the animation
// page, and the quit entry, all while the server holds the output opening.
TEST_F(HungSoundServerTest, TheProgramOpensItsPageAndEndsWhileTheServerHoldsTheOutput)
{
    QProcess program;
    program.setProgram(QStringLiteral(QELMORA_CLICK_AND_QUIT_PROGRAM));
    // Copies this process's environment so that sound settings made here reach the program. Only
    // the Qt platform is replaced, because offscreen needs no display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(server.waitForClient(kDeadline)) << "the program's audio thread asks the server";
    // Sent only once the server holds the connection, so the program is told to go on while its
    // output is still opening.
    program.write("go\n");
    // Less than PulseAudio's own half minute: an end that waited for the
    // output could not come in time.
    const bool ended = program.waitForFinished(20000);
    // A program that missed the time limit is killed so that it does not outlive the test. Its
    // output is read before the assertion so that the failure message can show it.
    if (!ended)
        program.kill();
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    ASSERT_TRUE(ended) << out.toStdString() << err.toStdString();
    // Checked apart from the exit code, which means nothing if the program crashed.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(out.contains("windows before: 1\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("windows with the page: 2\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("output with the page: opening\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("output at quit: opening\n") || out.contains("output at quit: not-started\n"))
        << out.toStdString();
}
