/*
 * Checks the header of cursor bytes held in memory and takes the hot spot from the first directory
 * entry, decoding no picture.
 */
#include "platform/CursorFile.h"

namespace qelmora::platform {

namespace {
constexpr int kHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr quint16 kCursorType = 2;

// Little-endian: bytes 02 00 give 2. The quint8 casts keep bytes of 0x80 and above from being
// sign-extended.
quint16 readWord(const QByteArray& bytes, int offset)
{
    return static_cast<quint16>(static_cast<quint8>(bytes[offset])
                                | (static_cast<quint8>(bytes[offset + 1]) << 8));
}
} // namespace

std::optional<QPoint> cursorHotSpot(const QByteArray& fileBytes)
{
    // These 22 bytes cover every offset read below.
    if (fileBytes.size() < kHeaderSize + kDirectoryEntrySize)
        return std::nullopt;
    if (readWord(fileBytes, 0) != 0 || readWord(fileBytes, 2) != kCursorType
        || readWord(fileBytes, 4) == 0)
        return std::nullopt;
    const int x = readWord(fileBytes, 10);
    const int y = readWord(fileBytes, 12);
    // A size byte of 0 means 256.
    const int width = static_cast<quint8>(fileBytes[6]) == 0 ? 256 : static_cast<quint8>(fileBytes[6]);
    const int height = static_cast<quint8>(fileBytes[7]) == 0 ? 256 : static_cast<quint8>(fileBytes[7]);
    if (x >= width || y >= height)
        return std::nullopt;
    return QPoint(x, y);
}

} // namespace qelmora::platform
