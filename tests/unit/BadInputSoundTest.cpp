// butclick.wav and play.wav as they may be found beside the program. A file
// that is not there (or is a directory) is silent; one that is there but
// cannot be played gives the platform's default sound; either way the click
// does its work.

#include "app/StartFrm.h"
#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "platform/CommandButton.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/Timer.h"
#include "scene/PlayFrm.h"
#include "scene/PlayWindow.h"
#include "support/TestDoubles.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

using namespace qelmora;
using qelmora::testing::peaksPer10Ms;
using qelmora::testing::RecordingMessages;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
struct WaveFormat {
    quint16 encoding = 1; // PCM
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
};

// A RIFF WAVE file with the given format and samples; claimedDataBytes, when
// given, is what the data chunk says it holds.
QByteArray wave(const WaveFormat& format, const QByteArray& samples, qint64 claimedDataBytes = -1)
{
    QByteArray file("RIFF");
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); file.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); file.append(b, 2); };
    const quint32 dataBytes = claimedDataBytes < 0 ? static_cast<quint32>(samples.size())
                                                   : static_cast<quint32>(claimedDataBytes);
    const quint16 blockAlign = static_cast<quint16>(format.channels * format.bits / 8);
    u32(36 + dataBytes);
    file.append("WAVEfmt ");
    u32(16);
    u16(format.encoding);
    u16(format.channels);
    u32(format.rate);
    u32(format.rate * blockAlign);
    u16(blockAlign);
    u16(format.bits);
    file.append("data");
    u32(dataBytes);
    return file + samples;
}

QByteArray loudSquare(int milliseconds)
{
    const int samples = 22050 * milliseconds / 1000;
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(((i / 25) % 2) ? 12000 : -12000, data.data() + 2 * i);
    return data;
}

struct BadSound {
    const char* what;
    QByteArray bytes;
    bool directory = false;
    // A file cut in its samples plays the samples it holds.
    bool holdsSamples = false;
};

// Every way the file may be there but unplayable, and the ways it may not be
// there at all.
std::vector<BadSound> badSounds()
{
    const QByteArray good = wave({}, loudSquare(40));
    return {
        {"missing", {}},
        {"a directory", {}, true},
        {"empty", QByteArray("")},
        {"not a sound", QByteArray("<html><body>Not found</body></html>")},
        {"RIFF header alone", good.left(12)},
        {"cut in its format", good.left(30)},
        {"cut after its header", good.left(44)},
        {"cut in its samples", good.left(good.size() / 2), false, true},
        {"claims 4 GB of samples", wave({}, loudSquare(5), 0xfffffff0), false, true},
        {"no channels", wave({1, 0, 22050, 16}, loudSquare(5))},
        {"rate 0", wave({1, 1, 0, 16}, loudSquare(5))},
        {"0 bits per sample", wave({1, 1, 22050, 0}, loudSquare(5))},
        {"unknown encoding", wave({0x7777, 1, 22050, 16}, loudSquare(5))},
        {"ADPCM without its extra fields", wave({2, 1, 22050, 4}, QByteArray(256, '\x11'))},
    };
}

void place(const TemporaryProgramDirectory& dir, const QString& name, const BadSound& sound)
{
    if (sound.directory)
        dir.makeDirectory(name);
    else if (!sound.bytes.isNull())
        dir.write(name, sound.bytes);
}

// The real audio output, written to a file by SDL's disk driver.
class RealSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(outputFile));
        ASSERT_TRUE(player.isAvailable()) << "the disk audio driver should open";
        platform::setSoundPlayer(&player);
    }
    void TearDown() override { platform::setSoundPlayer(nullptr); }
    QByteArray recorded()
    {
        player.shutdown();
        QFile file(outputFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir output;
    const QString outputFile = output.filePath(QStringLiteral("out.raw"));
    platform::SdlSoundPlayer player;
};

class RecordingMenuActions final : public app::MenuActions {
public:
    void showPage(app::MenuPage page) override { shown.push_back(page); }
    void endProgram() override { ended = true; }
    std::vector<app::MenuPage> shown;
    bool ended = false;
};
} // namespace

