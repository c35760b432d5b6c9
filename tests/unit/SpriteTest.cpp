#include "platform/Picture.h"
#include "scene/ClassBird.h"
#include "scene/ClassChuan.h"
#include "scene/SceneCanvas.h"
#include "scene/ScenePictures.h"
#include "support/PagePixels.h"

#include <gtest/gtest.h>

using namespace qelmora::scene;
using qelmora::platform::Int16;
using qelmora::platform::kFalse;
using qelmora::platform::kTrue;
using qelmora::platform::Picture;
using qelmora::platform::PictureBox;

namespace {
constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kBlack = 0x000000;

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xffffffu;
}

// A patterned background, so that a pixel left alone can be told from one
// redrawn in any colour.
QRgb background(int x, int y)
{
    return qRgb(x % 256, y % 256, (x + y) % 256) & 0xffffffu;
}

// A figure in the box's middle: the mask black there and white around it,
// the image the colour there and black around it.
void setPair(PictureBox& mask, PictureBox& image, QSize size, QRgb color)
{
    QImage maskPixels(size, QImage::Format_RGB32);
    QImage imagePixels(size, QImage::Format_RGB32);
    maskPixels.fill(kWhite);
    imagePixels.fill(kBlack);
    for (int y = 2; y < size.height() - 2; ++y)
        for (int x = 2; x < size.width() - 2; ++x) {
            maskPixels.setPixel(x, y, kBlack);
            imagePixels.setPixel(x, y, color);
        }
    mask.setPicture(Picture::fromImage(maskPixels));
    image.setPicture(Picture::fromImage(imagePixels));
}

void setSolid(PictureBox& box, QSize size, QRgb color)
{
    QImage pixels(size, QImage::Format_RGB32);
    pixels.fill(color);
    box.setPicture(Picture::fromImage(pixels));
}

ClassBird birdAt(Int16 x, Int16 y)
{
    ClassBird bird;
    bird.setiBirdNewX(x);
    bird.setiBirdNewY(y);
    return bird;
}

ClassChuan boatAt(Int16 x, Int16 y)
{
    ClassChuan chuan;
    chuan.setiChuanNewX(x);
    chuan.setiChuanNewY(y);
    return chuan;
}

class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() { paintBackground(); }

    void paintBackground()
    {
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                page.setPixel(x, y, background(x, y));
    }
    // Each sprite's mask all black and its image all white: the sprite
    // changes the page in its mask's box. The boat's mask is index 1, the
    // bird's index 0.
    void setSolidBird(QSize size)
    {
        setSolid(pictures.Picbird(0), size, kBlack);
        setSolid(pictures.Picbird(1), size, kWhite);
    }
    void setSolidBoat(QSize maskSize, QSize imageSize)
    {
        setSolid(pictures.PicChuan(1), maskSize, kBlack);
        setSolid(pictures.PicChuan(0), imageSize, kWhite);
    }

    // The bounding box of the pixels that differ from the background.
    QRect changed() const { return qelmora::testing::areaChangedFrom(page, background); }

    QImage page{659, 506, QImage::Format_RGB32};
    ScenePictures pictures;
    SceneCanvas canvas{page, pictures};
};
} // namespace

TEST_F(SpriteTest, MaskedCopyKeepsThePageAroundTheFigure)
{
    // The boat's mask is index 1, the bird's index 0.
    setPair(pictures.PicChuan(1), pictures.PicChuan(0), {110, 56}, 0x3080c0);
    setPair(pictures.Picbird(0), pictures.Picbird(1), {51, 35}, kWhite);

    ClassChuan chuan = boatAt(200, 100);
    ASSERT_EQ(chuan.Run(canvas, 0, 0), SpriteRun::Drawn);
    ClassBird bird = birdAt(400, 300);
    ASSERT_EQ(bird.Run(canvas, 0, 0), SpriteRun::Drawn);

    EXPECT_EQ(at(page, 202, 102), 0x3080c0u);
    EXPECT_EQ(at(page, 307, 153), 0x3080c0u);
    EXPECT_EQ(at(page, 402, 302), kWhite);
    EXPECT_EQ(at(page, 446, 330), kWhite);
    // Everything outside the two figures is as it was, the white of the masks included.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const bool inBoat = QRect(202, 102, 106, 52).contains(x, y);
            const bool inBird = QRect(402, 302, 47, 31).contains(x, y);
            if (!inBoat && !inBird) {
                ASSERT_EQ(at(page, x, y), background(x, y)) << x << "," << y;
            }
        }
}

