/*
 * Checks how picture files become shared picture objects, which paths count as files, how data
 * file names turn into paths and where a cursor's hot spot is read. Bitmaps and cursor headers are
 * put together byte by byte, so that each test controls the one field it is about. The bitmap
 * tests take Qt's own reader as the reference and compare the loaded picture with it pixel for
 * pixel. Files are written to a temporary program directory made anew in each test that needs one.
 */
#include "platform/CursorFile.h"
#include "platform/DataDirectory.h"
#include "platform/DataFiles.h"
#include "platform/Image.h"
#include "platform/Picture.h"
#include "support/TestDoubles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>
#include <QWidget>
#include <gtest/gtest.h>

using namespace qelmora::platform;
using qelmora::testing::TemporaryProgramDirectory;

TEST(PictureHandles, GivingAPictureSharesTheVeryObject)
{
    QWidget page;
    Image first(&page), second(&page);
    // An image without a picture gives handle 0, which is why a real picture must never have it.
    // Two pictures of equal size still get different handles, so a handle stands for the object
    // and not for its content.
    EXPECT_EQ(pictureHandle(first.picture()), 0);

    const PictureRef picture = Picture::fromImage(QImage(75, 59, QImage::Format_RGB32));
    const PictureRef other = Picture::fromImage(QImage(75, 59, QImage::Format_RGB32));
    ASSERT_TRUE(picture && other);
    EXPECT_NE(picture->handle(), 0);
    EXPECT_NE(picture->handle(), other->handle());

    first.setPicture(picture);
    second.setPicture(first.picture());
    EXPECT_EQ(pictureHandle(second.picture()), picture->handle());
    EXPECT_EQ(second.picture().get(), picture.get());
    // An image takes its picture's size from its top-left corner.
    second.setGeometry(10, 20, 89, 33);
    // This is the picture the image already holds. Setting it again must still bring the size back
    // from 89 by 33 to 75 by 59, so setPicture cannot skip an unchanged picture.
    second.setPicture(picture);
    EXPECT_EQ(second.geometry(), QRect(10, 20, 75, 59));
}

TEST(PictureLoading, NullForAnythingThatIsNotAPicture)
{
    TemporaryProgramDirectory dir;
    dir.write("empty.bmp", {});
    dir.write("text.bmp", "hello");
    dir.makeDirectory("folder.bmp");
    EXPECT_FALSE(Picture::load(dir.filePath("missing.bmp")));
    EXPECT_FALSE(Picture::load(dir.filePath("empty.bmp")));
    EXPECT_FALSE(Picture::load(dir.filePath("text.bmp")));
    EXPECT_FALSE(Picture::load(dir.filePath("folder.bmp")));
    EXPECT_FALSE(Picture::fromImage(QImage()));
}

namespace {
// A 24-bit bitmap as Qt writes it (bottom row first), or with its rows top
// down (a negative height), and room left between the headers and the rows.
QByteArray trueColourBitmap(const QImage& image, bool topDown, int gap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    constexpr int kHeadersEnd = 54;
    // Bitmap rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in
    // 16.
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    QByteArray rows = bytes.mid(kHeadersEnd, qsizetype{rowBytes} * image.height());
    // Qt wrote the bottom row first, so taking the rows from last to first puts the top row in
    // front. The height at offset 22 must turn negative along with it, or the picture would read
    // upside down.
    if (topDown) {
        QByteArray reversed;
        for (int y = image.height() - 1; y >= 0; --y)
            reversed += rows.mid(qsizetype{rowBytes} * y, rowBytes);
        rows = reversed;
        qToLittleEndian<qint32>(-image.height(), bytes.data() + 22);
    }
    // The gap is filled with a non-zero byte, so a reader that ignores the pixel offset in the
    // header picks up wrong colours instead of passing by chance.
    QByteArray file = bytes.left(kHeadersEnd) + QByteArray(gap, '\x5a') + rows;
    // Offset 10 holds where the rows start and offset 2 the size of the file. Both are written
    // last because the gap changes them.
    qToLittleEndian<quint32>(kHeadersEnd + gap, file.data() + 10);
    qToLittleEndian<quint32>(static_cast<quint32>(file.size()), file.data() + 2);
    return file;
}

QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 + y, y * 53 + x * 3, (x ^ y) * 29));
    return image;
}

QImage readByQt(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "BMP");
}
} // namespace

