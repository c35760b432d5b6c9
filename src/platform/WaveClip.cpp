#include "platform/WaveClip.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <utility>

namespace qelmora::platform {

namespace {
constexpr qint64 kRiffHeaderBytes = 12;
constexpr qint64 kChunkHeaderBytes = 8;
// Real files have a handful of chunks; a file of tiny chunks is not scanned
// to its end.
constexpr int kMaxChunks = 64;
// The format chunk is 16 bytes, 18 to 50 with its extensions.
constexpr quint32 kMinFormatBytes = 16;
constexpr quint32 kMaxFormatBytes = 1024;
constexpr quint32 kExtensibleFormatBytes = 40;

enum class Encoding : quint16 {
    Pcm = 0x0001,
    MsAdpcm = 0x0002,
    IeeeFloat = 0x0003,
    ALaw = 0x0006,
    MuLaw = 0x0007,
    ImaAdpcm = 0x0011,
    Extensible = 0xfffe,
};

quint16 u16At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 u32At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

struct Chunks {
    QByteArray format;
    qint64 dataOffset = -1;
    qint64 dataBytes = 0; // what the file holds, whatever the chunk claims
};

// Finds the format and data chunks, reading nothing but chunk headers and
// the format itself.
std::optional<Chunks> findChunks(QIODevice& device)
{
    const qint64 size = device.size();
    const QByteArray riff = device.read(kRiffHeaderBytes);
    if (riff.size() != kRiffHeaderBytes || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    Chunks chunks;
    qint64 position = kRiffHeaderBytes;
    for (int i = 0; i < kMaxChunks && position + kChunkHeaderBytes <= size; ++i) {
        if (!device.seek(position))
            return std::nullopt;
        const QByteArray header = device.read(kChunkHeaderBytes);
        if (header.size() != kChunkHeaderBytes)
            return std::nullopt;
        const quint32 length = u32At(header, 4);
        const qint64 body = position + kChunkHeaderBytes;
        if (header.startsWith("fmt ") && chunks.format.isEmpty()) {
            if (length < kMinFormatBytes || length > kMaxFormatBytes || body + length > size)
                return std::nullopt;
            chunks.format = device.read(length);
            if (chunks.format.size() != static_cast<qsizetype>(length))
                return std::nullopt;
        } else if (header.startsWith("data") && chunks.dataOffset < 0) {
            chunks.dataOffset = body;
            chunks.dataBytes = std::min<qint64>(length, size - body);
        }
        if (!chunks.format.isEmpty() && chunks.dataOffset >= 0)
            return chunks;
        position = body + length + (length & 1);
    }
    return std::nullopt;
}

// How many bytes of samples to keep of those the file holds, within both
// bounds; 0 for a format the mixer cannot play.
qint64 bytesToKeep(const QByteArray& format, qint64 held)
{
    const quint16 tag = u16At(format, 0);
    const quint16 channels = u16At(format, 2);
    const quint32 rate = u32At(format, 4);
    const quint16 blockAlign = u16At(format, 12);
    const quint16 bits = u16At(format, 14);
    auto encoding = static_cast<Encoding>(tag);
    if (encoding == Encoding::Extensible) {
        if (format.size() < static_cast<qsizetype>(kExtensibleFormatBytes))
            return 0;
        encoding = static_cast<Encoding>(u16At(format, 24));
    }
    if (channels == 0 || channels > WaveClip::kMaxChannels || rate == 0 || rate > WaveClip::kMaxRate
        || blockAlign == 0)
        return 0;

    const qint64 maxFrames = qint64{rate} * WaveClip::kMaxSeconds;
    switch (encoding) {
    case Encoding::Pcm:
    case Encoding::IeeeFloat:
    case Encoding::ALaw:
    case Encoding::MuLaw: {
        if (bits == 0 || bits > 64)
            return 0;
        const bool companded = encoding == Encoding::ALaw || encoding == Encoding::MuLaw;
        const qint64 storedFrameBytes = qint64{channels} * ((bits + 7) / 8);
        // The mixer widens 24-bit samples to 32 bits and a-law and mu-law to 16.
        const qint64 decodedSampleBytes = companded ? 2 : bits <= 8 ? 1 : bits <= 16 ? 2 : 4;
        const qint64 decodedFrameBytes = channels * decodedSampleBytes;
        // The smaller of the two frame sizes counts the most frames: the bound
        // holds whichever the decoder uses.
        const qint64 frameBytes = std::min<qint64>(blockAlign, storedFrameBytes);
        const qint64 frames = std::min(maxFrames, WaveClip::kMaxDecodedBytes / decodedFrameBytes);
        return std::min(held, frames * frameBytes);
    }
    case Encoding::MsAdpcm:
    case Encoding::ImaAdpcm: {
        // Four bits a sample, plus the whole samples of each block's header:
        // a block never decodes to more frames than this.
        const qint64 blockFrames = qint64{blockAlign} * 2 / channels + 2;
        const qint64 decodedFrameBytes = qint64{channels} * 2;
        const qint64 frames = std::min(maxFrames, WaveClip::kMaxDecodedBytes / decodedFrameBytes);
        const qint64 blocks = std::max<qint64>(1, frames / blockFrames);
        return std::min(held, blocks * blockAlign);
    }
    default:
        return 0;
    }
}

void appendU32(QByteArray& bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}
} // namespace

WaveClip::WaveClip(QByteArray wave, qint64 sampleBytes, bool cut)
    : wave_(std::move(wave))
    , sampleBytes_(sampleBytes)
    , cut_(cut)
{
}

std::optional<WaveClip> WaveClip::read(QIODevice& device)
{
    if (!device.isReadable() || device.isSequential())
        return std::nullopt;
    const std::optional<Chunks> chunks = findChunks(device);
    if (!chunks)
        return std::nullopt;
    const qint64 keep = bytesToKeep(chunks->format, chunks->dataBytes);
    if (keep <= 0)
        return std::nullopt;

    const qsizetype formatBytes = chunks->format.size();
    const qsizetype formatPadding = formatBytes & 1;
    const qsizetype samplesAt = kRiffHeaderBytes + kChunkHeaderBytes + formatBytes + formatPadding
                                + kChunkHeaderBytes;
    const qsizetype dataPadding = keep & 1;
    QByteArray wave;
    wave.reserve(samplesAt + keep + dataPadding);
    wave.append("RIFF");
    appendU32(wave, static_cast<quint32>(samplesAt - 8 + keep + dataPadding));
    wave.append("WAVEfmt ");
    appendU32(wave, static_cast<quint32>(formatBytes));
    wave.append(chunks->format);
    if (formatPadding)
        wave.append('\0');
    wave.append("data");
    appendU32(wave, static_cast<quint32>(keep));

    wave.resize(samplesAt + keep);
    if (!device.seek(chunks->dataOffset))
        return std::nullopt;
    const qint64 got = device.read(wave.data() + samplesAt, keep);
    if (got != keep)
        return std::nullopt;
    if (dataPadding)
        wave.append('\0');
    return WaveClip(std::move(wave), keep, keep < chunks->dataBytes);
}

std::optional<WaveClip> WaveClip::readFile(const QString& path)
{
    // Not a FIFO or a device: opening one could wait for ever.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return read(file);
}

} // namespace qelmora::platform
