#include "scene/ClassBird.h"

#include "platform/BlockCopy.h"
#include "scene/SceneCanvas.h"

namespace qelmora::scene {

using platform::RasterOp;

SpriteRun ClassBird::Run(SceneCanvas& canvas, platform::Int16 stepX, platform::Int16 stepY)
{
    if (BlnStop() == platform::kFalse) {
        const auto x = platform::checkedAdd(iBirdNewX(), stepX);
        if (!x)
            return SpriteRun::Overflow;
        setiBirdNewX(*x);
        const auto y = platform::checkedAdd(iBirdNewY(), stepY);
        if (!y)
            return SpriteRun::Overflow;
        setiBirdNewY(*y);
    }
    platform::blockCopy(canvas.page, iBirdNewX(), iBirdNewY(), kWidth, kHeight,
                        canvas.pictures.Picbird(0).bitmap(), 0, 0, RasterOp::SourceAnd);
    platform::blockCopy(canvas.page, iBirdNewX(), iBirdNewY(), kWidth, kHeight,
                        canvas.pictures.Picbird(1).bitmap(), 0, 0, RasterOp::SourcePaint);
    return SpriteRun::Drawn;
}

} // namespace qelmora::scene
