// The generator's own rasterizer: area coverage, fill rules, hard edges,
// pen outlines, blending and the pixel shapes of the hard-edged pictures.

#include "canvas.h"
#include "coverage.h"
#include "painter.h"
#include "path.h"
#include "pixelshape.h"
#include "stroke.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace picgen;

namespace {

Path rect(double x0, double y0, double x1, double y1)
{
    Path p;
    p.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return p;
}

double sum(const Coverage &c)
{
    double s = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            s += c.at(x, y);
    return s;
}

} // namespace

TEST(Coverage, CoversEachPixelByTheShareOfItsArea)
{
    // Exact across; down, sixteen sample lines a pixel, so quarters are exact.
    const Coverage c = Coverage::of(rect(1.25, 2.5, 3.75, 5.0), 6, 7);
    struct Case {
        int x, y;
        double cover;
    } const cases[] = {
        {0, 3, 0.0}, {1, 3, 0.75}, {2, 3, 1.0}, {3, 3, 0.75}, {4, 3, 0.0},
        {2, 1, 0.0}, {2, 2, 0.5},  {1, 2, 0.375}, {2, 4, 1.0}, {2, 5, 0.0},
    };
    for (const Case &k : cases)
        EXPECT_DOUBLE_EQ(c.at(k.x, k.y), k.cover) << k.x << ", " << k.y;
    EXPECT_DOUBLE_EQ(sum(c), 2.5 * 2.5);
}

