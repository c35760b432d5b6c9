/*
 * Draws a figure in two raster copies and notes it for the comparison of frames.
 */
#include "scene/MaskedCopy.h"

#include "platform/BlockCopy.h"
#include "platform/PictureBox.h"
#include "scene/FrameChanges.h"
#include "scene/SceneCanvas.h"

namespace qelmora::scene {

MaskedPart wholeBox(const platform::PictureBox& box)
{
    return {box, box.width(), box.height()};
}

void drawMasked(SceneCanvas& canvas, int x, int y, const MaskedPart& mask, const MaskedPart& image)
{
    QImage& page = canvas.page;
    if (canvas.changes) {
        // Figures are later compared by these bitmap addresses, so repainting a box in place goes
        // unnoticed unless FrameChanges::forget is called.
        canvas.changes->addFigure(
            {&mask.box.bitmap(), &image.box.bitmap(), QRect(x, y, mask.width, mask.height),
             QRect(x, y, image.width, image.height)});
    }
    // Black mask pixels zero the page first, so the OR then yields the image's own colour.
    platform::blockCopy(page, x, y, mask.width, mask.height, mask.box.bitmap(), 0, 0, platform::RasterOp::SourceAnd);
    platform::blockCopy(page, x, y, image.width, image.height, image.box.bitmap(), 0, 0,
                        platform::RasterOp::SourcePaint);
}

} // namespace qelmora::scene
