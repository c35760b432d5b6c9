/*
 * Checks the scene's drawing routines by reading pixels back from an image held in memory. The
 * fixture ties one page, one set of pictures and one canvas together. Most tests load plain
 * pictures whose colours tell where a pixel came from, draw through the canvas, and compare chosen
 * pixels or the list of changed rows. Drawing adds to what the page already holds, so tests that
 * loop over cases refill it with the background first. The printing tests look at the text
 * pictures themselves instead of the page.
 */
#include "platform/Picture.h"
#include "scene/SceneCanvas.h"
#include "scene/ScenePainting.h"
#include "scene/ScenePictures.h"
#include "support/PagePixels.h"

#include <gtest/gtest.h>
#include <functional>

using namespace qelmora::scene;
using qelmora::platform::Int16;
using qelmora::platform::Picture;
using qelmora::platform::PictureBox;

namespace {
// No drawing expected here produces this colour, so a pixel that still has it was not painted.
constexpr QRgb kBackground = 0x123456;

QRgb at(const QImage& image, int x, int y)
{
    // An RGB32 image reports every pixel with full alpha. Dropping the alpha lets results compare
    // with plain 0xRRGGBB numbers, which is why expected qRgb values are masked the same way.
    return image.pixel(x, y) & 0xffffffu;
}

// A picture whose every pixel is given by a function of its place.
void fill(PictureBox& box, int width, int height, const std::function<QRgb(int, int)>& color)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, color(x, y));
    box.setPicture(Picture::fromImage(image));
}

class ScenePaintingTest : public ::testing::Test {
protected:
    // A new QImage has undefined contents, so it needs a known colour before changed rows can be
    // told from untouched ones.
    ScenePaintingTest() { page.fill(kBackground); }

    // Rows of the page that differ from the background anywhere.
    std::vector<int> touchedRows() const
    {
        // One differing pixel is enough to list a row. The tests read front() as the topmost
        // changed row and back() as the lowest.
        return qelmora::testing::rowsChangedFrom(page, [](int, int) { return kBackground; });
    }

    // The page and the pictures must stay declared before the canvas: members are built in
    // declaration order, and the canvas is built from both. Valid columns are 0 to 658, rows 0 to
    // 505.
    QImage page{659, 506, QImage::Format_RGB32};
    ScenePictures pictures;
    SceneCanvas canvas{page, pictures};
};
} // namespace

TEST_F(ScenePaintingTest, SkyBandsForEachStepSet)
{
    struct Band { int index; int red; int green; int blue; };
    struct Case { Int16 redStep; Int16 blueStep; std::vector<Band> bands; };
    // Red climbs from 0 by its step until it reaches 250 or more, blue falls from 255 until it
    // reaches 10 or less, and each then holds. With steps 4 and 6, band 62 has red 248, so band 63
    // still rises to 252 and stays; blue is 255 - 6 * 40 = 15 in band 40, then 9 from band 41 on.
    // Band 0 alone has green 0.
    const Case cases[] = {
        {5, 5, {{0, 0, 0, 255}, {1, 5, 10, 250}, {2, 10, 10, 245}, {49, 245, 10, 10}, {50, 250, 10, 10},
                {84, 250, 10, 10}}},
        {4, 6, {{40, 160, 10, 15}, {41, 164, 10, 9}, {62, 248, 10, 9}, {63, 252, 10, 9}, {84, 252, 10, 9}}},
        {3, 7, {{34, 102, 10, 17}, {35, 105, 10, 10}, {83, 249, 10, 10}, {84, 252, 10, 10}}},
        {2, 8, {{30, 60, 10, 15}, {31, 62, 10, 7}, {84, 168, 10, 7}}},
    };
    const Int16 green = 10;
    for (const Case& c : cases) {
        page.fill(kBackground);
        DrawSky(canvas, c.redStep, green, c.blueStep);
        for (const Band& band : c.bands) {
            const QRgb expected = qRgb(band.red, band.green, band.blue) & 0xffffffu;
            // A band's fourth row is the next band's first.
            for (int row = 3 * band.index; row < 3 * band.index + 3; ++row) {
                // Columns 0 and 658 are the page's edges, so a band that falls short on either
                // side fails here.
                EXPECT_EQ(at(page, 0, row), expected) << c.redStep << " band " << band.index;
                EXPECT_EQ(at(page, 658, row), expected) << c.redStep << " band " << band.index;
            }
        }
        // Band 84 starts at row 3 * 84 = 252. No later band repaints its fourth row, so the sky
        // ends at row 255 rather than 254.
        EXPECT_EQ(at(page, 300, 255), at(page, 300, 252)) << "the last band covers rows 252 to 255";
        EXPECT_EQ(touchedRows().back(), 255);
    }
}

