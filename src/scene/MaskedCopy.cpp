#include "scene/MaskedCopy.h"

#include "platform/BlockCopy.h"
#include "platform/PictureBox.h"

namespace qelmora::scene {

MaskedPart wholeBox(const platform::PictureBox& box)
{
    return {box, box.width(), box.height()};
}

void drawMasked(QImage& page, int x, int y, const MaskedPart& mask, const MaskedPart& image)
{
    platform::blockCopy(page, x, y, mask.width, mask.height, mask.box.bitmap(), 0, 0, platform::RasterOp::SourceAnd);
    platform::blockCopy(page, x, y, image.width, image.height, image.box.bitmap(), 0, 0,
                        platform::RasterOp::SourcePaint);
}

} // namespace qelmora::scene
