/*
 * Builds image and sound files in memory, byte by byte where the headers matter, and measures
 * recorded audio. The WAVE builders share fmtChunk and the little-endian appenders, and a claimed
 * size changes only what a header says, not the bytes that follow, so files with false sizes can
 * be made.
 */
#include "support/TestFiles.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace qelmora::testing {

QByteArray solidBmp(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

void appendU16(QByteArray& bytes, quint16 value)
{
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, 2);
}

void appendU32(QByteArray& bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

QByteArray chunk(const char* id, const QByteArray& body, qint64 claimed)
{
    QByteArray bytes(id, 4);
    // The size leaves out the header and the padding: a body of 3 bytes says 3 and takes 8 + 3 + 1
    // = 12 bytes.
    appendU32(bytes, static_cast<quint32>(claimed < 0 ? body.size() : claimed));
    bytes += body;
    if (body.size() % 2)
        bytes.append('\0');
    return bytes;
}

QByteArray fmtChunk(const WaveFormat& format)
{
    // Two channels of 16 bits give 4 bytes a frame. The byte rate below follows from it, also when
    // the format sets its own value.
    const quint16 align = format.blockAlign ? format.blockAlign
                                            : static_cast<quint16>(format.channels * format.bits / 8);
    QByteArray body;
    appendU16(body, format.encoding);
    appendU16(body, format.channels);
    appendU32(body, format.rate);
    appendU32(body, format.rate * align);
    appendU16(body, align);
    appendU16(body, format.bits);
    return chunk("fmt ", body + format.extra);
}

QByteArray riff(const QByteArray& chunks, const char* type)
{
    QByteArray bytes("RIFF");
    // The 4 is the form type, which the size counts, unlike the RIFF tag and the size field
    // itself.
    appendU32(bytes, static_cast<quint32>(4 + chunks.size()));
    return bytes + QByteArray(type, 4) + chunks;
}

QByteArray waveHeader(const WaveFormat& format, quint32 dataBytes)
{
    // The default format's chunk takes 8 + 16 = 24 bytes, so the RIFF size comes to 4 + 24 + 8 =
    // 36 plus dataBytes.
    const QByteArray formatBytes = fmtChunk(format);
    QByteArray header("RIFF");
    // In 32 bits, as the field holds it: a claim near 4 GiB wraps.
    appendU32(header, static_cast<quint32>(4 + formatBytes.size() + 8) + dataBytes);
    header += "WAVE" + formatBytes + "data";
    appendU32(header, dataBytes);
    return header;
}

QByteArray waveFile(const WaveFormat& format, const QByteArray& samples, qint64 claimedDataBytes)
{
    const quint32 dataBytes = claimedDataBytes < 0 ? static_cast<quint32>(samples.size())
                                                   : static_cast<quint32>(claimedDataBytes);
    return waveHeader(format, dataBytes) + samples;
}

QByteArray squareWave(int milliseconds, qint16 amplitude)
{
    // Rounds down: 10 ms give 220 samples. The product fits an int up to 97391 ms.
    const int samples = 22050 * milliseconds / 1000;
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        // The sign flips every 25 samples, starting negative; a period of 50 samples at 22050 Hz
        // makes 441 Hz.
        const qint16 value = ((i / 25) % 2) ? amplitude : static_cast<qint16>(-amplitude);
        qToLittleEndian<qint16>(value, data.data() + 2 * i);
    }
    return data;
}

QByteArray squareWaveWav(int milliseconds, qint16 amplitude)
{
    return waveFile({}, squareWave(milliseconds, amplitude));
}

std::vector<int> peaksPer10Ms(const QByteArray& raw)
{
    // 441 frames of two 16-bit samples. An unfinished window at the end is left out: 5000 bytes
    // give two peaks.
    constexpr int kWindowBytes = 441 * 4;
    std::vector<int> peaks;
    for (qsizetype start = 0; start + kWindowBytes <= raw.size(); start += kWindowBytes) {
        int peak = 0;
        // Takes both channels alike. Each sample is widened to int first, as the absolute value of
        // -32768 does not fit 16 bits.
        for (int i = 0; i < kWindowBytes; i += 2)
            peak = std::max(peak, std::abs(int{qFromLittleEndian<qint16>(raw.constData() + start + i)}));
        peaks.push_back(peak);
    }
    return peaks;
}

} // namespace qelmora::testing
