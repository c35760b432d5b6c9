#include "platform/Picture.h"

#include "platform/CursorFile.h"

#include <QBitmap>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <atomic>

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

QImage decode(const QByteArray& bytes, const QByteArray& format = {})
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    return reader.read();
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
