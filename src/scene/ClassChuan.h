#pragma once

#include "platform/Int16.h"
#include "scene/SpriteRun.h"

namespace qelmora::scene {

struct SceneCanvas;

// The boat: a position and a stop flag. Run moves the boat by the caller's
// steps unless it is stopped, then draws it masked from PicChuan, each copy
// the size of its own box.
class ClassChuan {
public:
    [[nodiscard]] SpriteRun Run(SceneCanvas& canvas, platform::Int16 stepX, platform::Int16 stepY);

    void setBlnStop(platform::Flag vData) { stop_ = vData; }
    platform::Flag BlnStop() const { return stop_; }
    void setiChuanNewX(platform::Int16 vData) { x_ = vData; }
    platform::Int16 iChuanNewX() const { return x_; }
    void setiChuanNewY(platform::Int16 vData) { y_ = vData; }
    platform::Int16 iChuanNewY() const { return y_; }

private:
    platform::Int16 y_ = 0;
    platform::Int16 x_ = 0;
    platform::Flag stop_ = platform::kFalse;
};

} // namespace qelmora::scene
