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

QByteArray squareWaveWav(int milliseconds, qint16 amplitude)
{
    constexpr int kRate = 22050;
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

} // namespace qelmora::testing
