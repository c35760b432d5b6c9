#include "scene/ScenePainting.h"

#include "platform/BlockCopy.h"
#include "scene/MaskedCopy.h"
#include "scene/SceneCanvas.h"
#include "scene/SceneLayout.h"

#include <QString>
#include <algorithm>
#include <array>

namespace qelmora::scene {

using platform::Int16;
using platform::PictureBox;
using platform::RasterOp;

using namespace layout;

namespace {
constexpr int kBandStride = 3;
constexpr int kBandLastRowOffset = 3; // a band covers rows y to y + 3

constexpr std::array<const char16_t*, 6> kPoemLines{{
    u"常记溪亭日暮，",
    u"沉醉不知归路，",
    u"兴尽晚回舟，",
    u"误入藕花深处。",
    u"争渡，争渡，",
    u"惊起一滩鸥鹭。",
}};

// Fills the box from (0, top) to (right, bottom), both corners included,
// clipped to the page.
void fillBox(QImage& page, int right, int top, int bottom, QRgb color)
{
    const int lastColumn = std::min(right, page.width() - 1);
    platform::fillBlock(page, 0, top, lastColumn + 1, bottom - top + 1, color);
}

// The last row a band starts at or before, from half the page's height.
Int16 skyBound(const QImage& page)
{
    return platform::roundHalfEvenToInt16(page.height() / 2.0).value_or(0);
}

QRgb bandColor(int red, int green, int blue)
{
    // Channels past the 8-bit range count as their limit.
    return qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}
} // namespace

void DrawSky(SceneCanvas& canvas, Int16 iRedStep, Int16 iGreen, Int16 iBlueStep)
{
    QImage& page = canvas.page;
    if (page.format() != QImage::Format_RGB32)
        return;
    const Int16 bound = skyBound(page);
    // The channels are kept wider than 16 bits so that no step can wrap them.
    int red = 0;
    int green = 0;
    int blue = 255;
    for (int y = 0; y <= bound; y += kBandStride) {
        const int width = page.width();
        // A band's last row is the next band's first, which that band paints
        // over; so only the last band paints its fourth row.
        const bool lastBand = y + kBandStride > bound;
        const int lastRow = lastBand ? y + kBandLastRowOffset : y + kBandStride - 1;
        fillBox(page, width, y, lastRow, bandColor(red, green, blue));
        if (red < 250)
            red += iRedStep;
        green = iGreen;
        if (blue > 10)
            blue -= iBlueStep;
    }
}

int SkyRows(const QImage& page)
{
    if (page.format() != QImage::Format_RGB32)
        return 0;
    const Int16 bound = skyBound(page);
    if (bound < 0)
        return 0;
    const int lastBand = bound / kBandStride * kBandStride;
    return std::min(lastBand + kBandLastRowOffset + 1, page.height());
}

void DrawPic(SceneCanvas& canvas, Int16 x, Int16 y, const PictureBox& box)
{
    platform::blockCopy(canvas.page, x, y, box.width(), box.height(), box.bitmap(), 0, 0, RasterOp::SourceCopy);
}

void DrawHehua(SceneCanvas& canvas)
{
    for (const HehuaPlace& place : kHehuaPlaces)
        DrawPic(canvas, place.x, place.y, canvas.pictures.PicHehua(place.picture));
}

void DrawSun(SceneCanvas& canvas, Int16& iSunX, Int16& iSunY, Int16 iCut)
{
    iSunX = static_cast<Int16>(iSunX + 1);
    iSunY = static_cast<Int16>(iSunY + 1);
    // Each box's whole width and its height less iCut: no copy once that is
    // not greater than 0.
    const PictureBox& mask = canvas.pictures.Picson(0);
    const PictureBox& image = canvas.pictures.Picson(1);
    drawMasked(canvas, iSunX, iSunY, {mask, mask.width(), mask.height() - iCut},
               {image, image.width(), image.height() - iCut});
}

void PrintPoem(SceneCanvas& canvas)
{
    for (int box = 0; box < 2; ++box) {
        PictureBox& text = canvas.pictures.Pictext(box);
        for (const char16_t* line : kPoemLines)
            text.print(QString::fromUtf16(line));
    }
}

void ShowPoem(SceneCanvas& canvas, Int16 iLastLine)
{
    const int rows = std::min((iLastLine + 1) * kPoemLineRows, ScenePictures::kTextHeight);
    drawMasked(canvas, kPoemX, kPoemY, {canvas.pictures.Pictext(0), ScenePictures::kTextWidth, rows},
               {canvas.pictures.Pictext(1), ScenePictures::kTextWidth, rows});
}

void DrawScene(SceneCanvas& canvas, Int16 iRedStep, Int16 iGreen, Int16 iBlueStep)
{
    DrawSky(canvas, iRedStep, iGreen, iBlueStep);
    const PictureBox& ting = canvas.pictures.Picting();
    platform::blockCopy(canvas.page, kTingX, kTingY, ting.width(), ting.height(), ting.bitmap(), 0, 0,
                        RasterOp::SourceCopy);
    DrawHehua(canvas);
}

} // namespace qelmora::scene
