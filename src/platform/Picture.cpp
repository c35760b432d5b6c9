#include "platform/Picture.h"

#include "platform/CursorFile.h"

#include <QBitmap>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <atomic>
#include <cstdlib>
#include <limits>

namespace qelmora::platform {

namespace {
// Pictures larger than this are refused rather than read into memory.
constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;

std::int32_t nextHandle()
{
    static std::atomic<std::int32_t> counter{0};
    return ++counter;
}

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > kMaxPictureFileBytes)
        return {};
    return file.readAll();
}

quint32 readLittleEndian(const QByteArray& bytes, int offset, int length)
{
    quint32 value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    return value;
}

// False for a BMP file that ends before the pixel bytes its header gives; a
// copy cut short is damaged, and its missing rows would show whatever lay in
// memory. Anything else passes, to be judged by the decoder.
bool bitmapPixelsComplete(const QByteArray& bytes)
{
    constexpr int kFileHeaderSize = 14;
    constexpr quint32 kCoreHeaderSize = 12;
    constexpr int kInfoHeaderEnd = kFileHeaderSize + 24;
    if (!bytes.startsWith("BM") || bytes.size() < kFileHeaderSize + 4)
        return true;
    const qint64 pixelOffset = readLittleEndian(bytes, 10, 4);
    qint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0, imageSize = 0;
    if (readLittleEndian(bytes, 14, 4) == kCoreHeaderSize) {
        if (bytes.size() < kFileHeaderSize + 12)
            return true;
        width = readLittleEndian(bytes, 18, 2);
        height = readLittleEndian(bytes, 20, 2);
        bitsPerPixel = readLittleEndian(bytes, 24, 2);
    } else {
        if (bytes.size() < kInfoHeaderEnd)
            return true;
        width = static_cast<qint32>(readLittleEndian(bytes, 18, 4));
        height = static_cast<qint32>(readLittleEndian(bytes, 22, 4));
        bitsPerPixel = readLittleEndian(bytes, 28, 2);
        compression = readLittleEndian(bytes, 30, 4);
        imageSize = readLittleEndian(bytes, 34, 4);
    }
    const qint64 available = bytes.size() - pixelOffset;
    if (available < 0)
        return false;
    constexpr qint64 kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields)
        return imageSize <= available; // run-length data: the length of the runs
    if (width <= 0 || bitsPerPixel <= 0 || bitsPerPixel > 32)
        return true;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return std::abs(height) <= available / rowBytes;
}

// The pictures the program carries and green.bmp are uncompressed 24-bit
// bitmaps. Qt's reader takes each pixel through its general colour-mask
// path, some forty instructions a pixel; this copies the rows straight into
// 32-bit pixels, to the same picture. Null for any other kind of bitmap,
// which the reader takes.
QImage decodeTrueColourBitmap(const QByteArray& bytes)
{
    constexpr int kHeadersEnd = 14 + 40;
    if (!bytes.startsWith("BM") || bytes.size() < kHeadersEnd || readLittleEndian(bytes, 14, 4) != 40
        || readLittleEndian(bytes, 26, 2) != 1 || readLittleEndian(bytes, 28, 2) != 24
        || readLittleEndian(bytes, 30, 4) != 0)
        return {};
    const qint64 pixelOffset = readLittleEndian(bytes, 10, 4);
    const auto width = static_cast<qint32>(readLittleEndian(bytes, 18, 4));
    const auto height = static_cast<qint32>(readLittleEndian(bytes, 22, 4));
    if (pixelOffset < kHeadersEnd || width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return {};
    const int rows = std::abs(height);
    const qint64 rowBytes = (qint64{width} * 24 + 31) / 32 * 4;
    const qint64 limit = qint64{QImageReader::allocationLimit()} * 1024 * 1024;
    if (pixelOffset + rowBytes * rows > bytes.size() || (limit > 0 && qint64{width} * rows * 4 > limit))
        return {};
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + pixelOffset;
    const bool bottomUp = height > 0;
    for (int y = 0; y < rows; ++y) {
        const uchar* source = pixels + rowBytes * (bottomUp ? rows - 1 - y : y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3)
            line[x] = qRgb(source[2], source[1], source[0]);
    }
    const auto dotsPerMeterX = static_cast<qint32>(readLittleEndian(bytes, 38, 4));
    const auto dotsPerMeterY = static_cast<qint32>(readLittleEndian(bytes, 42, 4));
    if (dotsPerMeterX > 0)
        image.setDotsPerMeterX(dotsPerMeterX);
    if (dotsPerMeterY > 0)
        image.setDotsPerMeterY(dotsPerMeterY);
    return image;
}

QImage decode(const QByteArray& bytes, const QByteArray& format = {})
{
    if (bytes.isEmpty() || !bitmapPixelsComplete(bytes))
        return {};
    if (format.isEmpty()) {
        if (QImage image = decodeTrueColourBitmap(bytes); !image.isNull())
            return image;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);

    // The BMP reader fills only the pixels the file gives and leaves the
    // rest, such as those a run-length bitmap skips, as it found them: give
    // it a cleared picture to read into. (It reports a top-down bitmap's
    // height as negative.)
    QImage image;
    const QSize claimed = reader.size();
    const QSize size(claimed.width(), std::abs(claimed.height()));
    const QImage::Format pixelFormat = reader.imageFormat();
    if (!size.isEmpty() && pixelFormat != QImage::Format_Invalid) {
        const qint64 limit = qint64{reader.allocationLimit()} * 1024 * 1024;
        const qint64 bytesNeeded =
            qint64{size.width()} * size.height() * QImage::toPixelFormat(pixelFormat).bitsPerPixel() / 8;
        if (limit > 0 && bytesNeeded > limit)
            return {};
        image = QImage(size, pixelFormat);
        image.fill(0);
    }
    if (!reader.read(&image))
        return {};
    return image;
}
} // namespace

Picture::Picture(const QImage& image)
    : handle_(nextHandle())
    , original_(image)
    , pixels_(image.convertToFormat(QImage::Format_RGB32))
{
}

PictureRef Picture::fromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    return PictureRef(new Picture(image));
}

PictureRef Picture::load(const QString& path)
{
    return fromImage(decode(readSmallFile(path)));
}

PictureRef Picture::loadCursor(const QString& path)
{
    const QByteArray bytes = readSmallFile(path);
    const auto hotSpot = cursorHotSpot(bytes);
    if (!hotSpot)
        return nullptr;
    const QImage image = decode(bytes, "cur");
    if (image.isNull())
        return nullptr;
    auto* picture = new Picture(image);
    picture->isCursor_ = true;
    picture->hotSpot_ = *hotSpot;
    return PictureRef(picture);
}

QCursor Picture::cursor() const
{
    const QPixmap pixmap = QPixmap::fromImage(original_);
    if (isCursor_)
        return QCursor(pixmap, hotSpot_.x(), hotSpot_.y());
    return QCursor(pixmap);
}

} // namespace qelmora::platform
