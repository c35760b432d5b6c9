// readme.txt as it may be found beside the program: huge, binary, badly
// encoded, unreadable, or no file at all. The instructions page opens,
// prints what it can within a bounded amount of reading and drawing, answers
// its return image, and holds no file open after a paint.

#include "InstructionsPageSupport.h"
#include "LessonTestSupport.h"
#include "app/StartFrm.h"
#include "common/DataFileNames.h"
#include "pages/ReadmeFile.h"
#include "pages/ReadmeLayout.h"
#include "pages/ReadmeLineReader.h"
#include "pages/UseFrm.h"
#include "platform/Form.h"
#include "soak/ProcessProbe.h"
#include "support/RecordingMenuActions.h"
#include "support/TestDoubles.h"

#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <functional>
#include <limits>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace qelmora;
using qelmora::testing::holdsOpen;
using qelmora::testing::openFileCount;
using qelmora::testing::RecordingMenuActions;
using qelmora::testing::RecordingMessages;
using qelmora::testing::RecordingSoundPlayer;
using qelmora::testing::TemporaryProgramDirectory;

namespace {
QByteArray randomBytes(qsizetype size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

QByteArray repeatedLines(int count, const QByteArray& line)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += line + QByteArray::number(i) + "\r\n";
    return bytes;
}

// The page opened on whatever readme.txt is, painted, and its prints. Checks
// what must hold for any file: bounded prints, the file closed again, and a
// page that still closes through its return image.
std::vector<pages::ReadmePrint> openPaintAndClose(const TemporaryProgramDirectory& dir, const std::string& what)
{
    qelmora::testing::InstructionsPageOn instructions(dir);
    pages::UseFrm& page = instructions.page;
    const int filesBefore = openFileCount();
    page.load();
    page.form().show();
    EXPECT_FALSE(page.form().grab().isNull()) << what; // a paint, which reads the file
    const std::vector<pages::ReadmePrint> prints = page.PrintReadme();
    EXPECT_FALSE(holdsOpen(dir.filePath(common::kReadmeFile))) << what;

    EXPECT_LE(prints.size(), static_cast<size_t>(pages::kReadmePlaceableLines)) << what;
    for (const pages::ReadmePrint& print : prints) {
        EXPECT_LE(print.text.size(), pages::kMaxReadmeLineChars) << what;
        EXPECT_FALSE(print.text.contains(QLatin1Char('\r'))) << what;
        EXPECT_FALSE(print.text.contains(QLatin1Char('\n'))) << what;
        const QString& text = print.text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else
                EXPECT_FALSE(text[i].isSurrogate()) << what << ": an unpaired surrogate at " << i;
        }
    }
    page.Imgexit_Click();
    EXPECT_FALSE(page.isLoaded()) << what;
    qelmora::testing::processDeferredDeletes();
    EXPECT_EQ(openFileCount(), filesBefore) << what;
    return prints;
}
} // namespace

