#include "LessonTestSupport.h"
#include "common/DataFileNames.h"
#include "pages/ReadmeFile.h"
#include "pages/ReadmeLayout.h"
#include "pages/ReadmeText.h"
#include "pages/UseFrm.h"
#include "platform/Form.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace qelmora;
using pages::ReadmeBytesEnd;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
const QString kReplacement(QChar::ReplacementCharacter);

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

int openFileCount()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}

// Checks every print: the text, and font, colour and place by its line.
void expectPrints(const std::vector<pages::ReadmePrint>& prints, const QStringList& expectedTexts)
{
    ASSERT_EQ(prints.size(), static_cast<size_t>(expectedTexts.size()));
    for (size_t i = 0; i < prints.size(); ++i) {
        SCOPED_TRACE(i);
        const pages::ReadmePrint& print = prints[i];
        EXPECT_EQ(print.text, expectedTexts[static_cast<qsizetype>(i)]);
        EXPECT_FALSE(print.font.italic);
        EXPECT_FALSE(print.font.underline);
        if (i == 0) {
            EXPECT_EQ(print.font.face, "黑体");
            EXPECT_EQ(print.font.points, 25.0);
            EXPECT_TRUE(print.font.bold);
            EXPECT_EQ(print.color, platform::ColorValue::rgb(128, 0, 0));
            EXPECT_EQ(print.topLeftTwips, QPoint(3000, 300));
        } else {
            EXPECT_EQ(print.font.face, "宋体");
            EXPECT_EQ(print.font.points, 11.0);
            EXPECT_FALSE(print.font.bold);
            EXPECT_EQ(print.color, platform::ColorValue::rgb(0, 0, 0));
            EXPECT_EQ(print.topLeftTwips, QPoint(1000, 600 + 250 * static_cast<int>(i)));
        }
    }
}

QByteArray numberedLines(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "line " + QByteArray::number(i) + "\r\n";
    return bytes;
}

QStringList numberedTexts(int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QStringLiteral("line %1").arg(i);
    return texts;
}
} // namespace

TEST(PrintReadme, FilesGiveTheirLinesInTheirFontsColoursAndPlaces)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList texts;
    };
    const Case cases[] = {
        {"one line", "使用说明", {"使用说明"}},
        {"one line and its end", "使用说明\r\n", {"使用说明"}},
        {"empty first line", "\r\n第一\r\n第二", {"", "第一", "第二"}},
        {"empty body line", "说明\r\n甲\r\n\r\n乙\r\n", {"说明", "甲", "", "乙"}},
        {"carriage returns alone", "说明\r甲\r乙", {"说明", "甲", "乙"}},
        {"both line ends mixed", "说明\r甲\r\n乙\r", {"说明", "甲", "乙"}},
        {"line feed inside a line", "说明\r\n甲\n乙\r\n\n丙", {"说明", "甲\n乙", "\n丙"}},
        {"two returns make an empty line", "说明\r\r", {"说明", ""}},
        {"last line without an end", "说明\r\n尾", {"说明", "尾"}},
        {"GBK", hex("cab9d3c3cbb5c3f7") + "\r\n" + hex("b5dad2bb"), {"使用说明", "第一"}},
        {"GBK bytes that are invalid", hex("cab9ff80") + "x\r\n" + hex("cab9d3") + "\r\n",
         {"使" + kReplacement + kReplacement + "x", "使" + kReplacement}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF说明\r\n甲", {"说明", "甲"}},
        {"UTF-8 mark with invalid bytes", "\xEF\xBB\xBF" "a\xFF" "b", {"a" + kReplacement + "b"}},
        {"ASCII", "Readme\r\nline", {"Readme", "line"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryProgramDirectory dir;
        dir.write(common::kReadmeFile, c.bytes);
        const common::SharedPictures shared = qelmora::testing::fixtureSharedPictures();
        pages::UseFrm page(shared);
        const int filesOpen = openFileCount();
        expectPrints(page.PrintReadme(), c.texts);
        EXPECT_EQ(openFileCount(), filesOpen) << "the file is closed within the paint";
    }
}

TEST(PrintReadme, AFileThatIsGoneOrNoFilePrintsNothing)
{
    TemporaryProgramDirectory dir;
    const common::SharedPictures shared = qelmora::testing::fixtureSharedPictures();
    pages::UseFrm page(shared);
    EXPECT_TRUE(page.PrintReadme().empty());
    dir.makeDirectory(common::kReadmeFile);
    EXPECT_TRUE(page.PrintReadme().empty());
    QDir(dir.path()).rmdir(common::kReadmeFile);
    dir.write(common::kReadmeFile, "说明");
    QFile::setPermissions(dir.filePath(common::kReadmeFile), {});
    // Unreadable for everyone but root, who reads it anyway.
    if (!QFile(dir.filePath(common::kReadmeFile)).open(QIODevice::ReadOnly)) {
        EXPECT_TRUE(page.PrintReadme().empty());
    }
}

TEST(PrintReadme, StopsAtTheLastLineThe16BitPositionCanPlace)
{
    ASSERT_EQ(pages::kReadmePlaceableLines, 129);
    TemporaryProgramDirectory dir;
    dir.write(common::kReadmeFile, numberedLines(200));
    const common::SharedPictures shared = qelmora::testing::fixtureSharedPictures();
    pages::UseFrm page(shared);
    const auto prints = page.PrintReadme();
    expectPrints(prints, numberedTexts(129));
    EXPECT_EQ(prints.back().topLeftTwips.y(), 32600);
}

TEST(ReadmeFile, ReadingStopsOnceNoFurtherLineCanBePlaced)
{
    TemporaryProgramDirectory dir;
    const QString path = dir.filePath(common::kReadmeFile);

    dir.write(common::kReadmeFile, numberedLines(300000)); // about 4 MB of short lines
    const pages::ReadmeBytes manyLines = pages::readReadmeBytes(path, pages::kReadmePlaceableLines);
    EXPECT_EQ(manyLines.end, ReadmeBytesEnd::CutShort);
    EXPECT_LE(manyLines.bytes.size(), 64 * 1024);
    EXPECT_GE(manyLines.bytes.count('\r'), pages::kReadmePlaceableLines);

    // One line of 3 MB: reading stops at the limit, and the line is kept only
    // as far as it could show.
    dir.write(common::kReadmeFile, "说明\r\n" + QByteArray(3 * 1024 * 1024, 'x'));
    const pages::ReadmeBytes oneLongLine = pages::readReadmeBytes(path, pages::kReadmePlaceableLines);
    EXPECT_EQ(oneLongLine.end, ReadmeBytesEnd::CutShort);
    EXPECT_EQ(oneLongLine.bytes.size(), pages::kMaxReadmeBytes);
    const common::SharedPictures shared = qelmora::testing::fixtureSharedPictures();
    pages::UseFrm page(shared);
    const auto prints = page.PrintReadme();
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].text, "说明");
    EXPECT_EQ(prints[1].text, QString(pages::kMaxReadmeLineChars, 'x'));

    dir.write(common::kReadmeFile, numberedLines(3));
    const pages::ReadmeBytes small = pages::readReadmeBytes(path, pages::kReadmePlaceableLines);
    EXPECT_EQ(small.end, ReadmeBytesEnd::EndOfFile);
    EXPECT_EQ(small.bytes, numberedLines(3));
}

