#pragma once

#include <QCursor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

namespace qelmora::platform {

class Picture;

// Controls share picture objects: giving one control's picture to another
// hands over the very same object, so both report the same handle.
using PictureRef = std::shared_ptr<const Picture>;

// A loaded picture with a handle that identifies it: two pictures are the
// same picture when their handles are equal (pictureHandle below), and the
// code tells them apart by nothing else. No picture has the handle 0, which
// stands for "no picture".
class Picture {
public:
    // Loads a picture from the program's compiled-in resources (a path such
    // as ":/start/banner.bmp") or from a file. Returns null when the data
    // cannot be read as a picture.
    static PictureRef load(const QString& path);
    // A cursor file: the picture plus its hot spot and the mouse cursor.
    static PictureRef loadCursor(const QString& path);
    static PictureRef fromImage(const QImage& image);

    std::int32_t handle() const { return handle_; }
    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    QSize size() const { return pixels_.size(); }

    // The pixels as 32-bit RGB, ready for block copies and drawing.
    const QImage& pixels() const { return pixels_; }
    // The picture as it was read, with its transparency.
    const QImage& original() const { return original_; }

    bool isCursor() const { return isCursor_; }
    QPoint hotSpot() const { return hotSpot_; }
    QCursor cursor() const;

private:
    explicit Picture(const QImage& image);

    std::int32_t handle_;
    QImage original_;
    QImage pixels_;
    bool isCursor_ = false;
    QPoint hotSpot_;
};

// The handle of a picture reference: 0 when it holds none.
inline std::int32_t pictureHandle(const PictureRef& picture)
{
    return picture ? picture->handle() : 0;
}

} // namespace qelmora::platform
