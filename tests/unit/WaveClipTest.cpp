// What the player takes of a sound file: RIFF WAVE only, within its bounds,
// reading no more than it keeps.

#include "platform/WaveClip.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

using qelmora::platform::WaveClip;
using qelmora::testing::appendU16;
using qelmora::testing::appendU32;
using qelmora::testing::chunk;
using qelmora::testing::fmtChunk;
using qelmora::testing::riff;
using qelmora::testing::WaveFormat;

namespace {
QByteArray samples(qsizetype bytes)
{
    // Since 7 is odd, the values go through all 256 bytes before they repeat, so samples copied
    // from a few bytes too early or too late do not compare equal.
    QByteArray data(bytes, '\0');
    for (qsizetype i = 0; i < bytes; ++i)
        data[i] = static_cast<char>(i * 7);
    return data;
}

// The extension of WAVE_FORMAT_EXTENSIBLE naming the given encoding.
QByteArray extensible(quint16 encoding)
{
    QByteArray extra;
    // Counts the bytes after itself: 2 + 4 + 2 + 14.
    appendU16(extra, 22);
    appendU16(extra, 16); // valid bits
    appendU32(extra, 0);  // channel mask
    appendU16(extra, encoding);
    // The length is passed because the bytes include zeros, at which a plain C string would end.
    extra.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    return extra;
}

// IMA ADPCM's extension: samples per block.
QByteArray adpcmExtra(quint16 samplesPerBlock)
{
    QByteArray extra;
    appendU16(extra, 2);
    appendU16(extra, samplesPerBlock);
    return extra;
}

QByteArray junkChunks(int count)
{
    // Two bytes of content and an 8-byte header make 10 bytes a chunk, so even a hundred are only
    // 1000 bytes: they try the number of chunks, not the size of the file.
    QByteArray chunks;
    for (int i = 0; i < count; ++i)
        chunks += chunk("junk", samples(2));
    return chunks;
}

std::optional<WaveClip> clipOf(const QByteArray& bytes)
{
    QBuffer buffer;
    // Must come before open(), as QBuffer ignores setData() once it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return WaveClip::read(buffer);
}

// A file of any size, held nowhere: its first bytes given, zeros after.
// It counts what is read of it.
class ZeroTailFile final : public QIODevice {
public:
    // Opens itself, so a test can hand it straight to WaveClip::read(). Unbuffered matters:
    // QIODevice would otherwise read ahead into its own buffer, and bytesRead would count more
    // than the reader asked for.
    ZeroTailFile(QByteArray head, qint64 size)
        : head_(std::move(head))
        , size_(size)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return size_; }
    // Random access lets the reader seek over a chunk; the base class then only moves pos(), and
    // skipped bytes are not counted.
    bool isSequential() const override { return false; }
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 at = pos();
        // Negative once the position is past the end, which is why the result and the count are
        // both held at 0 or above.
        const qint64 count = std::min(maxSize, size_ - at);
        for (qint64 i = 0; i < count; ++i)
            data[i] = at + i < head_.size() ? head_[at + i] : '\0';
        bytesRead += std::max<qint64>(count, 0);
        return std::max<qint64>(count, 0);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray head_;
    qint64 size_;
};

struct Refused {
    const char* what;
    QByteArray bytes;
};
} // namespace

