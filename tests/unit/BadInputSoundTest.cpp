// butclick.wav and play.wav as they may be found beside the program. A file
// that is not there (or is a directory) is silent; one that is there but
// cannot be played gives the built-in default sound; either way the click
// does its work. Huge files play within the player's bounds.

#include "app/StartFrm.h"
#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "platform/CommandButton.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/Timer.h"
#include "platform/WaveClip.h"
#include "scene/PlayFrm.h"
#include "scene/PlayWindow.h"
#include "soak/ProcessProbe.h"
#include "support/DiskAudio.h"
#include "support/RecordingMenuActions.h"
#include "support/TestDoubles.h"
#include "support/TestFiles.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace qelmora;
using qelmora::testing::appendU16;
using qelmora::testing::DiskAudio;
using qelmora::testing::heapInUseKiB;
using qelmora::testing::heard;
using qelmora::testing::heardThenSilent;
using qelmora::testing::RecordingMenuActions;
using qelmora::testing::RecordingMessages;
using qelmora::testing::squareWave;
using qelmora::testing::TemporaryProgramDirectory;
using qelmora::testing::waveFile;
using qelmora::testing::waveHeader;
using Peaks = DiskAudio::Peaks;

namespace {
// The bad files' samples are quieter than the default sound, which begins
// above 13000.
constexpr qint16 kQuiet = 6000;

// A Creative Voice file: 8-bit unsigned mono samples at 22050 Hz.
QByteArray vocFile(int seconds)
{
    QByteArray file("Creative Voice File\x1a", 20);
    appendU16(file, 26);     // where the first block starts
    appendU16(file, 0x010a); // version 1.10
    appendU16(file, static_cast<quint16>(~0x010a + 0x1234));
    const int samples = 22050 * seconds;
    file.append('\x01'); // sound data
    const quint32 length = static_cast<quint32>(samples + 2);
    file.append(static_cast<char>(length & 0xff));
    file.append(static_cast<char>((length >> 8) & 0xff));
    file.append(static_cast<char>((length >> 16) & 0xff));
    file.append(static_cast<char>(256 - 1000000 / 22050));
    file.append('\0'); // 8-bit unsigned
    for (int i = 0; i < samples; ++i)
        file.append(((i / 25) % 2) ? '\xe0' : '\x20');
    file.append('\0'); // the end
    return file;
}

// The same file as big-endian RIFX, which the platform does not play.
QByteArray rifx(const QByteArray& riffWave)
{
    QByteArray file = riffWave;
    file.replace(0, 4, "RIFX");
    return file;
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
    const QByteArray good = waveFile({}, squareWave(40, kQuiet));
    return {
        {"missing", {}},
        {"a directory", {}, true},
        {"empty", QByteArray("")},
        {"not a sound", QByteArray("<html><body>Not found</body></html>")},
        {"RIFF header alone", good.left(12)},
        {"cut in its format", good.left(30)},
        {"cut after its header", good.left(44)},
        {"cut in its samples", good.left(good.size() / 2), false, true},
        {"claims 4 GB of samples", waveFile({}, squareWave(5, kQuiet), 0xfffffff0), false, true},
        {"no channels", waveFile({1, 0, 22050, 16}, squareWave(5, kQuiet))},
        {"rate 0", waveFile({1, 1, 0, 16}, squareWave(5, kQuiet))},
        {"0 bits per sample", waveFile({1, 1, 22050, 0}, squareWave(5, kQuiet))},
        {"unknown encoding", waveFile({0x7777, 1, 22050, 16}, squareWave(5, kQuiet))},
        {"MPEG audio inside a WAVE", waveFile({0x55, 1, 22050, 16}, squareWave(5, kQuiet))},
        {"ADPCM without its extra fields", waveFile({2, 1, 22050, 4}, QByteArray(256, '\x11'))},
        {"a 60 s VOC file", vocFile(60)},
        {"big-endian RIFX", rifx(good)},
        {"RIFF but a video", QByteArray("RIFF\x10\0\0\0AVI LIST\x04\0\0\0hdrl", 24)},
        {"FLAC", QByteArray("fLaC\0\0\0\x22", 8) + QByteArray(4096, '\0')},
        {"Ogg", QByteArray("OggS\0\x02", 6) + QByteArray(4096, '\0')},
        {"MP3", QByteArray("ID3\x04\0\0\0\0\0\0\xff\xfb\x90\x64", 14) + QByteArray(4096, '\0')},
    };
}

void place(const TemporaryProgramDirectory& dir, const QString& name, const BadSound& sound)
{
    if (sound.directory)
        dir.makeDirectory(name);
    else if (!sound.bytes.isNull())
        dir.write(name, sound.bytes);
}

// What was written after the first `from` windows.
Peaks since(const Peaks& peaks, std::size_t from)
{
    return from < peaks.size() ? Peaks(peaks.begin() + static_cast<std::ptrdiff_t>(from), peaks.end()) : Peaks();
}

// The real audio output, written to a file by SDL's disk driver.
class RealSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(player.waitForOutput(DiskAudio::kDeadline)) << "the disk audio driver should open";
    }

    // Plays the file and waits until what it gives has been heard and has
    // ended; false if that did not come by the deadline.
    bool playsThenEnds(const QString& path, const std::function<bool(const Peaks&)>& gives)
    {
        if (!player.waitForIdle(DiskAudio::kDeadline)
            || !audio.waitFor([](const Peaks& p) { return !p.empty() && p.back() == 0; }))
            return false;
        const std::size_t from = audio.peaks().size();
        player.playAsync(path);
        return audio.waitFor([&](const Peaks& p) { return gives(since(p, from)); });
    }

    DiskAudio audio;
    platform::SdlSoundPlayer player;
};

