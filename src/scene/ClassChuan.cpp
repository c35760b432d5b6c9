#include "scene/ClassChuan.h"

#include "scene/ScenePictures.h"
#include "scene/SpriteStep.h"

namespace qelmora::scene {

namespace {
// The boat's pair is indexed the other way round: PicChuan(1) is the mask.
// Each copy takes the size of its own box.
constexpr SpriteLook kChuanLook{
    [](const ScenePictures& pictures, int index) -> const platform::PictureBox& { return pictures.PicChuan(index); },
    1, QSize()};
} // namespace

SpriteRun ClassChuan::Run(SceneCanvas& canvas, platform::Int16 stepX, platform::Int16 stepY)
{
    return runSprite(canvas, kChuanLook, x_, y_, BlnStop(), stepX, stepY);
}

} // namespace qelmora::scene
