// The cursor reader: the hot spot from the file's directory and the cursor
// picture with its mouse cursor.

#include "FuzzSupport.h"
#include "platform/CursorFile.h"
#include "platform/Picture.h"

#include <QCursor>
#include <cstdlib>

using namespace qelmora::platform;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qelmora::fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto hotSpot = cursorHotSpot(bytes);
    // A hot spot lies inside the largest image a directory entry can name.
    if (hotSpot && (hotSpot->x() < 0 || hotSpot->y() < 0 || hotSpot->x() > 255 || hotSpot->y() > 255))
        std::abort();

    const QString path = qelmora::fuzz::writeInput(QStringLiteral("hand.cur"), data, size);
    const PictureRef picture = Picture::loadCursor(path);
    if (!picture)
        return 0;
    if (!hotSpot || !picture->isCursor() || picture->hotSpot() != *hotSpot || picture->size().isEmpty())
        std::abort();
    const QCursor cursor = picture->cursor();
    if (cursor.shape() != Qt::BitmapCursor || cursor.hotSpot() != picture->hotSpot())
        std::abort();
    return 0;
}