TEST(Coverage, ClipsShapesThatReachBeyondThePicture)
{
    const Coverage c = Coverage::of(rect(-3.5, -2.0, 2.5, 1.0), 4, 4);
    EXPECT_DOUBLE_EQ(c.at(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(c.at(2, 0), 0.5);
    EXPECT_DOUBLE_EQ(c.at(0, 1), 0.0);
    EXPECT_DOUBLE_EQ(sum(c), 2.5);
}

TEST(Coverage, WindingFillsOverlapsAndOddEvenLeavesThemOpen)
{
    Path p = rect(0, 0, 4, 4);
    p.addPath(rect(2, 2, 6, 6));  // same direction, overlapping in (2..4, 2..4)
    const struct {
        FillRule rule;
        double overlap;
        double total;
    } cases[] = {{FillRule::Winding, 1.0, 28.0}, {FillRule::OddEven, 0.0, 24.0}};
    for (const auto &k : cases) {
        p.setFillRule(k.rule);
        const Coverage c = Coverage::of(p, 8, 8);
        EXPECT_DOUBLE_EQ(c.at(3, 3), k.overlap);
        EXPECT_DOUBLE_EQ(c.at(1, 1), 1.0);
        EXPECT_DOUBLE_EQ(sum(c), k.total);
    }
}

TEST(Coverage, HardEdgesTakeThePixelsWhoseCentresLieInside)
{
    const Coverage c = Coverage::of(rect(0.4, 0.6, 2.5, 2.4), 4, 4, Edges::Hard);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // centres at 0.5, 1.5, 2.5: x 0 and 1 (2.5 is the right edge, out), y 1 only
            const bool in = x <= 1 && y == 1;
            EXPECT_EQ(c.at(x, y), in ? 1.0 : 0.0) << x << ", " << y;
        }
}

TEST(Stroke, CapsEndTheLineAsThePenSays)
{
    Path line(QPointF(2, 3));
    line.lineTo(QPointF(6, 3));
    const struct {
        Cap cap;
        double left, right;  // the covered span on row 2
    } cases[] = {{Cap::Flat, 2, 6}, {Cap::Square, 1, 7}};
    for (const auto &k : cases) {
        Path outline = strokeOutline(line, 2.0, k.cap);
        const Coverage c = Coverage::of(outline, 9, 6);
        for (int x = 0; x < 9; ++x) {
            const double expected = x >= k.left && x < k.right ? 1.0 : 0.0;
            EXPECT_DOUBLE_EQ(c.at(x, 2), expected) << x;
            EXPECT_DOUBLE_EQ(c.at(x, 3), expected) << x;
            EXPECT_DOUBLE_EQ(c.at(x, 1), 0.0) << x;
            EXPECT_DOUBLE_EQ(c.at(x, 4), 0.0) << x;
        }
    }
    // A round cap is a half disc: nearly the area of a whole disc over both ends.
    const double round = sum(Coverage::of(strokeOutline(line, 2.0, Cap::Round), 9, 6));
    EXPECT_NEAR(round, 4 * 2 + 3.14159, 0.05);
}

TEST(Stroke, PiecesOfACornerCountOnce)
{
    // An L whose two arms and corner overlap: the union, never more than full.
    Path corner(QPointF(1, 1));
    corner.lineTo(QPointF(6, 1));
    corner.lineTo(QPointF(6, 6));
    const Coverage c = Coverage::of(strokeOutline(corner, 2.0, Cap::Flat), 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_LE(c.at(x, y), 1.0) << x << ", " << y;
    EXPECT_DOUBLE_EQ(c.at(5, 0), 1.0);  // both arms overlap here
    EXPECT_DOUBLE_EQ(c.at(6, 0), 0.5);  // the bevel: half of the outer corner pixel
    EXPECT_DOUBLE_EQ(c.at(6, 6), 0.0);  // the flat end
    EXPECT_NEAR(sum(c), 5 * 2 + 5 * 2 - 1 * 1 + 0.5, 1e-9);
}

TEST(Painter, BlendsByCoverageAndRoundsOnce)
{
    Canvas canvas(2, 1, qRgb(0, 128, 0));
    Painter p(canvas);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawRect(QRectF(0, 0, 1.5, 1));  // pixel 0 whole, pixel 1 half
    const QImage img = canvas.toImage();
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(1, 0), qRgb(128, 64, 0));
}

TEST(Painter, GradientsFollowTheTransform)
{
    // A gradient given in turned coordinates runs along the turned axis.
    Canvas canvas(4, 4, qRgb(0, 0, 0));
    Painter p(canvas);
    p.translate(0, 4);
    p.rotate(-90);  // local x now runs up the picture
    LinearGradient g(0, 0, 4, 0);
    g.setColorAt(0, QColor(0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, 4, 4));
    const QImage img = canvas.toImage();
    for (int y = 0; y < 4; ++y) {
        const int blue = Canvas::toByte((4 - (y + 0.5)) / 4);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(img.pixel(x, y), qRgb(0, 0, blue)) << x << ", " << y;
    }
}

TEST(RadialGradient, RunsFromTheFocalPointToTheCircle)
{
    RadialGradient g(QPointF(10, 10), 4, QPointF(12, 10));
    g.setColorAt(0, QColor(0, 0, 0));
    g.setColorAt(1, QColor(255, 255, 255));
    EXPECT_DOUBLE_EQ(g.at(QPointF(12, 10)).r, 0.0);
    for (const QPointF &onCircle : {QPointF(14, 10), QPointF(6, 10), QPointF(10, 14), QPointF(10, 6)})
        EXPECT_NEAR(g.at(onCircle).r, 1.0, 1e-12) << onCircle.x() << ", " << onCircle.y();
    // halfway from the focal point to the circle, towards the far side
    EXPECT_NEAR(g.at(QPointF(9, 10)).r, 0.5, 1e-12);
}

TEST(PixelShape, RimAndLowerRim)
{
    const PixelShape block = PixelShape::of(rect(1, 1, 5, 4), 7, 6);  // 4 x 3 pixels
    const PixelShape rim = block.rim();
    const PixelShape lower = block.lowerRim(1);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool in = x >= 1 && x <= 4 && y >= 1 && y <= 3;
            EXPECT_EQ(block.has(x, y), in) << x << ", " << y;
            EXPECT_EQ(rim.has(x, y), in && (x == 1 || x == 4 || y == 1 || y == 3)) << x << ", " << y;
            EXPECT_EQ(lower.has(x, y), in && y == 3) << x << ", " << y;
        }
    EXPECT_TRUE((block - block).isEmpty());
    EXPECT_TRUE(((block - rim) & rim).isEmpty());
}

TEST(PixelShape, LinesTakeOnePixelPerStep)
{
    const PixelShape line = PixelShape::line(QPointF(0.5, 0.5), QPointF(6.5, 3.5), 8, 5);
    for (int x = 0; x < 8; ++x) {
        int inColumn = 0;
        for (int y = 0; y < 5; ++y)
            inColumn += line.has(x, y);
        EXPECT_EQ(inColumn, x <= 6 ? 1 : 0) << x;
    }
    EXPECT_TRUE(line.has(0, 0));
    EXPECT_TRUE(line.has(6, 3));
}
