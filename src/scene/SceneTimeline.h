#pragma once

#include "platform/Int16.h"
#include "scene/ClassBird.h"
#include "scene/ClassChuan.h"
#include "scene/SpriteRun.h"

#include <array>

namespace qelmora::scene {

struct SceneCanvas;

// The animation page's variables and the fixed timeline they follow: the
// frame counter, the sun, the boat and its steps, and the nine birds. They
// belong to the page's one instance and outlive its window, so a new
// showing finds what the last run left until the next start anew.
class SceneTimeline {
public:
    static constexpr int kBirdCount = 9;

    struct SkyArguments {
        platform::Int16 iRedStep;
        platform::Int16 iGreen;
        platform::Int16 iBlueStep;
        bool operator==(const SkyArguments&) const = default;
    };
    // The sky's steps for a frame: they shift from blue towards red by a
    // step every 50 frames, halves rounded to even.
    static SkyArguments skyArguments(platform::Int16 frame);

    // Start anew, first part: the counters, the sun and the boat's steps.
    void resetCounters();
    // Start anew, second part: the boat and the birds to their start places.
    void resetSprites();

    // The first layer of the frame iFrame: sky, pavilion and lotus.
    void drawScene(SceneCanvas& canvas) const;
    // The rest of the frame: boat, birds, sun and poem, then the count.
    // Stops at a sprite whose step overflows, leaving what was drawn so far
    // and the frame uncounted.
    [[nodiscard]] SpriteRun drawSpritesAndCount(SceneCanvas& canvas);

    // The boat and the birds, made with the page object and only reset
    // after that. Birds are numbered 1 to 9.
    ClassChuan& Chuan() { return chuan_; }
    const ClassChuan& Chuan() const { return chuan_; }
    ClassBird& Bird(int number) { return birds_.at(number - 1); }
    const ClassBird& Bird(int number) const { return birds_.at(number - 1); }

    platform::Int16 iSunX() const { return iSunX_; }
    platform::Int16 iSunY() const { return iSunY_; }
    platform::Int16 iChuanStepX() const { return iChuanStepX_; }
    platform::Int16 iChuanStepY() const { return iChuanStepY_; }
    platform::Int16 iFrame() const { return iFrame_; }
    platform::Int16 iSunSink() const { return iSunSink_; }

private:
    SpriteRun moveBirds(SceneCanvas& canvas);
    void drawSun(SceneCanvas& canvas);

    platform::Int16 iSunX_ = 0;
    platform::Int16 iSunY_ = 0;
    platform::Int16 iChuanStepX_ = 0;
    platform::Int16 iChuanStepY_ = 0;
    platform::Int16 iFrame_ = 0;
    platform::Int16 iSunSink_ = 0;
    std::array<ClassBird, kBirdCount> birds_{};
    ClassChuan chuan_;
};

} // namespace qelmora::scene
