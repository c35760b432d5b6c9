#include "platform/SdlSoundPlayer.h"
#include "support/TestDoubles.h"

#include <QFile>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace qelmora::platform;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
constexpr int kRate = 22050;

// A mono 16-bit PCM file holding a square wave of the given amplitude.
QByteArray squareWave(int milliseconds, qint16 amplitude)
{
    const int samples = kRate * milliseconds / 1000;
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const qint16 value = ((i / 25) % 2) ? amplitude : static_cast<qint16>(-amplitude);
        qToLittleEndian<qint16>(value, data.data() + 2 * i);
    }
    QByteArray file("RIFF");
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); file.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); file.append(b, 2); };
    u32(36 + data.size());
    file.append("WAVEfmt ");
    u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    file.append("data");
    u32(data.size());
    return file + data;
}

// The largest absolute sample in each 10 ms window of the recorded output
// (44.1 kHz, 16-bit stereo).
std::vector<int> peaksPer10Ms(const QByteArray& raw)
{
    constexpr int kWindowBytes = 441 * 4;
    std::vector<int> peaks;
    for (qsizetype start = 0; start + kWindowBytes <= raw.size(); start += kWindowBytes) {
        int peak = 0;
        for (int i = 0; i < kWindowBytes; i += 2)
            peak = std::max(peak, std::abs(int{qFromLittleEndian<qint16>(raw.constData() + start + i)}));
        peaks.push_back(peak);
    }
    return peaks;
}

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
    dir.write("click.wav", squareWave(60, 9000));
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
    dir.write("long.wav", squareWave(3000, 3000));
    dir.write("short.wav", squareWave(50, 12000));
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
    dir.write("click.wav", squareWave(60, 9000));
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
