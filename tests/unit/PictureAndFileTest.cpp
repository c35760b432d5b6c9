#include "platform/CursorFile.h"
#include "platform/DataDirectory.h"
#include "platform/DataFiles.h"
#include "platform/Image.h"
#include "platform/Picture.h"
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

using namespace qelmora::platform;
using qelmora::testing::TemporaryProgramDirectory;

TEST(PictureHandles, GivingAPictureSharesTheVeryObject)
{
    QWidget page;
    Image first(&page), second(&page);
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

TEST(FileExists, OnlyRegularFilesCount)
{
    TemporaryProgramDirectory dir;
    dir.write("plain.txt", "x");
    dir.write("readonly.txt", "x");
    QFile::setPermissions(dir.filePath("readonly.txt"), QFile::ReadOwner);
    dir.write("empty.txt", {});
    dir.makeDirectory("folder");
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
    EXPECT_EQ(cursorHotSpot(cursorHeader(2, 1, 32, 32, 31, 17)), QPoint(31, 17));
    EXPECT_FALSE(cursorHotSpot(cursorHeader(1, 1, 32, 32, 6, 0))) << "an icon is no cursor";
    EXPECT_FALSE(cursorHotSpot(cursorHeader(2, 0, 32, 32, 6, 0))) << "no image";
    EXPECT_FALSE(cursorHotSpot(cursorHeader(2, 1, 32, 32, 40, 0))) << "hot spot outside";
    EXPECT_FALSE(cursorHotSpot(cursorHeader(2, 1, 32, 32, 6, 0).left(13))) << "truncated";
    EXPECT_FALSE(cursorHotSpot({}));
}
