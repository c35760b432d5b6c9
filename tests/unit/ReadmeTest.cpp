/*
 * Checks how readme.txt becomes lines of text and how the instructions page prints them. The bytes
 * go to the line reader in pieces, it finds the encoding and the line ends and cuts at its bounds,
 * and the page gives each line a font, colour and place. The tests follow that path at several
 * levels: PrintReadme() on a real file, readReadme(), the reader fed by hand, readmeLines() on
 * bytes in memory, and finally the painted pixels. Each case pairs bytes with the lines expected,
 * and most of them sit at an edge where a character, a line end or a bound is cut.
 */
#include "InstructionsPageSupport.h"
#include "LessonTestSupport.h"
#include "common/DataFileNames.h"
#include "pages/ReadmeFile.h"
#include "pages/ReadmeLayout.h"
#include "pages/ReadmeLineReader.h"
#include "pages/UseFrm.h"
#include "platform/Form.h"
#include "soak/ProcessProbe.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringEncoder>
#include <QSysInfo>
#include <gtest/gtest.h>

using namespace qelmora;
using pages::ReadmeBytesEnd;
using qelmora::testing::openFileCount;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
// U+FFFD, which the decoders put in place of bytes that form no character.
const QString kReplacement(QChar::ReplacementCharacter);

// For bytes that the source text cannot hold as characters, such as GBK: each pair of digits is
// one byte.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// The text in UTF-16 of the given byte order, with its byte-order mark
// unless told otherwise. Unpaired surrogates are written as they are.
QByteArray utf16(const QString& text, QSysInfo::Endian order, bool mark = true)
{
    QByteArray bytes;
    auto put = [&](char16_t unit) {
        // The unit is split by arithmetic, so the result does not depend on the byte order of the
        // machine. U+4E0D, for example, has low byte 0D and high byte 4E, and gives 0D 4E in
        // little-endian order.
        const char low = static_cast<char>(unit & 0xff), high = static_cast<char>(unit >> 8);
        if (order == QSysInfo::LittleEndian)
            bytes.append(low).append(high);
        else
            bytes.append(high).append(low);
    };
    // The mark goes through the same function as the text, so it comes out as FF FE or FE FF to
    // match the order.
    if (mark)
        put(0xFEFF);
    for (QChar c : text)
        put(c.unicode());
    return bytes;
}

QByteArray utf16le(const QString& text) { return utf16(text, QSysInfo::LittleEndian); }
QByteArray utf16be(const QString& text) { return utf16(text, QSysInfo::BigEndian); }

// Checks every print: the text, and font, colour and place by its line.
void expectPrints(const std::vector<pages::ReadmePrint>& prints, const QStringList& expectedTexts)
{
    // The loop indexes the expected texts by the position of the print, so unequal sizes have to
    // end the check here. The assertion leaves this helper only, and the calling test goes on.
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
            // The first body line is at 600 + 250 = 850 twips and each further one 250 lower.
            // Empty lines count too, because the place depends on the index and not on the text.
            EXPECT_EQ(print.topLeftTwips, QPoint(1000, 600 + 250 * static_cast<int>(i)));
        }
    }
}

// The instructions page on a directory of its own whose readme.txt holds
// the bytes; the page reads the file at its paint, not before.
struct InstructionsPageOnReadme {
    // Runs after the members are built, so the page already exists when the file is written. That
    // works because the file is read at the print and not when the page is made.
    explicit InstructionsPageOnReadme(const QByteArray& readme) { dir.write(common::kReadmeFile, readme); }

    // The order of the three members matters: the page is built on the directory, and the
    // reference below it is bound to the page inside it.
    TemporaryProgramDirectory dir;
    qelmora::testing::InstructionsPageOn shown{dir};
    pages::UseFrm& page = shown.page;
};

// Bytes of a readme.txt and the lines they give.
struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList texts;
};

// Counts from 1 and ends each line with a return and a line feed, the last one too.
// numberedTexts() gives the matching lines and has to be changed along with it.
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

