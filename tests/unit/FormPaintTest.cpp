/*
 * Checks that a form paints its picture or its back buffer correctly around opaque child controls,
 * and that doing so starts no extra threads. The tests draw a known pattern, show the page,
 * compare the process's thread count before and after, then grab the page and sample pixels. A
 * last test covers a picture smaller than the page, where the back colour must fill the rest.
 */
#include "platform/Form.h"
#include "platform/Label.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace qelmora::platform;

namespace {
int threadsOfThisProcess()
{
    // On Linux this directory holds one subdirectory for each thread of the process, so counting
    // them counts the threads.
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 251));
    return image;
}

// Opaque controls on the inside, as on every page: the inside is painted
// under a clip of many rectangles.
void addOpaqueLabels(Form& page)
{
    // The labels run diagonally from (30, 40) to (380, 290), which cuts the area left to paint
    // into many rectangles.
    for (int i = 0; i < 6; ++i) {
        auto* label = new Label(page.surface());
        label->setGeometry(30 + 70 * i, 40 + 50 * i, 60, 20);
        label->setBackStyle(BackStyle::Opaque);
        label->setBackColor(ColorValue::rgb(0, 0, 255));
    }
}

void expectPictureAroundTheLabels(Form& page, const QImage& picture)
{
    // The grab includes the form's border, so each inside position is shifted by kBorder. The
    // sampled points lie outside the six labels, while (35, 45) is inside the first.
    const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : {QPoint(0, 0), QPoint(658, 505), QPoint(25, 300), QPoint(600, 30), QPoint(330, 225)})
        EXPECT_EQ(shown.pixel(at + QPoint(Form::kBorder, Form::kBorder)), picture.pixel(at)) << at.x() << "," << at.y();
    EXPECT_EQ(shown.pixel(QPoint(35, 45) + QPoint(Form::kBorder, Form::kBorder)), qRgb(0, 0, 255)) << "a label";
}
} // namespace

// Drawn under that clip in one piece, the picture went span by span through
// a pool of helper threads Qt had to start first, at the page's first paint
// and at every frame of the animation.
TEST(FormPaint, APictureUnderOpaqueControlsIsCopiedWithoutHelperThreads)
{
    const QImage picture = pattern(Form::kInsideWidth, Form::kInsideHeight);
    Form page;
    page.setPicture(Picture::fromImage(picture));
    addOpaqueLabels(page);
    // Counted after the set-up and just before showing, so that a difference can only arise while
    // the page is shown and painted.
    const int threadsBefore = threadsOfThisProcess();
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
    expectPictureAroundTheLabels(page, picture);
}

TEST(FormPaint, TheBackBufferUnderOpaqueControlsIsCopiedWithoutHelperThreads)
{
    const QImage picture = pattern(Form::kInsideWidth, Form::kInsideHeight);
    Form page;
    page.setPersistentBackBuffer(true);
    {
        // The inner scope ends the painter before the page reads the buffer it was drawing on.
        QPainter painter(&page.backBuffer());
        painter.drawImage(0, 0, picture);
    }
    addOpaqueLabels(page);
    const int threadsBefore = threadsOfThisProcess();
    page.show();
    QCoreApplication::processEvents();
    // Shows the buffer once more after the first paint, so the thread count covers both ways it
    // reaches the screen.
    page.showBackBuffer();
    QCoreApplication::processEvents();
    EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
    expectPictureAroundTheLabels(page, picture);
}

TEST(FormPaint, ASmallPictureShowsOnTheBackColour)
{
    Form page;
    page.setBackColor(QColor(0, 128, 0));
    page.setPicture(Picture::fromImage(pattern(100, 80)));
    const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The 1 added to each coordinate is the border. The two points below lie to the right of the
    // 100 columns and below the 80 rows of the picture.
    EXPECT_EQ(shown.pixel(1 + 50, 1 + 40), pattern(100, 80).pixel(50, 40));
    EXPECT_EQ(shown.pixel(1 + 200, 1 + 40), qRgb(0, 128, 0));
    EXPECT_EQ(shown.pixel(1 + 50, 1 + 300), qRgb(0, 128, 0));
}