TEST_F(ScenePaintingTest, SunMovesThenDrawsWithoutItsCutRows)
{
    fill(pictures.Picson(0), 80, 80, [](int, int) { return 0x000000; });
    fill(pictures.Picson(1), 80, 80, [](int, int) { return 0xff7800; });
    struct Case { Int16 cut; int rows; };
    // The sun is 80 rows high and shows 80 - cut of them. Cuts of 80 and above must draw nothing,
    // not a negative height.
    const Case cases[] = {{0, 80}, {1, 79}, {79, 1}, {80, 0}, {110, 0}};
    for (const Case& c : cases) {
        page.fill(kBackground);
        Int16 sunX = 300;
        Int16 sunY = 130;
        DrawSun(canvas, sunX, sunY, c.cut);
        // The position is passed by reference and advances by one each way in every case, even
        // when no row is left to draw.
        EXPECT_EQ(sunX, 301);
        EXPECT_EQ(sunY, 131);
        const std::vector<int> rows = touchedRows();
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows) << "cut " << c.cut;
        if (c.rows > 0) {
            EXPECT_EQ(rows.front(), 131);
            EXPECT_EQ(at(page, 301, 131), 0xff7800u);
            EXPECT_EQ(at(page, 380, 131), 0xff7800u);
            EXPECT_EQ(at(page, 300, 131), kBackground);
            EXPECT_EQ(at(page, 381, 131), kBackground);
        }
    }
}

TEST_F(ScenePaintingTest, SinkingSunEndsOnTheHorizonRow)
{
    fill(pictures.Picson(0), 80, 80, [](int, int) { return 0x000000; });
    fill(pictures.Picson(1), 80, 80, [](int, int) { return 0xff7800; });
    for (Int16 cut : {Int16(1), Int16(40), Int16(79)}) {
        page.fill(kBackground);
        Int16 sunX = 350;
        // DrawSun moves the sun down one row before drawing, so it starts at 175 + cut and shows
        // 80 - cut rows. For cut 40 that is row 215 and 40 rows, ending at 254; the cut cancels
        // out for the others too.
        auto sunY = static_cast<Int16>(174 + cut);
        DrawSun(canvas, sunX, sunY, cut);
        EXPECT_EQ(touchedRows().back(), 254) << "cut " << cut;
    }
}

TEST_F(ScenePaintingTest, ShowPoemRevealsWholeLinesUpToTheTextHeight)
{
    // The text images stand in for printed text: a full mask, and rows told
    // apart by colour in the image.
    fill(pictures.Pictext(0), 168, 144, [](int, int) { return 0x000000; });
    // Green holds the picture row, so a page pixel reveals which row of the text it was copied
    // from.
    fill(pictures.Pictext(1), 168, 144, [](int, int y) { return qRgb(200, y, 0); });
    struct Case { Int16 lastLine; int lastRow; };
    const Case cases[] = {{0, 43}, {1, 67}, {5, 163}, {6, 163}, {10, 163}};
    for (const Case& c : cases) {
        page.fill(kBackground);
        ShowPoem(canvas, c.lastLine);
        const std::vector<int> rows = touchedRows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), 20) << c.lastLine;
        EXPECT_EQ(rows.back(), c.lastRow) << c.lastLine;
        EXPECT_EQ(at(page, 420, c.lastRow), qRgb(200, c.lastRow - 20, 0) & 0xffffffu);
        EXPECT_EQ(at(page, 587, 20), qRgb(200, 0, 0) & 0xffffffu);
        EXPECT_EQ(at(page, 588, 20), kBackground);
        EXPECT_EQ(at(page, 419, 20), kBackground);
    }
}