TEST(PrintReadme, FilesGiveTheirLinesInTheirFontsColorsAndPlaces)
{
    // A line end closes its line and opens no further one: a heading followed by two returns gives
    // the heading and one empty line, not two. In the case without a mark, the zero bytes are
    // text, so two letters in UTF-16 come out as four characters.
    const LinesCase cases[] = {
        {"one line", "使用说明", {"使用说明"}},
        {"one line and its end", "使用说明\r\n", {"使用说明"}},
        {"empty first line", "\r\n第一\r\n第二", {"", "第一", "第二"}},
        {"empty body line", "说明\r\n甲\r\n\r\n乙\r\n", {"说明", "甲", "", "乙"}},
        {"carriage returns alone", "说明\r甲\r乙", {"说明", "甲", "乙"}},
        {"both line ends mixed", "说明\r甲\r\n乙\r", {"说明", "甲", "乙"}},
        {"line feeds alone", "说明\n甲\n\n乙\n", {"说明", "甲", "", "乙"}},
        {"all three line ends mixed", "说明\r\n甲\n乙\r\n\n丙", {"说明", "甲", "乙", "", "丙"}},
        {"a line feed before a return is two ends", "说明\n\r甲", {"说明", "", "甲"}},
        {"a line end at the very end, line feed", "说明\n甲\n", {"说明", "甲"}},
        {"two returns make an empty line", "说明\r\r", {"说明", ""}},
        {"last line without an end", "说明\r\n尾", {"说明", "尾"}},
        {"GBK", hex("cab9d3c3cbb5c3f7") + "\r\n" + hex("b5dad2bb"), {"使用说明", "第一"}},
        {"GBK bytes that are invalid", hex("cab9ff80") + "x\r\n" + hex("cab9d3") + "\r\n",
         {"使" + kReplacement + kReplacement + "x", "使" + kReplacement}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF说明\r\n甲", {"说明", "甲"}},
        {"UTF-8 mark with invalid bytes", "\xEF\xBB\xBF" "a\xFF" "b", {"a" + kReplacement + "b"}},
        {"UTF-8 with byte-order mark and line feeds", "\xEF\xBB\xBF说明\n甲\n", {"说明", "甲"}},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", {}},
        // 不 and 上 hold the bytes of a carriage return and a line feed, which end no line in UTF-16.
        {"UTF-16 LE", utf16le("说明\r\n不上\r第三\n"), {"说明", "不上", "第三"}},
        {"UTF-16 BE", utf16be("说明\r\n不上\r第三\n"), {"说明", "不上", "第三"}},
        {"UTF-16 beyond the first plane", utf16le(QString::fromUcs4(U"\U00020000\n\U0001F600")),
         {QString::fromUcs4(U"\U00020000"), QString::fromUcs4(U"\U0001F600")}},
        {"UTF-16 with an odd last byte", utf16le("说明\n甲") + 'x', {"说明", "甲" + kReplacement}},
        {"UTF-16 odd byte alone on the last line", utf16be("说明\n") + 'x', {"说明", kReplacement}},
        {"UTF-16 unpaired surrogates", utf16le(QString(QChar(0xD800)) + "a" + QChar(0xDC00) + "\r\n" + QChar(0xD83D)),
         {kReplacement + "a" + kReplacement, kReplacement}},
        {"UTF-16 mark alone", utf16le({}), {}},
        {"UTF-16 mark and one byte", utf16le({}) + 'x', {kReplacement}},
        {"UTF-16 without a mark is not UTF-16", utf16(QStringLiteral("ab"), QSysInfo::LittleEndian, false),
         {QString::fromLatin1("a\0b\0", 4)}},
        {"ASCII", "Readme\r\nline", {"Readme", "line"}},
        {"empty file", "", {}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstructionsPageOnReadme instructions(c.bytes);
        pages::UseFrm& page = instructions.page;
        // Counted for each case after the page has been built, so files the page may hold for
        // other reasons do not disturb the comparison.
        const int filesOpen = openFileCount();
        expectPrints(page.PrintReadme(), c.texts);
        EXPECT_EQ(openFileCount(), filesOpen) << "the file is closed within the paint";
    }
}

TEST(PrintReadme, AFileThatIsGoneOrNoFilePrintsNothing)
{
    TemporaryProgramDirectory dir;
    qelmora::testing::InstructionsPageOn instructions(dir);
    pages::UseFrm& page = instructions.page;
    EXPECT_TRUE(page.PrintReadme().empty());
    // A directory of that name exists but has no text to read, so a check for existence alone
    // would not be enough.
    dir.makeDirectory(common::kReadmeFile);
    EXPECT_TRUE(page.PrintReadme().empty());
    // The directory has to go before a file of the same name can be written.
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
    InstructionsPageOnReadme instructions(numberedLines(200));
    pages::UseFrm& page = instructions.page;
    const auto prints = page.PrintReadme();
    expectPrints(prints, numberedTexts(129));
    EXPECT_EQ(prints.back().topLeftTwips.y(), 32600);
}

TEST(ReadmeFile, ALongLineIsReadToItsEndAndTheLinesAfterItShow)
{
    // What remains of an overlong line: its first characters up to the limit. The rest is read
    // past, so that the next line is still found.
    const QString keptX(pages::kMaxReadmeLineChars, QLatin1Char('x'));
    QByteArray longLines;
    QStringList longLineTexts;
    for (int i = 0; i < pages::kReadmePlaceableLines; ++i) {
        // Neighbouring lines have different letters, so a line that was lost or joined to the next
        // shows in the comparison.
        const char letter = static_cast<char>('a' + i % 26);
        // The 129 lines of 64 KB come to about 8 MB, and the reader's bound on bytes has to leave
        // room for them.
        longLines += QByteArray(64 * 1024, letter) + "\n";
        longLineTexts << QString(pages::kMaxReadmeLineChars, QLatin1Char(letter));
    }
    const LinesCase cases[] = {
        {"a first line of 2 MB", QByteArray(2 * 1024 * 1024, 'x') + "\r\n第二\r\n第三", {keptX, "第二", "第三"}},
        {"a body line of 3 MB of Chinese", "说明\n" + QByteArray("说").repeated(1024 * 1024) + "\n尾",
         {"说明", QString(pages::kMaxReadmeLineChars, QChar(0x8BF4)), "尾"}},
        {"a first line of 2 MB in UTF-16", utf16le(QString(1024 * 1024, QLatin1Char('x')) + "\r\n第二\r\n第三"),
         {keptX, "第二", "第三"}},
        {"as many lines as are placed, 64 KB each", longLines, longLineTexts},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstructionsPageOnReadme instructions(c.bytes);
        pages::UseFrm& page = instructions.page;
        expectPrints(page.PrintReadme(), c.texts);
    }
}

TEST(ReadmeFile, ReadingIsBoundedWhateverTheFileHolds)
{
    TemporaryProgramDirectory dir;
    const QString path = dir.filePath(common::kReadmeFile);

    // A sparse file of 1 GB, one line and then NUL bytes without a line end:
    // reading stops at the bound, far before the file's end.
    dir.write(common::kReadmeFile, "说明\r\n");
    // Enlarging the file writes no data; the added part reads as zero bytes. The test therefore
    // needs neither the time nor the disk space of a gigabyte.
    ASSERT_TRUE(QFile::resize(path, 1024LL * 1024 * 1024));
    const pages::ReadmeFileText huge = pages::readReadme(path, pages::kReadmePlaceableLines);
    EXPECT_EQ(huge.bytesRead, pages::kMaxReadmeBytes);
    // Zero bytes are ordinary characters to the reader and end no line, so the second line
    // consists of them up to the limit for a line.
    EXPECT_EQ(huge.lines, (QStringList{"说明", QString(pages::kMaxReadmeLineChars, QChar(0))}));

    // Many short lines: reading stops soon after the last line that can be placed.
    const QByteArray manyLines = numberedLines(300000); // about 4 MB
    dir.write(common::kReadmeFile, manyLines);
    const pages::ReadmeFileText many = pages::readReadme(path, pages::kReadmePlaceableLines);
    EXPECT_EQ(many.lines, numberedTexts(pages::kReadmePlaceableLines));
    // The 129 lines take 1182 bytes. The looser limit leaves room for reading in blocks, which may
    // go some way past the last line.
    EXPECT_LT(many.bytesRead, manyLines.size() / 10);

    // A small file is read to its end.
    dir.write(common::kReadmeFile, numberedLines(3));
    const pages::ReadmeFileText small = pages::readReadme(path, pages::kReadmePlaceableLines);
    EXPECT_EQ(small.lines, numberedTexts(3));
    // Three lines of eight bytes each, 24 in all: the count is of the bytes in the file, line ends
    // included.
    EXPECT_EQ(small.bytesRead, numberedLines(3).size());
}

TEST(ReadmeLineReader, PiecesOfAnySizeGiveTheLinesOfTheWhole)
{
    const LinesCase cases[] = {
        {"carriage returns with line feeds", "说明\r\n甲\r\n\r\n乙", {"说明", "甲", "", "乙"}},
        {"every kind of line end", "a\r\r\n\nb\r", {"a", "", "", "b"}},
        {"UTF-8 mark", "\xEF\xBB\xBF甲\n乙", {"甲", "乙"}},
        {"GBK", hex("cab9d3c3cbb5c3f7") + "\r\n" + hex("b5dad2bb"), {"使用说明", "第一"}},
        {"UTF-16 LE", utf16le("说明\r\n不上\r\n\r\n"), {"说明", "不上", ""}},
        {"UTF-16 BE with an odd last byte", utf16be("甲\r乙") + 'x', {"甲", "乙" + kReplacement}},
        {"UTF-16 surrogate pairs", utf16le(QString::fromUcs4(U"\U00020000\r\n\U0001F600")),
         {QString::fromUcs4(U"\U00020000"), QString::fromUcs4(U"\U0001F600")}},
    };
    for (const LinesCase& c : cases) {
        // Pieces of one byte split each pair of return and line feed, each mark and each character
        // of several bytes, so the reader has to carry its state from one call to the next. A
        // piece of 4096 holds any of these cases whole, and the result must be the same.
        for (const qsizetype piece : {1, 2, 3, 5, 4096}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", pieces of " << piece);
            pages::ReadmeLineReader reader(pages::kReadmePlaceableLines);
            for (qsizetype at = 0; at < c.bytes.size(); at += piece)
                reader.feed(QByteArrayView(c.bytes).sliced(at, std::min(piece, c.bytes.size() - at)));
            // The last line may have no end of its own, so it is complete only once finish() says
            // that no more bytes will come.
            EXPECT_EQ(reader.finish(ReadmeBytesEnd::EndOfFile), c.texts);
        }
    }
}

TEST(ReadmeLineReader, TakesNoMoreOnceTheLastLineHasEnded)
{
    const QByteArray bytes = numberedLines(200);
    // 128 whole lines are 1172 bytes, and the last one up to its return adds 9, which makes 1181.
    // The reader is done at the return and does not wait for a line feed that might follow.
    const qsizetype lastLineEnd = numberedLines(128).size() + QByteArray("line 129\r").size();

    pages::ReadmeLineReader byteByByte(pages::kReadmePlaceableLines);
    qsizetype fed = 0;
    // The second condition ends the loop if the reader goes on asking for bytes after the last
    // one.
    while (byteByByte.bytesWanted() > 0 && fed < bytes.size())
        byteByByte.feed(bytes.sliced(fed++, 1));
    EXPECT_EQ(fed, lastLineEnd);
    // Although the bytes are said to be cut short, nothing is dropped, because the last line had
    // already ended.
    EXPECT_EQ(byteByByte.finish(ReadmeBytesEnd::CutShort), numberedTexts(pages::kReadmePlaceableLines));

    pages::ReadmeLineReader atOnce(pages::kReadmePlaceableLines);
    // Before the first byte the reader asks for its whole bound; a caller can use the number as
    // the most it should read next.
    EXPECT_EQ(atOnce.bytesWanted(), pages::kMaxReadmeBytes);
    // More is fed than the 129 lines need, and the surplus adds no line to the result.
    atOnce.feed(bytes);
    EXPECT_EQ(atOnce.bytesWanted(), 0);
    EXPECT_EQ(atOnce.finish(ReadmeBytesEnd::CutShort), numberedTexts(pages::kReadmePlaceableLines));
}

TEST(ReadmeLineReader, StopsAtItsByteBoundAndDropsTheCharacterCutThere)
{
    pages::ReadmeLineReader counting(pages::kReadmePlaceableLines, 10);
    // The two characters take three bytes each in UTF-8, which leaves 4 of the 10.
    counting.feed("说明");
    EXPECT_EQ(counting.bytesWanted(), 4);
    counting.feed("\r\n甲乙");
    EXPECT_EQ(counting.bytesWanted(), 0);
    // Of the second piece the reader takes 4 bytes: the line end and two of the three that make
    // the next character. The partial character is dropped, but its line had begun and stays as an
    // empty one.
    EXPECT_EQ(counting.finish(ReadmeBytesEnd::CutShort), (QStringList{"说明", ""}));

    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 bound;
        QStringList cut;   // the bytes up to the bound, cut short there
        QStringList whole; // the same bytes as a whole file
    };
    const QString pair = QString::fromUcs4(U"\U00020000");
    // Each bound falls inside a character. Seven bytes of GB18030 are three characters and a half.
    // In UTF-16 the mark counts as well: five bytes are the mark, one character and one byte, and
    // six are the mark, the letter and the first half of a surrogate pair.
    const Case cases[] = {
        {"GB18030", hex("cab9d3c3cbb5c3f7"), 7, {"使用说"}, {"使用说" + kReplacement}},
        {"UTF-16 at an odd byte", utf16le("甲乙"), 5, {"甲"}, {"甲" + kReplacement}},
        {"UTF-16 inside a surrogate pair", utf16le("a" + pair), 6, {"a"}, {"a" + kReplacement}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pages::ReadmeLineReader reader(pages::kReadmePlaceableLines, c.bound);
        reader.feed(c.bytes);
        EXPECT_EQ(reader.bytesWanted(), 0);
        EXPECT_EQ(reader.finish(ReadmeBytesEnd::CutShort), c.cut);
        // The same bytes taken as a complete file: here the partial character was really in the
        // file, so it shows as a replacement character instead of vanishing.
        EXPECT_EQ(pages::readmeLines(c.bytes.first(c.bound), pages::kReadmePlaceableLines), c.whole);
    }
}

TEST(ReadmeLines, EncodingAndCutsAtTheEdges)
{
    // Cut short inside a UTF-8 character: the partial character goes, the text stays UTF-8.
    const QByteArray cut = QByteArray("说明\r\n甲乙").chopped(1);
    // The last character has lost one of its three bytes. Because the bytes are known to be cut,
    // this does not count against UTF-8.
    EXPECT_EQ(pages::readmeLines(cut, 10, ReadmeBytesEnd::CutShort), (QStringList{"说明", "甲"}));
    // The same bytes as a whole file are not valid UTF-8.
    EXPECT_NE(pages::readmeLines(cut, 10).front(), "说明");

    // The encoding is judged on the lines kept...
    EXPECT_EQ(pages::readmeLines("说明\r\n\xFF", 1), QStringList{"说明"});
    // With two lines kept, the stray byte belongs to the text. It is then not valid UTF-8, and the
    // other encoding applies to all of it, so the first line changes too.
    EXPECT_NE(pages::readmeLines("说明\r\n\xFF", 2).front(), "说明");
    // ...and on what is kept of them: bytes far past what shows do not count.
    const QByteArray longLine = QByteArray("甲").repeated(2000);
    // The stray byte comes after 2000 characters, beyond what is kept of the line, so the text is
    // still taken as UTF-8.
    EXPECT_EQ(pages::readmeLines("说明\n" + longLine + "\xFF", 2),
              (QStringList{"说明", QString(pages::kMaxReadmeLineChars, QChar(0x7532))}));
    // With 100 characters before it the stray byte lies within the part that is kept, and the
    // judgement turns round.
    EXPECT_NE(pages::readmeLines("说明\n" + QByteArray("甲").repeated(100) + "\xFF", 2).front(), "说明");

    // A kept line ends on a whole character.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The single letter in front shifts the surrogate pairs by one unit, so that the limit falls
    // in the middle of a pair.
    const QStringList emojiLine = pages::readmeLines(QByteArray("a") + emoji.toUtf8().repeated(2000), 1);
    ASSERT_EQ(emojiLine.size(), 1);
    // One unit and 511 pairs are 1023 units. A further pair would bring the line to 1025, so it is
    // left out whole and not split.
    EXPECT_EQ(emojiLine[0], "a" + emoji.repeated(511));
    const QStringList emojiUtf16 = pages::readmeLines(utf16be("a" + emoji.repeated(2000)), 1);
    ASSERT_EQ(emojiUtf16.size(), 1);
    EXPECT_EQ(emojiUtf16[0], "a" + emoji.repeated(511));

    // A U+FEFF after the mark, or at the start of a later line, is text.
    EXPECT_EQ(pages::readmeLines("\xEF\xBB\xBF\xEF\xBB\xBF" "a\n\xEF\xBB\xBF" "b", 2),
              (QStringList{QChar(0xFEFF) + QString("a"), QChar(0xFEFF) + QString("b")}));

    EXPECT_TRUE(pages::readmeLines({}, 10).isEmpty());
    // A limit of zero lines gives none, whatever the bytes hold.
    EXPECT_TRUE(pages::readmeLines("a\r\nb", 0).isEmpty());
}

TEST(UseFrmPaint, EveryPaintReadsTheFileAnew)
{
    TemporaryProgramDirectory dir;
    dir.write(common::kReadmeFile, "使用说明使用说明\r\n本课件的使用说明");
    qelmora::testing::InstructionsPageOn instructions(dir);
    pages::UseFrm& page = instructions.page;
    page.load();
    QWidget* inside = page.form().surface();

    // Counts the pixels of about a colour inside a rectangle of the page.
    auto pixelsLike = [](const QImage& image, QRect area, QColor color) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Each channel may differ by up to 39, which lets in the softened edges of the
                // letters. Dark red has 128 in the red channel, so no pixel can count as both dark
                // red and black.
                if (std::abs(pixel.red() - color.red()) < 40 && std::abs(pixel.green() - color.green()) < 40
                    && std::abs(pixel.blue() - color.blue()) < 40)
                    ++count;
            }
        return count;
    };
    // The places in twips divided by 15, the twips in a pixel at 96 dots per inch: 3000 and 300
    // give 200 and 20. The heights follow from the font sizes, 25 points being about 33 pixels.
    const QRect heading(200, 20, 300, 33);
    // 1000 and 850 twips come to about 67 and 57 pixels, and 11 points to about 15.
    const QRect bodyLine1(67, 57, 300, 15);
    const QColor darkRed(128, 0, 0), black(0, 0, 0);

    // grab() has the widget paint itself, and with that each call reads the file once more.
    const QImage first = inside->grab().toImage();
    EXPECT_GT(pixelsLike(first, heading, darkRed), 50);
    EXPECT_EQ(pixelsLike(first, bodyLine1, darkRed), 0);
    EXPECT_GT(pixelsLike(first, bodyLine1, black), 20);
    EXPECT_EQ(pixelsLike(first, heading.translated(0, 120), black), 0) << "nothing below the text";

    // The file now holds one empty line, so the heading is printed without any text and no body
    // line follows.
    dir.write(common::kReadmeFile, "\r\n");
    const QImage changed = inside->grab().toImage();
    EXPECT_EQ(pixelsLike(changed, heading, darkRed), 0);
    EXPECT_EQ(pixelsLike(changed, bodyLine1, black), 0);

    QFile::remove(dir.filePath(common::kReadmeFile));
    const QImage gone = inside->grab().toImage();
    // The two blank pages have different causes, an empty line and a missing file, and have to
    // match pixel for pixel.
    EXPECT_EQ(gone, changed) << "a file that has gone leaves the page without text";
}

