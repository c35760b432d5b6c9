#pragma once

#include "platform/Int16.h"
#include "scene/SpriteRun.h"

#include <QSize>

namespace qelmora::platform {
class PictureBox;
}

namespace qelmora::scene {

class ScenePictures;
struct SceneCanvas;

// What tells the two sprite classes apart when they run: the pair of boxes
// they draw from, which of the two is the mask (the other is the image),
// and the size of their copies.
struct SpriteLook {
    const platform::PictureBox& (*box)(const ScenePictures& pictures, int index);
    int maskIndex;
    // Both copies' size; an empty size: each copy takes its own box's size.
    QSize copySize;
};

// The Run of ClassChuan and ClassBird: unless the stop flag is False (0)
// exactly, nothing moves; otherwise x, then y, take their step by a 16-bit
// addition that refuses an overflow, storing nothing further and drawing
// nothing. Then the sprite is drawn masked where it stands.
[[nodiscard]] SpriteRun runSprite(SceneCanvas& canvas, const SpriteLook& look, platform::Int16& x, platform::Int16& y,
                                  platform::Flag stop, platform::Int16 stepX, platform::Int16 stepY);

} // namespace qelmora::scene