TEST_F(SpriteTest, RunMovesUnlessStoppedAndAlwaysDraws)
{
    setSolidBird({51, 35});
    struct Case { Int16 stop; Int16 dx; Int16 dy; int x; int y; };
    const Case cases[] = {
        {kFalse, 5, -4, 105, 196},
        {kFalse, 0, 0, 100, 200},
        {kTrue, 5, -4, 100, 200},
        {1, 5, -4, 100, 200}, // any value but 0 stops
        {-2, -3, 3, 100, 200},
    };
    for (const Case& c : cases) {
        paintBackground();
        ClassBird bird = birdAt(100, 200);
        bird.setBlnStop(c.stop);
        ASSERT_EQ(bird.Run(canvas, c.dx, c.dy), SpriteRun::Drawn);
        EXPECT_EQ(bird.iBirdNewX(), c.x);
        EXPECT_EQ(bird.iBirdNewY(), c.y);
        EXPECT_EQ(bird.BlnStop(), c.stop) << "the flag is stored as given";
        EXPECT_EQ(changed(), QRect(c.x, c.y, 51, 35)) << "stop " << c.stop;
    }
}

TEST_F(SpriteTest, NewSpritesStartAtTheOrigin)
{
    setSolidBoat({110, 56}, {110, 56});
    ClassChuan chuan;
    EXPECT_EQ(chuan.BlnStop(), kFalse);
    ASSERT_EQ(chuan.Run(canvas, 3, 4), SpriteRun::Drawn);
    EXPECT_EQ(changed(), QRect(3, 4, 110, 56));
}

TEST_F(SpriteTest, BirdCopiesItsFixedSizeAndBoatItsBoxes)
{
    // Boxes larger than the bird's 51 x 35: only that much is copied.
    setSolidBird({80, 60});
    ClassBird bird = birdAt(10, 20);
    ASSERT_EQ(bird.Run(canvas, 0, 0), SpriteRun::Drawn);
    EXPECT_EQ(changed(), QRect(10, 20, 51, 35));

    // The boat's two copies each take their own box's size: the mask clears
    // 40 x 30 to black, the image paints 20 x 10 of it.
    paintBackground();
    setSolidBoat({40, 30}, {20, 10});
    ClassChuan chuan = boatAt(300, 200);
    ASSERT_EQ(chuan.Run(canvas, 0, 0), SpriteRun::Drawn);
    EXPECT_EQ(changed(), QRect(300, 200, 40, 30));
    EXPECT_EQ(at(page, 319, 209), kWhite);
    EXPECT_EQ(at(page, 320, 209), kBlack);
    EXPECT_EQ(at(page, 319, 210), kBlack);
}

TEST_F(SpriteTest, PartlyOutsideThePageOnlyTheInsideIsDrawn)
{
    setSolidBird({51, 35});
    ClassBird bird = birdAt(-20, 490);
    ASSERT_EQ(bird.Run(canvas, 0, 0), SpriteRun::Drawn);
    EXPECT_EQ(changed(), QRect(0, 490, 31, 16));

    paintBackground();
    bird.setiBirdNewX(700);
    ASSERT_EQ(bird.Run(canvas, 0, 0), SpriteRun::Drawn);
    EXPECT_TRUE(changed().isNull());
}

TEST_F(SpriteTest, OverflowStoresNothingFurtherAndDrawsNothing)
{
    setSolidBird({51, 35});
    setSolidBoat({110, 56}, {110, 56});
    struct Case { Int16 x; Int16 y; Int16 dx; Int16 dy; int storedX; int storedY; };
    const Case cases[] = {
        {32767, 100, 1, 0, 32767, 100},   // x overflows: neither coordinate changes
        {-32768, 100, -1, 5, -32768, 100},
        {100, 32767, 5, 1, 105, 32767},   // y overflows: the new x stays, the old y
        {100, -32768, -7, -1, 93, -32768},
    };
    for (const Case& c : cases) {
        paintBackground();
        ClassBird bird = birdAt(c.x, c.y);
        EXPECT_EQ(bird.Run(canvas, c.dx, c.dy), SpriteRun::Overflow);
        EXPECT_EQ(bird.iBirdNewX(), c.storedX);
        EXPECT_EQ(bird.iBirdNewY(), c.storedY);

        ClassChuan chuan = boatAt(c.x, c.y);
        EXPECT_EQ(chuan.Run(canvas, c.dx, c.dy), SpriteRun::Overflow);
        EXPECT_EQ(chuan.iChuanNewX(), c.storedX);
        EXPECT_EQ(chuan.iChuanNewY(), c.storedY);
        EXPECT_TRUE(changed().isNull()) << c.x << "," << c.y;
    }

    // Stopped at the limit, nothing is added and nothing overflows.
    ClassBird stopped;
    stopped.setiBirdNewX(32767);
    stopped.setBlnStop(kTrue);
    EXPECT_EQ(stopped.Run(canvas, 1, 1), SpriteRun::Drawn);
}