TEST(UseFrmPaint, EveryLineEndAndEncodingPaintsTheSamePage)
{
    const QString text = QStringLiteral("使用说明\n第一行\n第二行\n");
    TemporaryProgramDirectory dir;
    qelmora::testing::InstructionsPageOn instructions(dir);
    pages::UseFrm& page = instructions.page;
    page.load();
    QWidget* inside = page.form().surface();

    // Taken while there is no file. Without the comparison with the reference below, a page that
    // painted no text at all would pass each case.
    const QImage blank = inside->grab().toImage();
    // replace() changes the string it is called on, so it works on a copy and leaves the text for
    // the cases that follow.
    dir.write(common::kReadmeFile, QString(text).replace("\n", "\r\n").toUtf8());
    const QImage reference = inside->grab().toImage();
    ASSERT_NE(reference, blank);

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The reference is UTF-8 without a mark and with return and line feed. Each case changes the
    // line ends, the encoding or both, while the lines stay the same.
    const Case cases[] = {
        {"line feeds", text.toUtf8()},
        {"carriage returns", QString(text).replace("\n", "\r").toUtf8()},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"GB18030", QStringEncoder("GB18030").encode(text)},
        {"UTF-16 LE", utf16le(text)},
        {"UTF-16 BE with carriage returns and line feeds", utf16be(QString(text).replace("\n", "\r\n"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is not loaded again between the cases, so each picture also depends on the
        // paint reading the new file.
        dir.write(common::kReadmeFile, c.bytes);
        EXPECT_EQ(inside->grab().toImage(), reference);
    }
}
