// One paint of the instructions page, which reads readme.txt anew and prints
// it, for the sample file and for the largest files a user may leave there:
// one line as long as reading goes, as many long lines as the page places, a
// sparse file far beyond the bound. A paint of any of them should stay under
// 20 ms.

#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "pages/ReadmeLineReader.h"
#include "pages/ReadmeLayout.h"
#include "pages/UseFrm.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "support/TestDoubles.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

using namespace qelmora;

namespace {
platform::PictureRef solid(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return platform::Picture::fromImage(image);
}

QByteArray sampleReadme()
{
    QFile file(QStringLiteral(QELMORA_DATA_DIR "/readme.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("使用说明\r\n");
}

QByteArray randomBytes(qsizetype size)
{
    std::mt19937 random(1);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

QByteArray manyLines(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "本课件的使用说明，第 " + QByteArray::number(i) + " 行。\r\n";
    return bytes;
}

// As many lines as the page places, each as long as a line is kept, of the
// given text repeated.
QByteArray fullLines(const QString& unit)
{
    QString line;
    while (line.size() < 1024)
        line += unit;
    QByteArray bytes;
    for (int i = 0; i < 129; ++i)
        bytes += line.left(1024).toUtf8() + "\r\n";
    return bytes;
}

// The same of code points drawn at random from the first three planes: a
// different script, often one without a font, at nearly every character.
QByteArray randomCodePointLines()
{
    std::mt19937 random(2);
    QByteArray bytes;
    for (int i = 0; i < 129; ++i) {
        QString line;
        while (line.size() < 1024) {
            const auto c = static_cast<char32_t>(0x20 + random() % 0x2FFE0);
            if ((c >= 0xD800 && c < 0xE000) || c == 0xFEFF)
                continue;
            line += QString::fromUcs4(&c, 1);
        }
        bytes += line.left(1024).toUtf8() + "\r\n";
    }
    return bytes;
}

// 说 and the line end in UTF-16 LE, and its byte-order mark.
const QByteArray kUtf16Mark("\xFF\xFE");
const QByteArray kUtf16Shuo("\xF4\x8B");
const QByteArray kUtf16LineEnd("\r\0\n\0", 4);

// The unit repeated up to the byte bound: one line that reading does not see the end of.
QByteArray oneLongLine(const QByteArray& unit)
{
    return unit.repeated(pages::kMaxReadmeBytes / unit.size());
}

// As many lines as the page places, of the unit repeated, all of them
// together just within the byte bound.
QByteArray longLines(const QByteArray& unit, const QByteArray& lineEnd)
{
    const qsizetype lineBytes = pages::kMaxReadmeBytes / pages::kReadmePlaceableLines - lineEnd.size();
    return (unit.repeated(lineBytes / unit.size()) + lineEnd).repeated(pages::kReadmePlaceableLines);
}

// Puts readme.txt into a temporary program directory for one benchmark,
// made sparse up to `size` bytes when that is more than its bytes; the
// page's context reads it there.
class ReadmeInPlace {
public:
    explicit ReadmeInPlace(const QByteArray& readme, qint64 size = 0)
    {
        QFile file(test_.dir.filePath(common::kReadmeFile));
        written_ = file.open(QIODevice::WriteOnly) && file.write(readme) == readme.size()
                   && (size <= readme.size() || file.resize(size));
    }
    bool written() const { return written_; }
    platform::PageContext context() { return test_.context(); }

private:
    testing::TestContext test_;
    bool written_ = false;
};

const common::SharedPictures& sharedPictures()
{
    static const common::SharedPictures shared({solid(75, 59), solid(75, 59)}, {solid(65, 56), solid(65, 56)},
                                               solid(32, 32));
    return shared;
}

// One paint: the file read anew and its lines drawn onto the page's inside.
void paintInstructionsPage(benchmark::State& state, const QByteArray& readme, qint64 size = 0)
{
    ReadmeInPlace file(readme, size);
    if (!file.written()) {
        state.SkipWithError("cannot write readme.txt");
        return;
    }
    pages::UseFrm page(file.context(), sharedPictures());
    QImage inside(platform::Form::kInsideWidth, platform::Form::kInsideHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        inside.fill(Qt::darkGreen);
        QPainter painter(&inside);
        page.Paint(painter);
        benchmark::DoNotOptimize(inside.constBits());
    }
    const qint64 fileBytes = std::max<qint64>(size, readme.size());
    state.SetBytesProcessed(state.iterations() * std::min(fileBytes, pages::kMaxReadmeBytes));
}

// The reading and decoding part of a paint alone.
void readInstructions(benchmark::State& state, const QByteArray& readme)
{
    ReadmeInPlace file(readme);
    if (!file.written()) {
        state.SkipWithError("cannot write readme.txt");
        return;
    }
    pages::UseFrm page(file.context(), sharedPictures());
    for (auto _ : state)
        benchmark::DoNotOptimize(page.PrintReadme());
}
} // namespace

#define QELMORA_PAINT(name, ...) \
    BENCHMARK_CAPTURE(paintInstructionsPage, name, __VA_ARGS__)->Unit(benchmark::kMillisecond)

QELMORA_PAINT(sample_readme, sampleReadme());
QELMORA_PAINT(random_4MB, randomBytes(4 * 1024 * 1024));
QELMORA_PAINT(one_line_1MB, QByteArray(1024 * 1024, 'x'));
QELMORA_PAINT(one_line_1MB_chinese, QByteArray("说").repeated(1024 * 1024 / 3));
QELMORA_PAINT(lines_10000, manyLines(10000));
QELMORA_PAINT(one_line_16MB, oneLongLine("x"));
QELMORA_PAINT(one_line_16MB_chinese, oneLongLine("说"));
QELMORA_PAINT(one_line_16MB_utf16, kUtf16Mark + oneLongLine(kUtf16Shuo));
QELMORA_PAINT(one_line_16MB_utf16_be, QByteArray("\xFE\xFF") + oneLongLine("\x8B\xF4"));
QELMORA_PAINT(long_lines_129, longLines("x", "\r\n"));
QELMORA_PAINT(long_lines_129_chinese_lf, longLines("说", "\n"));
QELMORA_PAINT(long_lines_129_utf16, kUtf16Mark + longLines(kUtf16Shuo, kUtf16LineEnd));
QELMORA_PAINT(sparse_1GB, QByteArray("使用说明\r\n"), qint64(1024) * 1024 * 1024);
QELMORA_PAINT(full_lines_chinese, fullLines(QStringLiteral("说明")));
QELMORA_PAINT(full_lines_cjk_extension_b, fullLines(QString::fromUcs4(U"\U00020000\U00020001")));
QELMORA_PAINT(full_lines_combining_marks, fullLines(QStringLiteral("a\u0301\u0302\u0303\u0304\u0305")));
QELMORA_PAINT(full_lines_arabic, fullLines(QStringLiteral("\u0645\u0631\u062d\u0628\u0627 ")));
QELMORA_PAINT(full_lines_emoji, fullLines(QString::fromUcs4(U"\U0001F600\U0001F601")));
QELMORA_PAINT(full_lines_ethiopic, fullLines(QStringLiteral("\u1200\u1208\u1210")));
QELMORA_PAINT(full_lines_unassigned, fullLines(QStringLiteral("\u0378\u0379")));
QELMORA_PAINT(full_lines_private_use, fullLines(QStringLiteral("\ue000\ue001")));
QELMORA_PAINT(full_lines_random_code_points, randomCodePointLines());
BENCHMARK_CAPTURE(readInstructions, random_4MB, randomBytes(4 * 1024 * 1024))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readInstructions, one_line_16MB, oneLongLine("x"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readInstructions, long_lines_129_utf16, kUtf16Mark + longLines(kUtf16Shuo, kUtf16LineEnd))
    ->Unit(benchmark::kMillisecond);
