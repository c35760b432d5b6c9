// The readme.txt reader: reading the file's start, decoding and splitting
// it into lines, and laying the lines out, checked against a plain count of
// the file's lines.

#include "FuzzSupport.h"
#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "pages/ReadmeFile.h"
#include "pages/ReadmeLayout.h"
#include "pages/ReadmeText.h"
#include "pages/UseFrm.h"
#include "platform/DataFiles.h"
#include "platform/Picture.h"

#include <QByteArrayView>
#include <QImage>
#include <cstdlib>

using namespace qelmora;

namespace {
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Lines end at CR or CR LF; a line end at the very end starts no line.
qsizetype countLines(QByteArrayView bytes)
{
    qsizetype lines = 0;
    qsizetype position = 0;
    while (position < bytes.size()) {
        ++lines;
        const qsizetype end = bytes.indexOf('\r', position);
        if (end < 0)
            break;
        position = end + 1;
        if (position < bytes.size() && bytes[position] == '\n')
            ++position;
    }
    return lines;
}

void checkLines(const QStringList& lines, qsizetype expectedCount)
{
    check(lines.size() == expectedCount);
    for (const QString& line : lines) {
        check(line.size() <= pages::kMaxReadmeLineChars);
        check(!line.contains(QLatin1Char('\r')));
        check(line.isEmpty() || !line.back().isHighSurrogate());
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
    platform::setProgramDirectoryForTesting(fuzz::inputDirectoryPath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    constexpr int kMaxLines = pages::kReadmePlaceableLines;

    QByteArrayView text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    const qsizetype fileLines = std::min<qsizetype>(countLines(text), kMaxLines);
    const QStringList lines = pages::readmeLines(bytes, kMaxLines);
    checkLines(lines, fileLines);

    // Cut short, a partial character at the end may go, and with it a last
    // line that held nothing else, but no line end.
    const QStringList cutLines = pages::readmeLines(bytes, kMaxLines, pages::ReadmeBytesEnd::CutShort);
    checkLines(cutLines, cutLines.size());
    check(cutLines.size() == fileLines || cutLines.size() == fileLines - 1);

    // Fewer lines asked for, the same first lines in the same encoding.
    const QStringList fewer = pages::readmeLines(bytes, 3);
    check(fewer.size() == std::min<qsizetype>(fileLines, 3));

    const std::vector<pages::ReadmePrint> prints = pages::layoutReadme(lines);
    check(static_cast<qsizetype>(prints.size()) == lines.size());
    for (std::size_t i = 1; i < prints.size(); ++i)
        check(prints[i].topLeftTwips == QPoint(1000, 600 + 250 * static_cast<int>(i)));

    // Through the file, as a paint reads it.
    const QString path = fuzz::writeInput(common::kReadmeFile, data, size);
    const pages::ReadmeBytes read = pages::readReadmeBytes(path, kMaxLines);
    check(bytes.startsWith(read.bytes));
    check((read.end == pages::ReadmeBytesEnd::EndOfFile) == (read.bytes.size() == bytes.size()));
    static const common::SharedPictures shared({solid(75, 59), solid(75, 59)}, {solid(65, 56), solid(65, 56)},
                                               solid(32, 32));
    const pages::UseFrm page(shared);
    check(page.PrintReadme().size() == prints.size() || read.end == pages::ReadmeBytesEnd::CutShort);
    return 0;
}