TEST(WaveClip, AnythingButAPlayableRiffWaveIsRefused)
{
    // Sound data for the cases that are wrong elsewhere, so a missing or empty data chunk is not
    // what gets them refused.
    const QByteArray data = chunk("data", samples(400));
    // Each case aims at one fault and keeps the rest in order: nine channels come with their
    // matching block alignment, 9 * 2 = 18. The cut at 16 bytes leaves the 12 of the RIFF header
    // and 4 of the 8 a chunk header needs. Block alignment is overwritten at byte 20, after the
    // chunk's 8-byte header and the 12 bytes of encoding, channels, rate and byte rate.
    const Refused cases[] = {
        {"empty", {}},
        {"RIFF header alone", riff({})},
        {"cut in the chunk header", riff(fmtChunk({})).left(16)},
        {"a VOC file", QByteArray("Creative Voice File\x1a\x1a\x00\x0a\x01\x29\x11", 26) + samples(400)},
        {"FLAC", QByteArray("fLaC\0\0\0\x22", 8) + samples(400)},
        {"Ogg", QByteArray("OggS\0\x02", 6) + samples(400)},
        {"MP3", QByteArray("ID3\x04\0\0\0\0\0\0\xff\xfb", 12) + samples(400)},
        {"AIFF", QByteArray("FORM\0\0\x01\0AIFF", 12) + samples(400)},
        {"RIFF but a video", riff(chunk("LIST", samples(8)), "AVI ")},
        {"big-endian RIFX", QByteArray("RIFX") + riff(fmtChunk({}) + data).mid(4)},
        {"no format chunk", riff(data)},
        {"no data chunk", riff(fmtChunk({}))},
        {"a format chunk of 14 bytes", riff(chunk("fmt ", samples(14)) + data)},
        {"a format chunk of 64 KiB", riff(chunk("fmt ", samples(65536)) + data)},
        {"a format chunk cut short", riff(chunk("fmt ", samples(16), 40))},
        {"an empty data chunk", riff(fmtChunk({}) + chunk("data", {}))},
        {"a data chunk that holds nothing it claims", riff(fmtChunk({})) + QByteArray("data\x00\x10\x00\x00", 8)},
        {"unknown encoding", riff(fmtChunk({0x7777}) + data)},
        {"MPEG audio inside a WAVE", riff(fmtChunk({0x55}) + data)},
        {"an extensible format naming MPEG audio", riff(fmtChunk({0xfffe, 1, 22050, 16, 0, extensible(0x55)}) + data)},
        {"an extensible format without its extension", riff(fmtChunk({0xfffe}) + data)},
        {"no channels", riff(fmtChunk({1, 0}) + data)},
        {"nine channels", riff(fmtChunk({1, 9, 22050, 16, 18}) + data)},
        {"rate 0", riff(fmtChunk({1, 1, 0}) + data)},
        {"a million samples a second", riff(fmtChunk({1, 1, 1000000}) + data)},
        {"0 bits per sample", riff(fmtChunk({1, 1, 22050, 0, 2}) + data)},
        {"block alignment 0", riff(fmtChunk({}).replace(20, 2, QByteArray(2, '\0')) + data)},
        {"a hundred chunks before the format", riff(junkChunks(100) + fmtChunk({}) + data)},
    };
    for (const Refused& c : cases)
        EXPECT_FALSE(clipOf(c.bytes).has_value()) << c.what;
}

TEST(WaveClip, APlainWaveComesBackAsItWas)
{
    const QByteArray file = riff(fmtChunk({}) + chunk("data", samples(4410)));
    const std::optional<WaveClip> clip = clipOf(file);
    ASSERT_TRUE(clip);
    // Byte for byte, so the header the clip writes must have the same 44-byte form as the one it
    // read.
    EXPECT_EQ(clip->wave(), file);
    EXPECT_EQ(clip->sampleBytes(), 4410);
    EXPECT_FALSE(clip->isCut());
}

TEST(WaveClip, OtherChunksAreLeftOutAndTheOrderDoesNotMatter)
{
    // 881 is odd, so the chunk is followed by a padding byte that its size does not count. A
    // reader that forgot it would look for the next chunk one byte early.
    const QByteArray plain = riff(fmtChunk({}) + chunk("data", samples(881)));
    const QByteArray cases[] = {
        riff(chunk("LIST", samples(33)) + fmtChunk({}) + chunk("fact", samples(4)) + chunk("data", samples(881))),
        riff(chunk("data", samples(881)) + chunk("LIST", samples(3)) + fmtChunk({})),
    };
    // In the second file the samples come before the format that says how to take them; the clip
    // still has the format first.
    for (const QByteArray& file : cases) {
        const std::optional<WaveClip> clip = clipOf(file);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->wave(), plain) << "padded odd chunks, the samples as they were";
    }
}

TEST(WaveClip, ADataChunkClaimingMoreThanTheFileHoldsKeepsWhatItHolds)
{
    // The size is little-endian 0x40000000, a gigabyte, with 1000 bytes behind it.
    const QByteArray file = riff(fmtChunk({})) + QByteArray("data\x00\x00\x00\x40", 8) + samples(1000);
    const std::optional<WaveClip> clip = clipOf(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleBytes(), 1000);
    // The samples start at 44: 12 bytes of RIFF header, 24 of format chunk and 8 of data header.
    EXPECT_EQ(clip->wave().mid(44), samples(1000));
    // Cut means shortened by the clip's own limits, not that the file held less than it claimed.
    EXPECT_FALSE(clip->isCut());
}