TEST_F(RealSoundTest, MenuClicksDoTheirWorkWhateverButclickHolds)
{
    RecordingMessages messages;
    for (const BadSound& sound : badSounds()) {
        TemporaryProgramDirectory dir;
        place(dir, common::kClickSoundFile, sound);
        dir.write(common::kReadmeFile, "x");
        RecordingMenuActions pages;
        app::StartFrm start(pages);
        start.Load();
        for (int entry = 0; entry < app::StartFrm::kMenuEntries; ++entry)
            start.Lblmeun_Click(static_cast<platform::Int16>(entry));
        const std::vector<app::MenuPage> expected = {
            app::MenuPage::PoetIntroduction, app::MenuPage::Animation, app::MenuPage::Questions,
            app::MenuPage::Summary, app::MenuPage::Instructions};
        EXPECT_EQ(pages.shown, expected) << sound.what;
        EXPECT_TRUE(pages.ended) << sound.what;
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RealSoundTest, TheAnimationRunsWhateverItsSoundFilesHold)
{
    RecordingMessages messages;
    common::SharedPictures shared;
    for (const BadSound& sound : badSounds()) {
        TemporaryProgramDirectory dir;
        place(dir, common::kClickSoundFile, sound);
        place(dir, common::kPlaySoundFile, sound);
        scene::PlayFrm page(shared);
        page.open();
        scene::PlayWindow& w = page.window();
        page.Cmdplay_Click();
        EXPECT_TRUE(w.Timer1().isEnabled()) << sound.what;
        EXPECT_TRUE(w.CmdPause().isEnabled() && w.CmdStop().isEnabled()) << sound.what;
        for (int i = 0; i < 20; ++i)
            page.Timer1_Timer();
        EXPECT_EQ(page.timeline().iFrame(), 20) << sound.what;
        page.CmdPause_Click();
        EXPECT_FALSE(w.Timer1().isEnabled()) << sound.what;
        page.Cmdplay_Click(); // resumes
        EXPECT_TRUE(w.Timer1().isEnabled()) << sound.what;
        page.CmdStop_Click();
        EXPECT_FALSE(w.CmdStop().isEnabled()) << sound.what;
        page.CmdExit_Click();
        EXPECT_FALSE(page.isOpen()) << sound.what;
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RealSoundTest, BadFilesAreSilentOrTheDefaultSoundAndTheNextSoundStillPlays)
{
    const bool defaultSoundBuiltIn = QFile::exists(QStringLiteral(":/sound/default.wav"));
    TemporaryProgramDirectory dir;
    const std::vector<BadSound> sounds = badSounds();
    auto fileOf = [&](std::size_t index) { return dir.filePath(QStringLiteral("bad%1.wav").arg(index)); };
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        place(dir, QStringLiteral("bad%1.wav").arg(i), sounds[i]);
        if (sounds[i].holdsSamples)
            continue;
        player.playAsync(fileOf(i));
        QThread::msleep(20); // let each reach the output before the next cuts it
    }
    QThread::msleep(150); // and the last one, played whole
    const std::vector<int> unplayable = peaksPer10Ms(recorded());
    ASSERT_FALSE(unplayable.empty());
    const int loudest = *std::max_element(unplayable.begin(), unplayable.end());
    if (defaultSoundBuiltIn) {
        EXPECT_GT(loudest, 0) << "the default sound plays in their place";
    } else {
        EXPECT_EQ(loudest, 0) << "with no default sound to fall back on, nothing is heard";
    }

    // Cut short, a file plays what it holds, and the player is not left stuck.
    ASSERT_TRUE(player.isAvailable());
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (sounds[i].holdsSamples)
            player.playAsync(fileOf(i));
    }
    dir.write(QStringLiteral("good.wav"), wave({}, loudSquare(60)));
    player.playAsync(dir.filePath(QStringLiteral("good.wav")));
    QThread::msleep(300); // sound is real time: let the driver write it out
    const std::vector<int> after = peaksPer10Ms(recorded());
    ASSERT_FALSE(after.empty());
    EXPECT_GT(*std::max_element(after.begin(), after.end()), 9000) << "a good sound after them plays";
}
