/*
 * Plays generated square-wave files through SdlSoundPlayer into the disk audio driver and judges
 * the sound by its peaks, one level for each short window of output. A test writes its files, asks
 * the player for them, polls the growing output until a condition on the peaks holds, and then
 * closes the output and reads the final peaks. Each sound has its own level, so a peak tells which
 * sound made it.
 */
#include "platform/SdlAudioThread.h"
#include "platform/SdlSoundPlayer.h"
#include "support/AudioThreads.h"
#include "support/DiskAudio.h"
#include "support/TestDoubles.h"
#include "support/TestFiles.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qelmora::platform;
using qelmora::testing::audioThreadsEnd;
using qelmora::testing::DiskAudio;
using qelmora::testing::heard;
using qelmora::testing::heardThenSilent;
using qelmora::testing::squareWaveWav;
using qelmora::testing::TemporaryProgramDirectory;
using Peaks = DiskAudio::Peaks;

namespace {
class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A sound asked for while the output is still opening is dropped, so a test body must not
        // start before this. A failed ASSERT in SetUp also keeps the body from running.
        ASSERT_TRUE(player.waitForOutput(DiskAudio::kDeadline)) << "the disk audio driver should open";
    }

    // Members are destroyed in reverse order: the player goes first, while the output and the
    // directory with its sound files still exist.
    TemporaryProgramDirectory dir;
    DiskAudio audio;
    SdlSoundPlayer player;
};

// The result points into the caller's peaks and is their end when no window is louder, so check it
// before use.
Peaks::const_iterator firstAbove(const Peaks& peaks, int level)
{
    return std::find_if(peaks.begin(), peaks.end(), [level](int p) { return p > level; });
}
} // namespace

TEST_F(SoundOutputTest, AClickReachesTheOutputAndEnds)
{
    dir.write("click.wav", squareWaveWav(60, 9000));
    player.playAsync(dir.filePath("click.wav"));
    ASSERT_TRUE(audio.waitFor([](const Peaks& p) { return heardThenSilent(p, 3000, 20); }));
    const Peaks peaks = audio.closeAndRead(player);
    // An empty result would make both the dereferenced maximum and back() undefined, so this has
    // to stop the test.
    ASSERT_GT(peaks.size(), 20u);
    const int loudest = *std::max_element(peaks.begin(), peaks.end());
    // The bounds lie a third below and above the written level of 9000.
    EXPECT_GT(loudest, 6000);
    EXPECT_LT(loudest, 12000);
    const auto loud = std::count_if(peaks.begin(), peaks.end(), [](int p) { return p > 3000; });
    EXPECT_GE(loud, 4);
    EXPECT_LE(loud, 9) << "a 60 ms click lasts about six windows";
    EXPECT_EQ(peaks.back(), 0) << "silence after the click";
}

TEST_F(SoundOutputTest, ANewSoundCutsTheOneThatIsPlaying)
{
    dir.write("long.wav", squareWaveWav(3000, 3000));
    dir.write("short.wav", squareWaveWav(50, 12000));
    player.playAsync(dir.filePath("long.wav"));
    // Without this wait the second request could replace the first before any of it played, and
    // the check for a 3000 peak below would fail.
    ASSERT_TRUE(audio.waitFor([](const Peaks& p) { return heard(p, 2000); })) << "the first sound plays";
    player.playAsync(dir.filePath("short.wav"));
    // Silence after the second sound, although the first had seconds to go.
    ASSERT_TRUE(audio.waitFor([](const Peaks& p) { return heardThenSilent(p, 9000, 20); }));
    const Peaks peaks = audio.closeAndRead(player);
    const auto second = firstAbove(peaks, 9000);
    ASSERT_NE(second, peaks.end());
    EXPECT_TRUE(std::any_of(peaks.begin(), second, [](int p) { return p > 2000 && p < 4000; }));
    // The first sound's level of 3000 falls into the gap between 2000 and 9000, so a single window
    // of it fails this.
    EXPECT_TRUE(std::all_of(second, peaks.end(), [](int p) { return p > 9000 || p < 2000; }))
        << "nothing of the first sound after the second";
}

// The animation's start anew plays the click sound and at once play.wav:
// however the two meet on the way to the output, play.wav is what plays.
TEST_F(SoundOutputTest, AClickAtOnceFollowedByAnotherSoundEndsWithThatSoundPlayedWhole)
{
    dir.write("click.wav", squareWaveWav(200, 3000));
    dir.write("play.wav", squareWaveWav(400, 9000));
    player.playAsync(dir.filePath("click.wav"));
    player.playAsync(dir.filePath("play.wav"));
    ASSERT_TRUE(audio.waitFor([](const Peaks& p) { return heardThenSilent(p, 6000, 20); }));
    const Peaks peaks = audio.closeAndRead(player);
    const auto second = firstAbove(peaks, 6000);
    ASSERT_NE(second, peaks.end());
    EXPECT_TRUE(std::all_of(second, peaks.end(), [](int p) { return p > 6000 || p < 2000; }))
        << "no click after play.wav has begun";
    // At about 10 ms a window, 400 ms make 40 windows; two may be lost at the edges.
    EXPECT_GE(std::count_if(second, peaks.end(), [](int p) { return p > 6000; }), 38)
        << "its 400 ms play to the end";
}

TEST_F(SoundOutputTest, AFileThatCannotBePlayedPlaysTheDefaultSound)
{
    ASSERT_TRUE(QFile::exists(":/sound/default.wav")) << "the default sound is built in";
    // The file exists and starts like a WAV file, so it is its content that fails, not its path.
    dir.write("broken.wav", "RIFF garbage that is no sound at all");
    player.playAsync(dir.filePath("broken.wav"));
    EXPECT_TRUE(audio.waitFor([](const Peaks& p) { return heardThenSilent(p, 1000, 5); }));
}

// Without the fixture, whose SetUp already waits for an open output, the state before opening can
// be seen.
TEST(SoundOutputPrepared, OpensInTheBackgroundOnceThenPlays)
{
    // The count of running audio threads spans all players, so a leftover thread would spoil the
    // exact counts below.
    ASSERT_TRUE(audioThreadsEnd(DiskAudio::kDeadline)) << "no output of an earlier test is still closing";
    TemporaryProgramDirectory dir;
    DiskAudio audio;
    dir.write("click.wav", squareWaveWav(60, 9000));
    SdlSoundPlayer player;
    EXPECT_EQ(player.output(), SdlSoundPlayer::Output::NotStarted);
    player.prepare();
    player.prepare(); // a second call changes nothing
    ASSERT_TRUE(player.waitForOutput(DiskAudio::kDeadline));
    EXPECT_EQ(SdlAudioThread::running(), 1) << "one output, one audio thread";
    player.playAsync(dir.filePath("click.wav"));
    EXPECT_TRUE(audio.waitFor([](const Peaks& p) { return heard(p, 6000); }));
    player.shutdown();
    // The state is back at NotStarted as soon as shutdown returns; the closing itself is waited
    // for separately.
    EXPECT_EQ(player.output(), SdlSoundPlayer::Output::NotStarted);
    ASSERT_TRUE(player.waitForClose(DiskAudio::kDeadline));
    EXPECT_EQ(SdlAudioThread::running(), 0) << "the audio thread ends with its output";
}