bool defaultSound(const Peaks& peaks)
{
    return heardThenSilent(peaks, 10000, 3);
}
} // namespace

TEST_F(RealSoundTest, MenuClicksDoTheirWorkWhateverButclickHolds)
{
    RecordingMessages messages;
    for (const BadSound& sound : badSounds()) {
        TemporaryProgramDirectory dir;
        place(dir, common::kClickSoundFile, sound);
        dir.write(common::kReadmeFile, "x");
        RecordingMenuActions pages;
        app::StartFrm start(qelmora::testing::pageContext(player, messages, dir), pages);
        start.load();
        for (int entry = 0; entry < app::StartFrm::kMenuEntries; ++entry)
            start.Lblmeun_Click(static_cast<platform::Int16>(entry));
        const std::vector<app::MenuPage> expected = {
            app::MenuPage::PoetIntroduction, app::MenuPage::Animation, app::MenuPage::Questions,
            app::MenuPage::Summary, app::MenuPage::Instructions};
        EXPECT_EQ(pages.shown, expected) << sound.what;
        EXPECT_TRUE(pages.ended) << sound.what;
        ASSERT_TRUE(player.waitForIdle(DiskAudio::kDeadline)) << sound.what;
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
        scene::PlayFrm page(qelmora::testing::pageContext(player, messages, dir), shared);
        page.load();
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
        EXPECT_FALSE(page.isLoaded()) << sound.what;
        ASSERT_TRUE(player.waitForIdle(DiskAudio::kDeadline)) << sound.what;
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RealSoundTest, EachFileThatCannotBePlayedPlaysTheDefaultSound)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/sound/default.wav"))) << "the default sound is built in";
    TemporaryProgramDirectory dir;
    const std::vector<BadSound> sounds = badSounds();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (sounds[i].holdsSamples || sounds[i].bytes.isNull())
            continue; // not there at all: PlayClickSound does not ask for it
        const QString name = QStringLiteral("bad%1.wav").arg(i);
        place(dir, name, sounds[i]);
        EXPECT_TRUE(playsThenEnds(dir.filePath(name), defaultSound)) << sounds[i].what;
    }
}

TEST_F(RealSoundTest, AFileCutShortPlaysWhatItHoldsAndTheNextSoundStillPlays)
{
    TemporaryProgramDirectory dir;
    for (const BadSound& sound : badSounds()) {
        if (!sound.holdsSamples)
            continue;
        dir.write(QStringLiteral("cut.wav"), sound.bytes);
        EXPECT_TRUE(playsThenEnds(dir.filePath(QStringLiteral("cut.wav")),
                                  [](const Peaks& p) { return heardThenSilent(p, 5000, 3) && !heard(p, 8000); }))
            << sound.what << ": its own samples, not the default sound";
    }
    dir.write(QStringLiteral("good.wav"), waveFile({}, squareWave(60, 9000)));
    EXPECT_TRUE(playsThenEnds(dir.filePath(QStringLiteral("good.wav")),
                              [](const Peaks& p) { return heardThenSilent(p, 8000, 3); }));
}

// A sound file of any size costs at most its clip: three minutes, read and
// decoded on the audio thread, and let go when the next sound cuts it.
TEST_F(RealSoundTest, HugeFilesPlayTheirFirstMinutesWithinBoundedMemory)
{
    constexpr qint64 kTenMinutesBytes = 22050LL * 2 * 600;
    constexpr qint64 kOneGiB = 1024LL * 1024 * 1024;
    // The clip at the output's 44.1 kHz stereo, and room beside it.
    constexpr long kClipKiB = 44100L * 4 * platform::WaveClip::kMaxSeconds / 1024;
    constexpr long kMarginKiB = 4 * 1024;
    struct Huge {
        const char* what;
        qint64 fileBytes;
    };
    const Huge huge[] = {{"a 10-minute WAV", 44 + kTenMinutesBytes}, {"a WAV of 1 GiB", kOneGiB}};

    TemporaryProgramDirectory dir;
    dir.write(QStringLiteral("click.wav"), waveFile({}, squareWave(30, 9000)));
    for (const Huge& file : huge) {
        // Loud at its start, then silence to its end (a sparse file for the
        // gigabyte).
        const QString path = dir.filePath(QStringLiteral("huge.wav"));
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(waveHeader({}, static_cast<quint32>(file.fileBytes - 44)) + squareWave(300, kQuiet));
            ASSERT_TRUE(out.resize(file.fileBytes)) << file.what;
        }
        ASSERT_TRUE(player.waitForIdle(DiskAudio::kDeadline));
        const long before = heapInUseKiB();
        const std::size_t from = audio.peaks().size();
        player.playAsync(path);
        ASSERT_TRUE(audio.waitFor([&](const Peaks& p) {
            const Peaks heardSince = since(p, from);
            return std::count_if(heardSince.begin(), heardSince.end(), [](int peak) { return peak > 5000 && peak < 8500; }) >= 20;
        })) << file.what << " plays";
        ASSERT_TRUE(player.waitForIdle(DiskAudio::kDeadline));
        EXPECT_LE(heapInUseKiB() - before, kClipKiB + kMarginKiB) << file.what;

        player.playAsync(dir.filePath(QStringLiteral("click.wav")));
        ASSERT_TRUE(audio.waitFor([&](const Peaks& p) { return heard(since(p, from), 8000); }))
            << "a click cuts " << file.what;
        ASSERT_TRUE(player.waitForIdle(DiskAudio::kDeadline));
        EXPECT_LE(heapInUseKiB() - before, kMarginKiB) << "the clip of " << file.what << " is let go";
    }
}