TEST(BadReadme, AnyContentOpensThePageAndPrintsWithinBounds)
{
    struct Case {
        const char* what;
        std::function<void(const TemporaryProgramDirectory&)> prepare;
        int expectedPrints; // -1: any number within the bounds
        QString heading;    // checked when not null
    };
    const QString replacement(QChar::ReplacementCharacter);
    const Case cases[] = {
        {"4 MB of random bytes", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, randomBytes(4 * 1024 * 1024, 1)); }, -1, {}},
        {"one line of 1 MB", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, QByteArray(1024 * 1024, 'x')); }, 1,
         QString(pages::kMaxReadmeLineChars, QLatin1Char('x'))},
        {"one line of 1 MB of Chinese in UTF-8", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, QByteArray("说").repeated(1024 * 1024 / 3)); }, 1,
         QString(pages::kMaxReadmeLineChars, QChar(0x8BF4))},
        {"10,000 lines", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, repeatedLines(10000, "说明 ")); }, pages::kReadmePlaceableLines,
         QStringLiteral("说明 0")},
        {"10,000 line ends and nothing else", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, QByteArray("\r\n").repeated(10000)); }, pages::kReadmePlaceableLines,
         QString()},
        {"100,000 line feeds", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, QByteArray(100000, '\n')); }, pages::kReadmePlaceableLines, QString()},
        {"a UTF-16 mark and 4 MB of random bytes", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, "\xFF\xFE" + randomBytes(4 * 1024 * 1024, 2)); }, -1, {}},
        {"UTF-16 of unpaired surrogates", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, "\xFE\xFF" + QByteArray("\xDC\x00", 2).repeated(2000)); }, 1,
         QString(pages::kMaxReadmeLineChars, QChar::ReplacementCharacter)},
        {"a UTF-16 mark and the one byte of a carriage return", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, "\xFF\xFE\x0D"); }, 1, replacement},
        {"invalid UTF-8", [](const TemporaryProgramDirectory& d) {
             // Overlong, a surrogate, past U+10FFFF, a lone continuation byte.
             d.write(common::kReadmeFile, "\xC0\xAF\r\n\xED\xA0\x80\r\n\xF5\x80\x80\x80\r\n\x80"); }, 4, {}},
        {"invalid GB18030", [](const TemporaryProgramDirectory& d) {
             // A lead byte at a line end, a four-byte character cut, bytes no character starts with.
             d.write(common::kReadmeFile, "\xCA\xB9\x81\r\n\x81\x30\r\n\xFF\xFF\x80"); }, 3,
         QStringLiteral("使") + replacement},
        {"NUL bytes", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, QByteArray("\0\0\0\r\n\0x", 7)); }, 2, QString(3, QChar(0))},
        {"a sparse 3 GB file of NUL bytes", [](const TemporaryProgramDirectory& d) {
             d.write(common::kReadmeFile, "说明\r\n");
             QFile::resize(d.filePath(common::kReadmeFile), 3LL * 1024 * 1024 * 1024); }, 2,
         QStringLiteral("说明")},
    };
    for (const Case& c : cases) {
        TemporaryProgramDirectory dir;
        c.prepare(dir);
        // Reading stops at a fixed limit, however large the file is.
        const pages::ReadmeFileText read =
            pages::readReadme(dir.filePath(common::kReadmeFile), pages::kReadmePlaceableLines);
        EXPECT_LE(read.bytesRead, pages::kMaxReadmeBytes) << c.what;

        const std::vector<pages::ReadmePrint> prints = openPaintAndClose(dir, c.what);
        if (c.expectedPrints >= 0) {
            EXPECT_EQ(static_cast<int>(prints.size()), c.expectedPrints) << c.what;
        } else {
            EXPECT_GE(prints.size(), 1u) << c.what;
        }
        if (!c.heading.isNull() && !prints.empty()) {
            EXPECT_EQ(prints.front().text, c.heading) << c.what;
        }
    }
}

TEST(BadReadme, NoFileToReadPrintsNothingAndNeitherBlocksNorFails)
{
    struct Case { const char* what; std::function<void(const TemporaryProgramDirectory&)> prepare; };
    const Case cases[] = {
        // A pipe would block the paint until someone wrote to it.
        {"a named pipe", [](const TemporaryProgramDirectory& d) {
             ASSERT_EQ(mkfifo(QFile::encodeName(d.filePath(common::kReadmeFile)).constData(), 0600), 0); }},
        // An endless device would never reach its end.
        {"a link to /dev/zero", [](const TemporaryProgramDirectory& d) {
             QFile::link(QStringLiteral("/dev/zero"), d.filePath(common::kReadmeFile)); }},
        // A regular file that opens but cannot be read, even by root.
        {"a file whose reading fails", [](const TemporaryProgramDirectory& d) {
             QFile::link(QStringLiteral("/proc/self/mem"), d.filePath(common::kReadmeFile)); }},
        {"a link to itself", [](const TemporaryProgramDirectory& d) {
             QFile::link(d.filePath(common::kReadmeFile), d.filePath(common::kReadmeFile)); }},
        {"a directory", [](const TemporaryProgramDirectory& d) { d.makeDirectory(common::kReadmeFile); }},
        {"empty", [](const TemporaryProgramDirectory& d) { d.write(common::kReadmeFile, {}); }},
    };
    for (const Case& c : cases) {
        TemporaryProgramDirectory dir;
        c.prepare(dir);
        const std::vector<pages::ReadmePrint> prints = openPaintAndClose(dir, c.what);
        EXPECT_TRUE(prints.empty()) << c.what;
    }
}