// The 24-bit bitmaps (the pictures the program carries, green.bmp) are read
// by a copy of their rows, not by Qt's reader: the same pixels all the same.
TEST(PictureLoading, TrueColourBitmapsReadAsQtReadsThem)
{
    struct Case {
        int width;
        int height;
        bool topDown;
        int gap;
    };
    // The widths cover every row padding: 76 needs none, 1 and 5 need one byte, 2 needs two, and
    // 3, 7 and 659 need three.
    const Case cases[] = {
        {1, 1, false, 0}, {2, 3, false, 0}, {3, 2, true, 0}, {5, 4, false, 8},
        {7, 1, true, 12}, {659, 506, false, 0}, {76, 61, true, 0},
    };
    TemporaryProgramDirectory dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.topDown ? " top down" : "")
                                        << " gap " << c.gap);
        const QByteArray bytes = trueColourBitmap(pattern(c.width, c.height), c.topDown, c.gap);
        const QImage expected = readByQt(bytes);
        ASSERT_FALSE(expected.isNull());
        // Every round overwrites the same file, so the picture must come from the disk and not
        // from an earlier load of that path.
        dir.write("picture.bmp", bytes);
        const PictureRef picture = Picture::load(dir.filePath("picture.bmp"));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->original().format(), expected.format());
        EXPECT_TRUE(picture->original() == expected);
        EXPECT_TRUE(picture->pixels() == expected.convertToFormat(QImage::Format_RGB32));
        // Comparing two QImages ignores their resolution, so it is checked on its own.
        EXPECT_EQ(picture->original().dotsPerMeterX(), expected.dotsPerMeterX());
    }
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PictureRef picture = Picture::load(path);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->original() == readByQt(file.readAll()));
    }
}

TEST(FileExists, OnlyRegularFilesCount)
{
    TemporaryProgramDirectory dir;
    dir.write("plain.txt", "x");
    dir.write("readonly.txt", "x");
    QFile::setPermissions(dir.filePath("readonly.txt"), QFile::ReadOwner);
    dir.write("empty.txt", {});
    dir.makeDirectory("folder");
    // The target gone.txt is never created, so this link leads nowhere. Links are judged by what
    // they point to.
    QFile::link(dir.filePath("gone.txt"), dir.filePath("dangling"));
    QFile::link(dir.filePath("plain.txt"), dir.filePath("link"));

    EXPECT_TRUE(fileExists(dir.filePath("plain.txt")));
    EXPECT_TRUE(fileExists(dir.filePath("readonly.txt")));
    EXPECT_TRUE(fileExists(dir.filePath("empty.txt")));
    EXPECT_TRUE(fileExists(dir.filePath("link")));
    EXPECT_FALSE(fileExists(dir.filePath("folder")));
    EXPECT_FALSE(fileExists(dir.filePath("dangling")));
    EXPECT_FALSE(fileExists(dir.filePath("missing")));
    EXPECT_FALSE(fileExists(QString()));
}

TEST(DataFilePath, JoinsTheProgramDirectoryWithTheNativeSeparator)
{
    EXPECT_EQ(DataDirectory("/opt/les son").filePath("readme.txt"), "/opt/les son/readme.txt");
    EXPECT_EQ(DataDirectory::ofProgram().filePath("x"), QCoreApplication::applicationDirPath() + "/x");
}

namespace {
QByteArray cursorHeader(quint16 type, quint16 count, quint8 width, quint8 height, quint16 x, quint16 y)
{
    // Six bytes of file header and one directory entry of sixteen. Words are stored low byte
    // first, so a hot spot x of 6 puts 6 at offset 10 and 0 at offset 11.
    QByteArray bytes(22, '\0');
    auto word = [&](int offset, quint16 value) {
        bytes[offset] = static_cast<char>(value & 0xff);
        bytes[offset + 1] = static_cast<char>(value >> 8);
    };
    word(2, type);
    word(4, count);
    bytes[6] = static_cast<char>(width);
    bytes[7] = static_cast<char>(height);
    word(10, x);
    word(12, y);
    return bytes;
}
} // namespace

TEST(CursorHotSpot, ReadFromTheFirstDirectoryEntry)
{
    EXPECT_EQ(cursorHotSpot(cursorHeader(2, 1, 32, 32, 6, 0)), QPoint(6, 0));
    // In an image 32 pixels wide, 31 is the last column that a hot spot may have.
    EXPECT_EQ(cursorHotSpot(cursorHeader(2, 1, 32, 32, 31, 17)), QPoint(31, 17));
    EXPECT_FALSE(cursorHotSpot(cursorHeader(1, 1, 32, 32, 6, 0))) << "an icon is no cursor";
    EXPECT_FALSE(cursorHotSpot(cursorHeader(2, 0, 32, 32, 6, 0))) << "no image";
    EXPECT_FALSE(cursorHotSpot(cursorHeader(2, 1, 32, 32, 40, 0))) << "hot spot outside";
    // The y word takes offsets 12 and 13, so thirteen bytes cut off its high byte.
    EXPECT_FALSE(cursorHotSpot(cursorHeader(2, 1, 32, 32, 6, 0).left(13))) << "truncated";
    EXPECT_FALSE(cursorHotSpot({}));
}
