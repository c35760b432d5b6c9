// The readme.txt reader: splitting the file into lines as it is read, in
// pieces of any size, decoding them and laying them out, checked against a
// plain count of the file's lines.

#include "FuzzSupport.h"
#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "pages/ReadmeFile.h"
#include "pages/ReadmeLayout.h"
#include "pages/ReadmeLineReader.h"
#include "pages/UseFrm.h"
#include "platform/PageContext.h"
#include "platform/Picture.h"
#include "support/TestDoubles.h"

#include <QByteArrayView>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace qelmora;

namespace {
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The units lines are made of: UTF-16 code units after a UTF-16 mark (an
// odd last byte is one more), bytes otherwise, without a UTF-8 mark.
std::vector<char16_t> textUnits(QByteArrayView bytes)
{
    std::vector<char16_t> units;
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            units.push_back(static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second));
        }
        if (bytes.size() % 2 != 0)
            units.push_back(u'?');
        return units;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    for (char byte : bytes)
        units.push_back(static_cast<unsigned char>(byte));
    return units;
}

// Lines end at CR, LF or CR LF; a line end at the very end starts no line.
qsizetype countLines(const std::vector<char16_t>& units)
{
    const auto size = static_cast<qsizetype>(units.size());
    qsizetype lines = 0;
    qsizetype position = 0;
    while (position < size) {
        ++lines;
        qsizetype end = position;
        while (end < size && units[end] != u'\r' && units[end] != u'\n')
            ++end;
        if (end == size)
            break;
        position = end + 1;
        if (units[end] == u'\r' && position < size && units[position] == u'\n')
            ++position;
    }
    return lines;
}

void checkLines(const QStringList& lines, qsizetype expectedCount)
{
    check(lines.size() == expectedCount);
    for (const QString& line : lines) {
        check(line.size() <= pages::kMaxReadmeLineChars);
        check(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                ++i;
            else
                check(!line[i].isSurrogate());
        }
    }
}

platform::PictureRef solid(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return platform::Picture::fromImage(image);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    constexpr int kMaxLines = pages::kReadmePlaceableLines;

    const qsizetype fileLines = std::min<qsizetype>(countLines(textUnits(bytes)), kMaxLines);
    const QStringList lines = pages::readmeLines(bytes, kMaxLines);
    checkLines(lines, fileLines);

    // Fed in pieces, the same lines: a line end, a mark or a code unit split
    // between two pieces is read as a whole one.
    const qsizetype piece = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 16;
    pages::ReadmeLineReader reader(kMaxLines);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    check(reader.finish(pages::ReadmeBytesEnd::EndOfFile) == lines);

    // Cut short, a partial character at the end may go, and with it the odd
    // last byte of UTF-16 that was a line of its own, but no line end.
    const QStringList cutLines = pages::readmeLines(bytes, kMaxLines, pages::ReadmeBytesEnd::CutShort);
    checkLines(cutLines, cutLines.size());
    check(cutLines.size() == fileLines || cutLines.size() == fileLines - 1);

    // Fewer lines asked for, the same number of first lines.
    const QStringList fewer = pages::readmeLines(bytes, 3);
    check(fewer.size() == std::min<qsizetype>(fileLines, 3));

    const std::vector<pages::ReadmePrint> prints = pages::layoutReadme(lines);
    check(static_cast<qsizetype>(prints.size()) == lines.size());
    for (std::size_t i = 1; i < prints.size(); ++i)
        check(prints[i].topLeftTwips == QPoint(1000, 600 + 250 * static_cast<int>(i)));

    // Through the file, as a paint reads it.
    const QString path = fuzz::writeInput(common::kReadmeFile, data, size);
    const pages::ReadmeFileText read = pages::readReadme(path, kMaxLines);
    check(read.lines == lines);
    check(read.bytesRead <= bytes.size());
    static const common::SharedPictures shared({solid(75, 59), solid(75, 59)}, {solid(65, 56), solid(65, 56)},
                                               solid(32, 32));
    // The page reads the input's directory; nothing here plays a sound or shows a message.
    qelmora::testing::RecordingSoundPlayer sound;
    qelmora::testing::RecordingMessages messages;
    const pages::UseFrm page({sound, messages, qelmora::testing::primaryScreen(),
                              platform::DataDirectory(fuzz::inputDirectoryPath())},
                             shared);
    check(page.PrintReadme().size() == prints.size());
    return 0;
}
