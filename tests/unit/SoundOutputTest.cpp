#include "platform/SdlSoundPlayer.h"
#include "support/TestDoubles.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace qelmora::platform;
using qelmora::testing::peaksPer10Ms;
using qelmora::testing::squareWaveWav;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath("out.raw")));
        ASSERT_TRUE(player.isAvailable()) << "the disk audio driver should open";
    }
    QByteArray recorded()
    {
        player.shutdown();
        QFile file(dir.filePath("out.raw"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TemporaryProgramDirectory dir;
    SdlSoundPlayer player;
};
} // namespace

TEST_F(SoundOutputTest, AClickReachesTheOutputAndEnds)
{
    dir.write("click.wav", squareWaveWav(60, 9000));
    player.playAsync(dir.filePath("click.wav"));
    QThread::msleep(400); // sound is real time: let the driver write it out
    const std::vector<int> peaks = peaksPer10Ms(recorded());
    ASSERT_GT(peaks.size(), 20u);
    const int loudest = *std::max_element(peaks.begin(), peaks.end());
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
    QThread::msleep(150);
    player.playAsync(dir.filePath("short.wav"));
    QThread::msleep(400);
    const std::vector<int> peaks = peaksPer10Ms(recorded());
    ASSERT_GT(peaks.size(), 40u);
    const auto firstLoud = std::find_if(peaks.begin(), peaks.end(), [](int p) { return p > 9000; });
    ASSERT_NE(firstLoud, peaks.end()) << "the second sound plays";
    // The first sound was playing before the second one started...
    EXPECT_TRUE(std::any_of(peaks.begin(), firstLoud, [](int p) { return p > 2000 && p < 4000; }));
    // ...and is gone once the second has ended, although it had seconds to go.
    EXPECT_TRUE(std::all_of(peaks.end() - 10, peaks.end(), [](int p) { return p == 0; }));
}

TEST_F(SoundOutputTest, AFileThatCannotBePlayedPlaysTheDefaultSound)
{
    dir.write("broken.wav", "RIFF garbage that is no sound at all");
    player.playAsync(dir.filePath("broken.wav"));
    QThread::msleep(500);
    const std::vector<int> peaks = peaksPer10Ms(recorded());
    ASSERT_TRUE(QFile::exists(":/sound/default.wav"));
    EXPECT_GT(*std::max_element(peaks.begin(), peaks.end()), 1000);
}

TEST(SoundOutputPrepared, OpeningInTheBackgroundThenPlaying)
{
    TemporaryProgramDirectory dir;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath("out.raw")));
    dir.write("click.wav", squareWaveWav(60, 9000));
    {
        SdlSoundPlayer player;
        player.prepare();
        player.prepare(); // a second call changes nothing
        player.playAsync(dir.filePath("click.wav"));
        QThread::msleep(300); // sound is real time: let the driver write it out
    }
    QFile file(dir.filePath("out.raw"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<int> peaks = peaksPer10Ms(file.readAll());
    ASSERT_FALSE(peaks.empty());
    EXPECT_GT(*std::max_element(peaks.begin(), peaks.end()), 6000);
}