TEST(BadReadme, AFileThatGoesWhileThePageIsShown)
{
    TemporaryProgramDirectory dir;
    dir.write(common::kReadmeFile, {});
    RecordingMessages messages;
    RecordingSoundPlayer sound;
    const platform::PageContext context = qelmora::testing::pageContext(sound, messages, dir);
    RecordingMenuActions menu;
    app::StartFrm start(context, menu);
    start.Lblmeun_Click(4);
    ASSERT_EQ(menu.shown.size(), 1u) << "an empty readme.txt is there: the page opens";
    EXPECT_TRUE(messages.messages.empty());

    const common::SharedPictures shared = qelmora::testing::fixtureSharedPictures();
    pages::UseFrm page(context, shared);
    page.load();
    page.form().show();
    const QImage empty = page.form().surface()->grab().toImage();
    ASSERT_TRUE(QFile::remove(dir.filePath(common::kReadmeFile)));
    EXPECT_EQ(page.form().surface()->grab().toImage(), empty) << "a file gone at a paint prints nothing";
    dir.makeDirectory(common::kReadmeFile);
    EXPECT_EQ(page.form().surface()->grab().toImage(), empty) << "nor does a directory in its place";
    QDir(dir.path()).rmdir(common::kReadmeFile);
    dir.write(common::kReadmeFile, "说明");
    EXPECT_NE(page.form().surface()->grab().toImage(), empty) << "a file that is back prints again";
    page.Imgexit_Click();
    EXPECT_FALSE(page.isLoaded());
}

TEST(BadReadme, AFileWithoutReadPermission)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, whom permission bits do not stop; "
                        "BadReadme.NoFileToReadPrintsNothingAndNeitherBlocksNorFails covers a file that cannot be read";
    TemporaryProgramDirectory dir;
    dir.write(common::kReadmeFile, "说明\r\n甲");
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(common::kReadmeFile), QFile::WriteOwner));
    const std::vector<pages::ReadmePrint> prints = openPaintAndClose(dir, "no read permission");
    EXPECT_TRUE(prints.empty());
}

namespace {
// Counts the text that a painter lays out and hands on for drawing.
class TextCountingEngine final : public QPaintEngine {
public:
    TextCountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { characters += item.text().size(); }
    Type type() const override { return QPaintEngine::User; }
    qsizetype characters = 0;
};

class TextCountingDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextCountingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return platform::Form::kInsideWidth;
        case PdmHeight: return platform::Form::kInsideHeight;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

QByteArray fullPage(qsizetype lineChars, int lines)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += QByteArray(lineChars, static_cast<char>('a' + i % 26)) + "\r\n";
    return bytes;
}
} // namespace

// Regression: a paint laid out all 129 lines of up to 1024 characters, though
// no line below the 27th body line and no character past the page's right
// edge can show; for a long file in scripts without a font of their own one
// paint took several times the 50 ms the page may take.
TEST(BadReadme, APaintDrawsOnlyWhatCanShow)
{
    TemporaryProgramDirectory dir;
    qelmora::testing::InstructionsPageOn instructions(dir);
    pages::UseFrm& page = instructions.page;
    dir.write(common::kReadmeFile, fullPage(pages::kMaxReadmeLineChars, pages::kReadmePlaceableLines));
    ASSERT_EQ(page.PrintReadme().size(), static_cast<size_t>(pages::kReadmePlaceableLines));

    TextCountingDevice device;
    {
        QPainter painter(&device);
        page.Paint(painter);
    }
    // The heading and 27 body lines, each at most one character per pixel of
    // the page's width, and each with its characters up to the right edge.
    constexpr qsizetype kShownLines = 28;
    EXPECT_LE(device.engine.characters, kShownLines * platform::Form::kInsideWidth);
    EXPECT_GE(device.engine.characters, kShownLines * 25) << "the lines that show are drawn";

    // What shows is what the whole text shows.
    page.load();
    const QImage drawn = page.form().surface()->grab().toImage();
    dir.write(common::kReadmeFile, fullPage(200, 28)); // lines that run past the right edge
    EXPECT_EQ(page.form().surface()->grab().toImage(), drawn);
}
