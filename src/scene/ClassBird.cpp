#include "scene/ClassBird.h"

#include "scene/ScenePictures.h"
#include "scene/SpriteStep.h"

namespace qelmora::scene {

namespace {
// Picbird(0) is the mask; both copies are 51 x 35 whatever the boxes' size.
constexpr SpriteLook kBirdLook{
    [](const ScenePictures& pictures, int index) -> const platform::PictureBox& { return pictures.Picbird(index); },
    0, QSize(ClassBird::kWidth, ClassBird::kHeight)};
} // namespace

SpriteRun ClassBird::Run(SceneCanvas& canvas, platform::Int16 stepX, platform::Int16 stepY)
{
    return runSprite(canvas, kBirdLook, x_, y_, BlnStop(), stepX, stepY);
}

} // namespace qelmora::scene
