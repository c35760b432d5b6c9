/*
 * Checks how text is measured, broken and drawn on a grid of pixel cells. A FontStyle goes through
 * designFont() to a QFont; from that DesignFontMetrics gives the cell sizes, DesignTextLine the
 * placed pieces of a line, and EmText line widths, heights and wrapping. The cell sizes fixed by
 * the first test come back as sums in the width, span and wrap tables, so a changed cell shows in
 * several tests. The drawing tests paint into a QImage and look for dark pixels. The tests share
 * nothing here but the constant styles.
 */
#include "platform/DesignCharWidth.h"
#include "platform/DesignFontMetrics.h"
#include "platform/DesignTextLine.h"
#include "platform/EmText.h"
#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace qelmora::platform;

namespace {
const FontStyle kRowHead{QStringLiteral("宋体"), 21.75, true};
const FontStyle kChartText{QStringLiteral("宋体"), 26.25, true, true};
const FontStyle kBiography{QStringLiteral("宋体"), 24.0, true};
const FontStyle kPoem{QStringLiteral("宋体"), 18.0, true};
const FontStyle kQuestion{QStringLiteral("黑体"), 15.75};
const FontStyle kAnswer{QStringLiteral("宋体"), 15.0};
const FontStyle kThanks{QStringLiteral("宋体"), 9.0};

// The underline is not named, so two styles that differ only in it read the same in a failure.
std::string describe(const FontStyle& style)
{
    return style.face.toStdString() + " " + std::to_string(style.points) + (style.bold ? " bold" : "")
         + (style.italic ? " italic" : "");
}
} // namespace

// The design font's measures at the sizes the pages use them.
TEST(TextMeasures, DesignFontCells)
{
    // The line height is the points times 4/3 in each row: 36 points make 48. The cells follow no
    // rule that simple and are written out: beside a full cell of 30 the half cell is 16, not 15,
    // and bold 24 points takes a cell of 33 on a line of 32, while bold 18 points takes 24 on 24.
    const struct {
        FontStyle font;
        int full;
        int half;
        int line;
    } cases[] = {
        {kRowHead, 30, 16, 29},   // the summary chart's row heads
        {kChartText, 36, 19, 35}, // its chart texts
        {kBiography, 33, 17, 32}, // the poet's biography
        {kPoem, 24, 12, 24},      // the poem in its 168 columns, seven characters
        {kQuestion, 21, 11, 21},
        {kAnswer, 20, 10, 20},
        {{QStringLiteral("黑体"), 14.25, true}, 19, 10, 19}, // the menu
        {{QStringLiteral("方正魏碑简体"), 36.0, true, false, true}, 49, 25, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.font));
        const DesignFontMetrics metrics(designFont(c.font));
        EXPECT_EQ(metrics.fullWidth(), c.full);
        EXPECT_EQ(metrics.halfWidth(), c.half);
        EXPECT_EQ(metrics.lineHeight(), c.line);
        // EmText must agree with the metrics, since the drawing tests below size their images by
        // its height.
        EXPECT_EQ(EmText::lineHeight(designFont(c.font)), c.line);
    }
}

// Neither the alphabet nor the look of a character settles its width: é and ǚ take a half cell,
// but Ω, Ж and the middle dot a full one. Own marks characters without a cell, and the tab is one
// of them although the space is a half cell.
TEST(TextMeasures, WhichCharactersAreFullWidth)
{
    const struct {
        // Whole code points, because U+20000 does not fit in one 16-bit QChar.
        char32_t character;
        CharWidth width;
    } cases[] = {
        {U'a', CharWidth::Half},      {U'>', CharWidth::Half},     {U' ', CharWidth::Half},
        {U'1', CharWidth::Half},      {U'é', CharWidth::Half},     {U'ǚ', CharWidth::Half}, // pinyin
        {U'汉', CharWidth::Full},     {U'\u3000', CharWidth::Full}, {U'：', CharWidth::Full},
        {U'１', CharWidth::Full},     {U'．', CharWidth::Full},    {U'《', CharWidth::Full},
        {U'\u2014', CharWidth::Full}, {U'“', CharWidth::Full},     {U'”', CharWidth::Full},
        {U'…', CharWidth::Full},      {U'·', CharWidth::Full},     {U'Ω', CharWidth::Full},
        {U'Ж', CharWidth::Full},      {U'─', CharWidth::Full},     {U'①', CharWidth::Full},
        {U'\U00020000', CharWidth::Full},
        {U'ب', CharWidth::Own},       {U'ก', CharWidth::Own},      {U'\U0001F600', CharWidth::Own},
        {U'\t', CharWidth::Own},
    };
    for (const auto& c : cases)
        EXPECT_EQ(designCharWidth(c.character), c.width) << std::hex << static_cast<unsigned>(c.character);
}

