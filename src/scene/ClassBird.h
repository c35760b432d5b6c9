#pragma once

#include "platform/Int16.h"
#include "scene/SpriteRun.h"

namespace qelmora::scene {

struct SceneCanvas;

// One bird of the flock: a position and a stop flag. Run moves it by its
// steps unless it is stopped, then draws it masked from Picbird, always
// 51 x 35 pixels whatever the size of the boxes.
class ClassBird {
public:
    static constexpr int kWidth = 51;
    static constexpr int kHeight = 35;

    [[nodiscard]] SpriteRun Run(SceneCanvas& canvas, platform::Int16 stepX, platform::Int16 stepY);

    void setiBirdNewY(platform::Int16 vData) { y_ = vData; }
    platform::Int16 iBirdNewY() const { return y_; }
    void setiBirdNewX(platform::Int16 vData) { x_ = vData; }
    platform::Int16 iBirdNewX() const { return x_; }
    void setBlnStop(platform::Flag vData) { stop_ = vData; }
    platform::Flag BlnStop() const { return stop_; }

private:
    platform::Int16 x_ = 0;
    platform::Int16 y_ = 0;
    platform::Flag stop_ = platform::kFalse;
};

} // namespace qelmora::scene
