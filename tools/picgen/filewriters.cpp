/*
 * Pictures and samples are encoded into complete BMP, ICO, CUR and WAV files in memory, and
 * writeFile then puts such a byte array on disk. The encoders build the pixel data first or work
 * out its size, because the headers in front of it hold sizes and offsets. Numbers go through
 * put16 and put32, which emit the low byte first whatever the machine's own order. The bitmap
 * formats share the info header, the padding of rows to four bytes and the bottom-up row order.
 */
#include "filewriters.h"

#include "palette16.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace picgen {
namespace {

void put16(QByteArray &b, int v)
{
    // 3780 is 0x0ec4 and becomes the bytes c4 0e. Negative samples come out in two's complement:
    // -2 gives fe ff.
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

void put32(QByteArray &b, std::int64_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// storedHeight is separate from the picture's height because icons and cursors store twice that:
// the colour rows and the mask rows count together.
void putInfoHeader(QByteArray &b, int width, int storedHeight, int bitCount, int imageBytes,
                   int colorsUsed)
{
    put32(b, 40);            // biSize
    put32(b, width);         // biWidth
    put32(b, storedHeight);  // biHeight (bottom-up)
    put16(b, 1);             // biPlanes
    put16(b, bitCount);      // biBitCount
    put32(b, 0);             // biCompression = BI_RGB
    put32(b, imageBytes);    // biSizeImage
    // The unit is pixels per metre: 3780 * 0.0254 is about 96 per inch.
    put32(b, 3780);          // 96 dpi
    put32(b, 3780);
    put32(b, colorsUsed);   // biClrUsed
    put32(b, 0);             // biClrImportant
}

void putPalette16(QByteArray &b)
{
    // The colour table holds blue, green, red and a zero byte per entry. The callers reckon with
    // 16 entries of 4 bytes in their offsets, so the palette must keep that length.
    for (QRgb c : kPalette16) {
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append(char(0));
    }
}

// Rounds a row up to whole 32-bit words: 659 pixels of 24 bits need 1977 bytes and take 1980.
int rowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

QByteArray pixels4(const IndexImage &image)
{
    const int stride = rowBytes(image.width, 4);
    QByteArray out(stride * image.height, '\0');
    for (int y = 0; y < image.height; ++y) {
        char *row = out.data() + (image.height - 1 - y) * stride;
        for (int x = 0; x < image.width; ++x) {
            // The mask keeps an index within its four bits, so that it cannot spill into the
            // neighbouring pixel.
            const int v = image.at(x, y) & 15;
            // The left pixel of a pair takes the high half and overwrites the byte, the right one
            // is merged in, so x must run upwards. Indices 3 and 10 give 0x3a.
            if (x % 2 == 0)
                row[x / 2] = char(v << 4);
            else
                row[x / 2] = char(row[x / 2] | v);
        }
    }
    return out;
}

QByteArray andMask(int width, int height, const std::vector<bool> &transparent)
{
    const int stride = rowBytes(width, 1);
    QByteArray out(stride * height, '\0');
    for (int y = 0; y < height; ++y) {
        char *row = out.data() + (height - 1 - y) * stride;
        // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1. A set bit lets the screen
        // show through.
        for (int x = 0; x < width; ++x)
            if (transparent[y * width + x])
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    return out;
}

QByteArray fileHeaderBmp(int totalSize, int dataOffset)
{
    QByteArray b;
    b.append("BM");
    put32(b, totalSize);
    put16(b, 0);
    put16(b, 0);
    put32(b, dataOffset);
    return b;
}

} // namespace

QByteArray encodeBmp24(const QImage &source)
{
    // The loop below reads each scan line as an array of QRgb, which holds only for a 32-bit
    // format.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const int stride = rowBytes(w, 24);
    const int dataSize = stride * h;
    QByteArray b = fileHeaderBmp(14 + 40 + dataSize, 14 + 40);
    putInfoHeader(b, w, h, 24, dataSize, 0);
    // Rows are appended from the bottom up, and zero bytes fill each one to the stride that
    // dataSize was computed with.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int n = 0;
        for (int x = 0; x < w; ++x) {
            b.append(char(qBlue(line[x])));
            b.append(char(qGreen(line[x])));
            b.append(char(qRed(line[x])));
            n += 3;
        }
        for (; n < stride; ++n)
            b.append('\0');
    }
    return b;
}

QByteArray encodeBmp4(const IndexImage &image)
{
    const QByteArray data = pixels4(image);
    // File header, info header and palette come to 14 + 40 + 64 = 118 bytes before the pixels.
    const int offset = 14 + 40 + 16 * 4;
    QByteArray b = fileHeaderBmp(offset + int(data.size()), offset);
    putInfoHeader(b, image.width, image.height, 4, int(data.size()), 16);
    putPalette16(b);
    b.append(data);
    return b;
}

QByteArray encodeIco4(const IndexImage &source, const BitImage &transparent)
{
    // Works on a copy. An icon is drawn by ANDing the screen with the mask and XORing the colours
    // on top, so transparent pixels must be black or they would tint the background.
    IndexImage image = source;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (transparent.at(x, y))
                image.set(x, y, kBlack);
    const QByteArray xorBits = pixels4(image);
    const QByteArray andBits = andMask(image.width, image.height, transparent.px);
    // A 32 x 32 icon takes 40 + 64 + 512 + 128 = 744 bytes.
    const int resSize = 40 + 16 * 4 + int(xorBits.size()) + int(andBits.size());

    QByteArray b;
    put16(b, 0);  // reserved
    put16(b, 1);  // type: icon
    put16(b, 1);  // one image
    // The directory has one byte for each dimension; a size of 256 wraps to 0, which is how the
    // format spells it.
    b.append(char(image.width));
    b.append(char(image.height));
    b.append(char(16));  // colours in the palette
    b.append(char(0));   // reserved
    put16(b, 1);         // planes
    put16(b, 4);         // bits per pixel
    put32(b, resSize);
    // The image data begins right after the 6-byte header and the single 16-byte directory entry.
    put32(b, 6 + 16);
    putInfoHeader(b, image.width, image.height * 2, 4, int(xorBits.size() + andBits.size()), 16);
    putPalette16(b);
    b.append(xorBits);
    b.append(andBits);
    return b;
}

QByteArray encodeCur1(int width, int height, const std::vector<CurPixel> &pixels, int hotX,
                      int hotY)
{
    const int stride = rowBytes(width, 1);
    QByteArray xorBits(stride * height, '\0');
    std::vector<bool> transparent(width * height, false);
    for (int y = 0; y < height; ++y) {
        char *row = xorBits.data() + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const CurPixel p = pixels[y * width + x];
            // Black and transparent both leave the XOR bit at 0 and differ only in the AND mask
            // built from transparent.
            if (p == CurPixel::White)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            transparent[y * width + x] = (p == CurPixel::Transparent);
        }
    }
    const QByteArray andBits = andMask(width, height, transparent);
    const int resSize = 40 + 2 * 4 + int(xorBits.size()) + int(andBits.size());

    QByteArray b;
    put16(b, 0);  // reserved
    put16(b, 2);  // type: cursor
    put16(b, 1);  // one image
    b.append(char(width));
    b.append(char(height));
    b.append(char(2));  // colours
    b.append(char(0));  // reserved
    // The hot spot takes the two fields that hold planes and bits per pixel in an icon's entry.
    put16(b, hotX);     // bytes 10-11: hot spot x
    put16(b, hotY);     // bytes 12-13: hot spot y
    put32(b, resSize);
    put32(b, 6 + 16);
    putInfoHeader(b, width, height * 2, 1, int(xorBits.size() + andBits.size()), 2);
    // palette: black, white
    put32(b, 0x00000000);
    put32(b, 0x00ffffff);
    b.append(xorBits);
    b.append(andBits);
    return b;
}

QByteArray encodeWav16(const std::vector<std::int16_t> &samples, int sampleRate)
{
    const int dataBytes = int(samples.size()) * 2;
    QByteArray b;
    b.append("RIFF");
    // Counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    put32(b, 36 + dataBytes);
    b.append("WAVE");
    b.append("fmt ");
    put32(b, 16);
    put16(b, 1);               // PCM
    put16(b, 1);               // mono
    put32(b, sampleRate);
    put32(b, sampleRate * 2);  // byte rate
    put16(b, 2);               // block align
    put16(b, 16);              // bits per sample
    b.append("data");
    put32(b, dataBytes);
    for (std::int16_t s : samples)
        put16(b, s);
    return b;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent directories. Its result is not looked at, since a directory that is
    // still missing makes the open below fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A write that takes fewer bytes than given counts as a failure too.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace picgen