// Lines as wide as their characters plus one pixel, and where each part of
// the summary chart's first row falls (the label begins at pixel 64).
TEST(TextMeasures, LineWidthsAndSpans)
{
    // The row head's nine full cells of 30 and thirteen half cells of 16 make 270 + 208 = 478, and
    // the extra pixel 479. The empty line has that pixel too, so its width is 1 and not 0.
    const struct {
        const char* text;
        FontStyle font;
        int width;
    } widths[] = {
        {"忆事：　　—>   —>   —>   —>", kRowHead, 479},
        {"抒情：", kRowHead, 91},
        {"热爱美好事物", kChartText, 217},
        {"常记溪亭日暮，", kPoem, 169},
        {"女词人。早期生活优裕，多写其悠", kBiography, 496},
        {"Version 1.10", {QStringLiteral("宋体"), 10.5}, 12 * 7 + 1},
        {"", kRowHead, 1},
    };
    for (const auto& c : widths) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EmText::lineWidth(QString::fromUtf8(c.text), designFont(c.font)), c.width);
    }

    const DesignTextLine row(QStringLiteral("忆事：　　—>   —>   —>   —>"), designFont(kRowHead));
    // Gives the first pixel of a run of pieces and the one past its last, so neighbouring spans
    // share a number. Characters serve as piece indexes, which holds only while each character is
    // a piece of its own. Arrow 2 starts at piece 10: five full cells (150), an arrow (46) and
    // three spaces (48) make 244, and with the 64 in front 308.
    auto span = [&](qsizetype first, qsizetype count) {
        const DesignTextLine::Piece& from = row.pieces().at(static_cast<std::size_t>(first));
        const DesignTextLine::Piece& to = row.pieces().at(static_cast<std::size_t>(first + count - 1));
        return std::pair<int, int>(64 + static_cast<int>(from.left), 64 + static_cast<int>(to.left + to.width));
    };
    const struct {
        const char* part;
        qsizetype first;
        qsizetype count;
        std::pair<int, int> pixels;
    } spans[] = {
        {"忆事：", 0, 3, {64, 154}},     {"the two U+3000", 3, 2, {154, 214}},
        {"arrow 1", 5, 2, {214, 260}},   {"arrow 2", 10, 2, {308, 354}},
        {"arrow 3", 15, 2, {402, 448}},  {"arrow 4", 20, 2, {496, 542}},
    };
    // Has to come before the spans: with fewer than 22 pieces for the 22 characters the indexes
    // would name other characters, or at() would throw.
    ASSERT_EQ(row.pieces().size(), 22u);
    for (const auto& c : spans)
        EXPECT_EQ(span(c.first, c.count), c.pixels) << c.part;
}

