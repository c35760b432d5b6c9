/*
 * Advances the animation by one frame per tick. drawScene paints the opaque layer for iFrame_,
 * then drawSpritesAndCount lays the moving figures and the poem over it and raises iFrame_, so the
 * two must be called in this order. A fresh run needs both resets first, because the counters and
 * the sprites keep their values from the last run.
 */
#include "scene/SceneTimeline.h"

#include "scene/SceneCanvas.h"
#include "scene/ScenePainting.h"

namespace qelmora::scene {

using platform::Int16;
using platform::kFalse;
using platform::kTrue;

namespace {
struct Step {
    Int16 dx;
    Int16 dy;
};
struct BirdDesign {
    Int16 startX;
    Int16 startY;
    Step climb;
    Step level;
};
// Bird number n is entry n - 1. Birds 8 and 9 start on the same spot and part with their first
// step, to (184, 436) and (183, 437).
constexpr std::array<BirdDesign, SceneTimeline::kBirdCount> kBirds{{
    {10, 500, {3, -4}, {4, 0}},
    {80, 550, {4, -3}, {3, 0}},
    {80, 420, {5, -4}, {5, 0}},
    {150, 520, {4, -3}, {3, 0}},
    {100, 430, {5, -5}, {6, 0}},
    {200, 460, {5, -2}, {5, 0}},
    {230, 460, {4, -3}, {5, -1}},
    {180, 440, {4, -4}, {4, -1}},
    {180, 440, {3, -3}, {2, -3}},
}};

constexpr Int16 kChuanStartX = 500;
constexpr Int16 kChuanStartY = 270;
constexpr Int16 kSunStartX = 300;
constexpr Int16 kSunStartY = 130;
constexpr Int16 kSkyGreen = 10;

// The frames at which the boat's course changes, and where it rests.
constexpr Int16 kChuanLevelFrame = 20;
constexpr Int16 kChuanDriftFrame = 52;
constexpr Int16 kChuanRestFrame = 88;
// The birds fly from the frame after this one.
constexpr Int16 kLastFrameWithoutBirds = 75;
// The lead bird stops the flock at this x; it climbs while its top is this low.
constexpr Int16 kBirdsStopX = 500;
constexpr Int16 kBirdsClimbY = 150;
// The sun sinks below a horizon this far above the page's middle.
constexpr float kHorizonAboveMiddle = 78.0f;
// A new poem line every this many frames.
constexpr Int16 kFramesPerPoemLine = 15;
} // namespace

// Frames 0 to 24 give steps 5 and 5. At frame 25 the shift is 0.5, so 4.5 rounds to 4 and 5.5 to
// 6; at frame 76 they become 3 and 7.
SceneTimeline::SkyArguments SceneTimeline::skyArguments(Int16 frame)
{
    // Every 16-bit frame gives a step well inside the 16-bit range.
    const double shift = frame / 50.0;
    return {platform::roundHalfEvenToInt16(5.0 - shift).value(), kSkyGreen,
            platform::roundHalfEvenToInt16(shift + 5.0).value()};
}

// The start places are one step before the first ones seen, as DrawSun moves before it draws:
// frame 0 shows the sun at (301, 131).
void SceneTimeline::resetCounters()
{
    iFrame_ = 0;
    iSunSink_ = 0;
    iChuanStepX_ = -7;
    iChuanStepY_ = 3;
    iSunX_ = kSunStartX;
    iSunY_ = kSunStartY;
}

// The stop flags must be cleared too, or a boat or flock that came to rest in the last run would
// stay at its start place.
void SceneTimeline::resetSprites()
{
    Chuan().setBlnStop(kFalse);
    Chuan().setiChuanNewX(kChuanStartX);
    Chuan().setiChuanNewY(kChuanStartY);
    for (int number = 1; number <= kBirdCount; ++number) {
        const BirdDesign& design = kBirds[number - 1];
        Bird(number).setiBirdNewX(design.startX);
        Bird(number).setiBirdNewY(design.startY);
        Bird(number).setBlnStop(kFalse);
    }
}

void SceneTimeline::drawScene(SceneCanvas& canvas) const
{
    const SkyArguments sky = skyArguments(iFrame_);
    DrawScene(canvas, sky.iRedStep, sky.iGreen, sky.iBlueStep);
}

SpriteRun SceneTimeline::drawSpritesAndCount(SceneCanvas& canvas)
{
    const Int16 frame = iFrame_;
    if (Chuan().Run(canvas, iChuanStepX_, iChuanStepY_) == SpriteRun::Overflow)
        return SpriteRun::Overflow;

    // The boat has already run, so new steps act from the next frame. It takes (-7, 3) in frames 0
    // to 20, (-7, 0) in 21 to 52 and (-1, 3) in 53 to 88, and rests at (93, 441).
    if (frame == kChuanLevelFrame) {
        iChuanStepY_ = 0;
    } else if (frame == kChuanDriftFrame) {
        iChuanStepX_ = -1;
        iChuanStepY_ = 3;
    } else if (frame > kLastFrameWithoutBirds) {
        if (moveBirds(canvas) == SpriteRun::Overflow)
            return SpriteRun::Overflow;
    }

    if (frame == kChuanRestFrame)
        Chuan().setBlnStop(kTrue);

    drawSun(canvas);
    ShowPoem(canvas, static_cast<Int16>(frame / kFramesPerPoemLine));
    iFrame_ = static_cast<Int16>(frame + 1);
    return SpriteRun::Drawn;
}

// Bird 5 decides for the whole flock, and its place is read before any bird moves, so all take the
// same kind of step in a frame. From (100, 430) it climbs 57 times to (385, 145), then flies level
// 20 times to x = 505; the next call stops all nine, which are still drawn where they stand.
SpriteRun SceneTimeline::moveBirds(SceneCanvas& canvas)
{
    ClassBird& lead = Bird(5);
    if (lead.iBirdNewX() >= kBirdsStopX) {
        for (int number = 1; number <= kBirdCount; ++number)
            Bird(number).setBlnStop(kTrue);
    }
    const bool climbing = lead.iBirdNewY() >= kBirdsClimbY;
    for (int number = 1; number <= kBirdCount; ++number) {
        const Step step = climbing ? kBirds[number - 1].climb : kBirds[number - 1].level;
        if (Bird(number).Run(canvas, step.dx, step.dy) == SpriteRun::Overflow)
            return SpriteRun::Overflow;
    }
    return SpriteRun::Drawn;
}

// On a page 506 rows high the horizon is 253 - 78 = 175, so frames 0 to 44 show the whole sun.
// After that each frame moves it down one row and cuts one more row off, which keeps its lower
// edge fixed at the horizon.
void SceneTimeline::drawSun(SceneCanvas& canvas)
{
    const float horizon = static_cast<float>(canvas.page.height()) / 2.0f - kHorizonAboveMiddle;
    if (horizon > iSunY_) {
        DrawSun(canvas, iSunX_, iSunY_, 0); // the whole sun
    } else {
        iSunSink_ = static_cast<Int16>(iSunSink_ + 1);
        DrawSun(canvas, iSunX_, iSunY_, iSunSink_);
    }
}

} // namespace qelmora::scene