// Each encoding is cut at three minutes or at 32 MiB of decoded samples,
// whichever comes first.
TEST(WaveClip, LongSoundsAreCutToTheirFirstMinutes)
{
    // In seconds, so bytes a second times this is what three minutes take.
    constexpr qint64 kMinutes = 180;
    struct Long {
        const char* what;
        WaveFormat format;
        qint64 holds;
        qint64 keeps;
    };
    // CD stereo needs 31,752,000 bytes for three minutes, just under the 33,554,432 of 32 MiB, so
    // time decides. Stereo float would need 69,120,000, so there the size decides, after about 87
    // seconds. For ADPCM, 22050 * 180 = 3,969,000 frames over 1026 give 3868.4, rounded down to
    // keep whole blocks.
    const Long cases[] = {
        {"10 minutes of 22.05 kHz mono 16-bit", {}, 22050LL * 2 * 600, 22050LL * 2 * kMinutes},
        {"10 minutes of CD stereo", {1, 2, 44100, 16}, 44100LL * 4 * 600, 44100LL * 4 * kMinutes},
        {"10 minutes of 8 kHz a-law", {6, 1, 8000, 8}, 8000LL * 600, 8000LL * kMinutes},
        {"5 minutes of 48 kHz stereo float: 32 MiB", {3, 2, 48000, 32}, 48000LL * 8 * 300, 32LL * 1024 * 1024},
        {"10 minutes of extensible 16-bit PCM", {0xfffe, 1, 22050, 16, 0, extensible(1)}, 22050LL * 2 * 600,
         22050LL * 2 * kMinutes},
        // 1017 frames of 512-byte blocks: at most 1026 counted, so 3868 blocks.
        {"10 minutes of IMA ADPCM", {0x11, 1, 22050, 4, 512, adpcmExtra(1017)}, 512LL * 13000, 512LL * 3868},
    };
    for (const Long& c : cases) {
        const QByteArray head = riff(fmtChunk(c.format)) + QByteArray("data", 4);
        QByteArray header = head;
        appendU32(header, static_cast<quint32>(c.holds));
        ZeroTailFile file(header, header.size() + c.holds);
        const std::optional<WaveClip> clip = WaveClip::read(file);
        ASSERT_TRUE(clip) << c.what;
        EXPECT_EQ(clip->sampleBytes(), c.keeps) << c.what;
        EXPECT_TRUE(clip->isCut()) << c.what;
        // Counted back from the end, because the format chunk differs in length between the cases.
        // The size field is the four bytes before the samples; this works since each keeps is even
        // and no padding follows.
        EXPECT_EQ(qFromLittleEndian<quint32>(clip->wave().constData() + clip->wave().size() - c.keeps - 4), c.keeps)
            << c.what << ": the data chunk says what it holds";
        EXPECT_LE(file.bytesRead, header.size() + c.keeps) << c.what << ": nothing past the clip is read";
    }
}

TEST(WaveClip, AFileOfAGigabyteCostsOnlyItsClip)
{
    constexpr qint64 kGiB = 1024LL * 1024 * 1024;
    QByteArray header = riff(fmtChunk({})) + QByteArray("data", 4);
    // The claimed size is true here: 44 bytes of header and the rest samples.
    appendU32(header, static_cast<quint32>(kGiB - 44));
    ZeroTailFile file(header, kGiB);
    const std::optional<WaveClip> clip = WaveClip::read(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleBytes(), 22050LL * 2 * WaveClip::kMaxSeconds);
    EXPECT_LE(file.bytesRead, 44 + clip->sampleBytes());
    // The one byte more leaves room for padding after an odd number of sample bytes.
    EXPECT_LE(clip->wave().size(), 44 + clip->sampleBytes() + 1);
}

TEST(WaveClip, OnlyRegularFilesAreOpened)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("butclick.wav"));
    // Mode 0600 lets this user open the FIFO, so it is not refused for want of permission. Nobody
    // writes to it, so a plain blocking open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(WaveClip::readFile(fifo).has_value()) << "a FIFO is not waited on";
    EXPECT_FALSE(WaveClip::readFile(dir.path()).has_value());
    EXPECT_FALSE(WaveClip::readFile(dir.filePath(QStringLiteral("missing.wav"))).has_value());

    // The counterpart: an ordinary file in the same directory is accepted, so the refusals above
    // are not due to the place.
    const QString real = dir.filePath(QStringLiteral("play.wav"));
    QFile out(real);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(riff(fmtChunk({}) + chunk("data", samples(100))));
    // Closing flushes what QFile still buffers; before that the clip could find the file empty.
    out.close();
    EXPECT_TRUE(WaveClip::readFile(real).has_value());
}
