/*
 * Holds the one move-and-draw step that both sprite classes share. The coordinates come in by
 * reference, so a step taken here lasts in the caller until its next run.
 */
#include "scene/SpriteStep.h"

#include "scene/MaskedCopy.h"
#include "scene/SceneCanvas.h"

namespace qelmora::scene {

namespace {
MaskedPart copyOf(const platform::PictureBox& box, QSize copySize)
{
    return copySize.isEmpty() ? wholeBox(box) : MaskedPart{box, copySize.width(), copySize.height()};
}
} // namespace

SpriteRun runSprite(SceneCanvas& canvas, const SpriteLook& look, platform::Int16& x, platform::Int16& y,
                    platform::Flag stop, platform::Int16 stepX, platform::Int16 stepY)
{
    if (stop == platform::kFalse) {
        const auto movedX = platform::checkedAdd(x, stepX);
        if (!movedX)
            return SpriteRun::Overflow;
        // x is stored before y is checked, so an overflow in y leaves the sprite moved in x only.
        x = *movedX;
        const auto movedY = platform::checkedAdd(y, stepY);
        if (!movedY)
            return SpriteRun::Overflow;
        y = *movedY;
    }
    const platform::PictureBox& mask = look.box(canvas.pictures, look.maskIndex);
    // The pair has indexes 0 and 1, so 1 - maskIndex is the other box; maskIndex must be 0 or 1.
    const platform::PictureBox& image = look.box(canvas.pictures, 1 - look.maskIndex);
    drawMasked(canvas, x, y, copyOf(mask, look.copySize), copyOf(image, look.copySize));
    return SpriteRun::Drawn;
}

} // namespace qelmora::scene