TEST(ReadmeLines, EncodingAndCutsAtTheEdges)
{
    // Cut short inside a UTF-8 character: the partial character goes, the text stays UTF-8.
    const QByteArray cut = QByteArray("说明\r\n甲乙").chopped(1);
    EXPECT_EQ(pages::readmeLines(cut, 10, ReadmeBytesEnd::CutShort), (QStringList{"说明", "甲"}));
    // The same bytes as a whole file are not valid UTF-8.
    EXPECT_NE(pages::readmeLines(cut, 10).front(), "说明");

    // The encoding is judged on the lines kept.
    EXPECT_EQ(pages::readmeLines("说明\r\n\xFF", 1), QStringList{"说明"});
    EXPECT_NE(pages::readmeLines("说明\r\n\xFF", 2).front(), "说明");

    // A kept line ends on a whole character.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QStringList longLine = pages::readmeLines(QByteArray("a") + emoji.toUtf8().repeated(2000), 1);
    ASSERT_EQ(longLine.size(), 1);
    EXPECT_EQ(longLine[0], "a" + emoji.repeated(511));
    EXPECT_TRUE(pages::readmeLines({}, 10).isEmpty());
    EXPECT_TRUE(pages::readmeLines("a\r\nb", 0).isEmpty());
}

TEST(UseFrmPaint, EveryPaintReadsTheFileAnew)
{
    TemporaryProgramDirectory dir;
    dir.write(common::kReadmeFile, "使用说明使用说明\r\n本课件的使用说明");
    const common::SharedPictures shared = qelmora::testing::fixtureSharedPictures();
    pages::UseFrm page(shared);
    page.loadWindow();
    QWidget* inside = page.form().surface();

    // Counts the pixels of about a colour inside a rectangle of the page.
    auto pixelsLike = [](const QImage& image, QRect area, QColor color) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (std::abs(pixel.red() - color.red()) < 40 && std::abs(pixel.green() - color.green()) < 40
                    && std::abs(pixel.blue() - color.blue()) < 40)
                    ++count;
            }
        return count;
    };
    const QRect heading(200, 20, 300, 33);
    const QRect bodyLine1(67, 57, 300, 15);
    const QColor darkRed(128, 0, 0), black(0, 0, 0);

    const QImage first = inside->grab().toImage();
    EXPECT_GT(pixelsLike(first, heading, darkRed), 50);
    EXPECT_EQ(pixelsLike(first, bodyLine1, darkRed), 0);
    EXPECT_GT(pixelsLike(first, bodyLine1, black), 20);
    EXPECT_EQ(pixelsLike(first, heading.translated(0, 120), black), 0) << "nothing below the text";

    dir.write(common::kReadmeFile, "\r\n");
    const QImage changed = inside->grab().toImage();
    EXPECT_EQ(pixelsLike(changed, heading, darkRed), 0);
    EXPECT_EQ(pixelsLike(changed, bodyLine1, black), 0);

    QFile::remove(dir.filePath(common::kReadmeFile));
    const QImage gone = inside->grab().toImage();
    EXPECT_EQ(gone, changed) << "a file that has gone leaves the page without text";
}
