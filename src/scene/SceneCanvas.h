#pragma once

#include "scene/ScenePictures.h"

#include <QImage>

namespace qelmora::scene {

class FrameChanges;

// What the scene draws with: the page's back buffer (the inside of the
// page, 659 x 506 in RGB32) as the destination of every copy, and the
// page's hidden picture boxes as their sources. The page hands it to the
// painting procedures and to the sprites at every tick; none of them keeps
// it. With a record of the frame's changes, every masked figure drawn is
// entered in it.
struct SceneCanvas {
    SceneCanvas(QImage& page, ScenePictures& pictures, FrameChanges* changes = nullptr)
        : page(page), pictures(pictures), changes(changes)
    {
    }
    QImage& page;
    ScenePictures& pictures;
    FrameChanges* changes;
};

} // namespace qelmora::scene