TEST_F(ScenePaintingTest, PoemLinesAre24RowsApartAndCharacters24Wide)
{
    PrintPoem(canvas);
    const QImage& mask = pictures.Pictext(0).bitmap();
    const QImage& image = pictures.Pictext(1).bitmap();
    // A comma's tail may reach a few rows into the next line.
    auto inkInRows = [&](int top, int left, int right) {
        // Skipping the first six rows keeps a comma's tail from the line above from counting as
        // ink of this line.
        for (int y = top + 6; y < top + 24; ++y)
            for (int x = left; x <= right; ++x)
                if (at(mask, x, y) != 0xffffffu)
                    return true;
        return false;
    };
    // Characters in each line, at 24 columns apiece; seven fill the 168 columns. A six-character
    // line must leave columns 144 to 167 blank.
    const int characters[] = {7, 7, 6, 7, 6, 7};
    for (int line = 0; line < 6; ++line) {
        EXPECT_TRUE(inkInRows(24 * line, 0, 23)) << "line " << line;
        EXPECT_TRUE(inkInRows(24 * line, 24 * (characters[line] - 1), 24 * characters[line] - 1)) << "line " << line;
        if (characters[line] < 7) {
            EXPECT_FALSE(inkInRows(24 * line, 24 * characters[line], 167)) << "line " << line;
        }
    }
    // Both images are laid out alike: where the mask is white the image is black.
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 168; ++x)
            if (at(mask, x, y) == 0xffffffu) {
                // A black mask pixel lets the image show, as the sun and poem tests rely on; ink
                // outside the mask would mean that the two printings are out of step.
                ASSERT_EQ(at(image, x, y), 0u) << x << "," << y;
            }
}

TEST_F(ScenePaintingTest, SecondPrintPoemWritesBelowTheTextImages)
{
    PrintPoem(canvas);
    // Deep copies keep the first printing apart from anything the second one writes.
    const QImage mask = pictures.Pictext(0).bitmap().copy();
    const QImage image = pictures.Pictext(1).bitmap().copy();
    // Six lines of 24 rows leave the print position at 144, just past the last row, so a second
    // printing starts outside the picture and moves on to 288.
    EXPECT_EQ(pictures.Pictext(0).currentY(), 144);
    PrintPoem(canvas);
    EXPECT_EQ(pictures.Pictext(0).bitmap(), mask);
    EXPECT_EQ(pictures.Pictext(1).bitmap(), image);
    EXPECT_EQ(pictures.Pictext(1).currentY(), 288);
}

TEST_F(ScenePaintingTest, SceneLayersPavilionAndLotusInTheirPlaces)
{
    const QSize hehuaSizes[] = {{45, 27}, {38, 31}, {54, 27}, {54, 43}, {74, 45}};
    for (int p = 0; p < 5; ++p) {
        // Red names the lotus picture while green and blue hold the column and row inside it, so
        // one page pixel identifies both the picture and its offset.
        fill(pictures.PicHehua(p), hehuaSizes[p].width(), hehuaSizes[p].height(),
             [p](int x, int y) { return qRgb(10 + p, x, y); });
    }
    fill(pictures.Picting(), 253, 128, [](int x, int y) { return qRgb(100, x, y); });
    DrawScene(canvas, 5, 10, 5);

    // The top-left corner of each lotus that no later one covers.
    struct Corner { int picture; int x; int y; };
    // The corner at (460, 400) lies inside the pavilion's area, so it also shows that this lotus
    // is drawn over the pavilion.
    const Corner corners[] = {
        {0, 50, 280},  {1, 100, 330}, {1, 120, 300}, {1, 590, 320}, {0, 200, 260}, {0, 300, 310},
        {2, 350, 340}, {0, 410, 320}, {3, 460, 400}, {2, 10, 390},  {4, 300, 400}, {3, 220, 430},
        {2, 100, 460}, {3, 150, 405}, {0, 200, 360}, {4, 160, 460}, {3, 40, 450},  {4, 80, 360},
    };
    for (const Corner& c : corners)
        EXPECT_EQ(at(page, c.x, c.y), qRgb(10 + c.picture, 0, 0) & 0xffffffu) << c.x << "," << c.y;
    EXPECT_EQ(at(page, 20, 400), qRgb(12, 10, 10) & 0xffffffu) << "call 11 lies over call 3";
    // Offset (40, 25) puts this lotus at (60, 480). It is 45 rows high, but the page ends at row
    // 505, its row 25.
    EXPECT_EQ(at(page, 100, 505), qRgb(14, 40, 25) & 0xffffffu) << "call 16 is cut at the last row";

    // The pavilion: its right 12 columns fall off the page, its last row is the page's.
    EXPECT_EQ(at(page, 418, 378), qRgb(100, 0, 0) & 0xffffffu);
    // The pavilion starts at column 418, so page column 658 shows its column 240 and columns 241
    // to 252 are lost.
    EXPECT_EQ(at(page, 658, 378), qRgb(100, 240, 0) & 0xffffffu);
    EXPECT_EQ(at(page, 658, 505), qRgb(100, 240, 127) & 0xffffffu);
    EXPECT_EQ(at(page, 417, 378), kBackground);
    EXPECT_EQ(at(page, 658, 377), kBackground);
    EXPECT_EQ(at(page, 658, 255), qRgb(250, 10, 10) & 0xffffffu) << "the sky lies behind";
}