// Lines broken within a width as the design breaks them.
TEST(TextMeasures, WrappedLines)
{
    // A line takes characters as long as their cells fit. The biography's cells are 33 wide, so
    // 504 holds fifteen (495) but not sixteen (528); its first line mixes eleven full cells with
    // eight half cells of 17, 363 + 136 = 499. A question's cells of 21 put 22 on a line of 467
    // (462).
    const struct {
        const char* what;
        const char* text;
        FontStyle font;
        int width;
        // Put together, the lines give back the text: a break drops nothing, and spaces stay with
        // the line they end.
        QStringList lines;
    } cases[] = {
        {"a vertical text, one character a line", "不知归路", kChartText, 49, {"不", "知", "归", "路"}},
        {"the narrow vertical text", "争渡", kChartText, 41, {"争", "渡"}},
        {"six characters a line, each phrase beginning one",
         "热爱生活　　热爱自然　　热爱美好事物", kChartText, 217,
         {"热爱生活　　", "热爱自然　　", "热爱美好事物"}},
        {"the biography, fifteen Chinese characters a line",
         "号Tamsolde，宋历城人，南宋著名女词人。早期生活优裕，多写其悠闲生活。金兵入据中原后，"
         "流离巅沛，境遇孤苦，多悲叹身世，情调伤感。有《漱玉词》集。",
         kBiography, 504,
         {"号Tamsolde，宋历城人，南宋著名", "女词人。早期生活优裕，多写其悠", "闲生活。金兵入据中原后，流离巅",
          "沛，境遇孤苦，多悲叹身世，情调", "伤感。有《漱玉词》集。"}},
        {"question 1 takes two lines", "１．哪个词说明是在回忆往事？哪个字说明这件往事难忘？", kQuestion, 467,
         {"１．哪个词说明是在回忆往事？哪个字说明这件往", "事难忘？"}},
        {"question 2 one", "２．哪两个词反映了时间的推移？说明了什么？", kQuestion, 467,
         {"２．哪两个词反映了时间的推移？说明了什么？"}},
        {"answer 1 two, its quotation marks full-width",
         "　“常记”一词说明是在回忆往事。一个“常”字，表明这件往事难以忘怀。", kAnswer, 467,
         {"　“常记”一词说明是在回忆往事。一个“常”字，", "表明这件往事难以忘怀。"}},
        {"answer 2 two", "　从“日暮”到“晚”，可见时间的推移。说明了词人流连忘返。", kAnswer, 467,
         {"　从“日暮”到“晚”，可见时间的推移。说明了词", "人流连忘返。"}},
        {"the thank-you line, two lines of eight", "衷心感谢您的使用诚恳接受您的批评", kThanks, 97,
         {"衷心感谢您的使用", "诚恳接受您的批评"}},
        {"a Latin word moves to the next line whole", "ab cdef", kAnswer, 45, {"ab ", "cdef"}},
        {"spaces hang at the end of a line", "ab    cd", kAnswer, 30, {"ab    ", "cd"}},
        {"a word wider than a line breaks where it must", "abcdefgh", kAnswer, 41, {"abcd", "efgh"}},
        {"every line keeps a character", "汉字", kAnswer, 5, {"汉", "字"}},
        {"no width breaks nothing", "汉字", kAnswer, 0, {"汉字"}},
    };
    // In some of the later cases the width gives way. 30 pixels hold "ab" and one space, yet all
    // four spaces stay on that line; 5 pixels are less than a cell of 20, yet each line takes one
    // character, or wrapping would never reach the end; and 0 means no limit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = EmText::wrap(QString::fromUtf8(c.text), designFont(c.font), c.width);
        // No text holds the bar, so joining with it compares the number of lines and the place of
        // each break at once, and a failure shows both in full.
        EXPECT_EQ(lines.join(u'|').toStdString(), c.lines.join(u'|').toStdString());
    }
}

// Each character is drawn in its own cell, whatever the drawing face's own
// widths: its ink neither crosses into the next cell nor leaves a gap that
// would show the face's narrower letters bunched at the line's start.
TEST(TextMeasures, EveryGlyphSitsInItsCell)
{
    const struct {
        const char* text;
        FontStyle font;
    } cases[] = {
        {"忆事：　　—>   —>", kRowHead},
        {"号Tamsolde，宋历城人", kBiography},
        {"Feyrith简介", {QStringLiteral("方正魏碑简体"), 36.0, true}},
        {"Qelmora 课件使用说明", {QStringLiteral("黑体"), 25.0, true}},
        {"green.bmp、butclick.wav", {QStringLiteral("宋体"), 11.0}},
        {"“常记”一词", kAnswer},
        {"１．哪个词", kQuestion},
    };
    constexpr int kMargin = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QFont font = designFont(c.font);
        const DesignTextLine line(text, font);
        for (const DesignTextLine::Piece& piece : line.pieces()) {
            if (text[piece.start] == u' ' || text[piece.start] == u'\u3000')
                continue;
            // The line with every other character blanked, in its own cell.
            QString alone = text;
            // A blank of the same width takes the place of each other piece, so the one left over
            // keeps its position. One blank replaces the whole piece, so the later start positions
            // stay right only because each piece in these texts is a single QChar.
            for (const DesignTextLine::Piece& other : line.pieces())
                if (other.start != piece.start)
                    alone.replace(other.start, other.length, other.kind == CharWidth::Full ? u'\u3000' : u' ');
            // The margins catch ink that strays out of the first or last cell; without them it
            // would fall outside the image and go unseen.
            QImage image(line.width() + 2 * kMargin, EmText::lineHeight(font), QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                DesignTextLine(alone, font).draw(painter, QPointF(kMargin, 0), Qt::black);
            }
            // The two start values cross, so the first dark pixel sets both. Without any ink, last
            // stays at -1 and the assertion below stops the test before the cell is judged. Pixels
            // of gray 160 and above, such as faint smoothed edges, do not count as ink.
            int first = image.width(), last = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 160) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            SCOPED_TRACE(text.mid(piece.start, piece.length).toStdString());
            ASSERT_GE(last, 0) << "drawn";
            const int cellLeft = kMargin + static_cast<int>(piece.left);
            const int cellRight = cellLeft + static_cast<int>(piece.width); // one past
            // The second character of the row head has its cell from 40 up to 70. The left bound
            // is exact, while the right one admits the single column after the cell.
            EXPECT_GE(first, cellLeft);
            EXPECT_LE(last, cellRight);
        }
    }
}

