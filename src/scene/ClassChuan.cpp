#include "scene/ClassChuan.h"

#include "platform/BlockCopy.h"
#include "scene/SceneCanvas.h"

namespace qelmora::scene {

using platform::RasterOp;

SpriteRun ClassChuan::Run(SceneCanvas& canvas, platform::Int16 stepX, platform::Int16 stepY)
{
    if (BlnStop() == platform::kFalse) {
        const auto x = platform::checkedAdd(iChuanNewX(), stepX);
        if (!x)
            return SpriteRun::Overflow;
        setiChuanNewX(*x);
        const auto y = platform::checkedAdd(iChuanNewY(), stepY);
        if (!y)
            return SpriteRun::Overflow;
        setiChuanNewY(*y);
    }
    // The boat's pair is indexed the other way round: 1 is the mask.
    const platform::PictureBox& mask = canvas.pictures.PicChuan(1);
    const platform::PictureBox& image = canvas.pictures.PicChuan(0);
    platform::blockCopy(canvas.page, iChuanNewX(), iChuanNewY(), mask.width(), mask.height(),
                        mask.bitmap(), 0, 0, RasterOp::SourceAnd);
    platform::blockCopy(canvas.page, iChuanNewX(), iChuanNewY(), image.width(), image.height(),
                        image.bitmap(), 0, 0, RasterOp::SourcePaint);
    return SpriteRun::Drawn;
}

} // namespace qelmora::scene
