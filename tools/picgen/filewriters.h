// Writers for the file formats the program reads: BMP (24 and 4 bits per
// pixel), ICO, CUR and 16-bit PCM WAV. Every writer builds the bytes itself,
// so that the header fields are exactly the ones we want.
#pragma once

#include "raster.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace picgen {

// 24-bit bottom-up BMP of any QImage (converted to RGB on the way).
QByteArray encodeBmp24(const QImage &image);

// 4-bit bottom-up BMP with the standard 16-colour palette.
QByteArray encodeBmp4(const IndexImage &image);

// Icon file with one 4-bit image and its AND mask; transparent pixels are
// those whose mask bit is set (their colour index is stored as 0).
QByteArray encodeIco4(const IndexImage &image, const BitImage &transparent);

// Cursor pixel values for encodeCur1.
enum class CurPixel : std::uint8_t { Black, White, Transparent };

// Cursor file with one 1-bit 32x32 image, its AND mask and the hot spot.
QByteArray encodeCur1(int width, int height, const std::vector<CurPixel> &pixels, int hotX,
                      int hotY);

// Mono 16-bit PCM WAV.
QByteArray encodeWav16(const std::vector<std::int16_t> &samples, int sampleRate);

// Writes bytes to path, creating missing directories. Returns false and
// prints a message on failure.
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace picgen