// Characters the design faces do not hold keep the drawing face's own width,
// and a run of them is shaped whole; a line ending in one measures it too.
TEST(TextMeasures, OtherScriptsTakeTheirOwnWidth)
{
    const QFont font = designFont(kAnswer);
    const QString arabic = QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0645\u0631\u062d\u0628\u0627");
    const qreal arabicWidth = QFontMetricsF(font).horizontalAdvance(arabic);
    const DesignTextLine trailing(QStringLiteral("ab ") + arabic, font);
    // The run is eleven characters with its inner space, which stays in the run although the space
    // after "ab" is a cell of its own.
    ASSERT_EQ(trailing.pieces().size(), 4u) << "three cells and one run";
    EXPECT_EQ(trailing.pieces()[3].kind, CharWidth::Own);
    // Cells are whole pixels but the face's own advance may be a fraction, hence the tolerance.
    EXPECT_NEAR(trailing.advance(), 3 * 10 + arabicWidth, 0.01);

    const DesignTextLine inside(arabic + QStringLiteral("汉"), font);
    ASSERT_EQ(inside.pieces().size(), 2u);
    EXPECT_NEAR(inside.pieces()[1].left, arabicWidth, 0.01) << "the cell after the run begins where it ends";
    EXPECT_NEAR(inside.advance(), arabicWidth + 20, 0.01);

    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        trailing.draw(painter, QPointF(0, 0), Qt::black);
    }
    bool inkInTheRun = false;
    // The search starts at 30, after the three cells of 10, so that the ink of "ab" cannot pass
    // for the run's.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 30; x < 30 + static_cast<int>(arabicWidth); ++x)
            inkInTheRun = inkInTheRun || qGray(image.pixel(x, y)) < 160;
    EXPECT_TRUE(inkInTheRun);
}

// An underlined line is underlined across its whole width, cells and gaps alike.
TEST(TextMeasures, TheUnderlineRunsUnderTheWholeLine)
{
    const QFont font = designFont({QStringLiteral("方正魏碑简体"), 36.0, true, false, true});
    const DesignTextLine line(QStringLiteral("Feyrith简介"), font);
    // Ten pixels stay free on either side, so an underline that runs too far is counted as too
    // long and not cut off by the image.
    QImage image(line.width() + 20, EmText::lineHeight(font), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        line.draw(painter, QPointF(10, 0), Qt::black);
    }
    // The row below the letters that is inked across the most columns.
    int best = 0;
    // The fullest row is taken for the underline, since letters leave gaps between their strokes.
    // Seven half cells of 25 and two full ones of 49 make 273, so it must have 272 to 274 dark
    // pixels.
    for (int y = 0; y < image.height(); ++y) {
        int inked = 0;
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        best = std::max(best, inked);
    }
    EXPECT_GE(best, static_cast<int>(line.advance()) - 1);
    EXPECT_LE(best, static_cast<int>(line.advance()) + 1);
}
