/*
 * Plays the scene's timeline frame by frame and checks where the boat, the sun and the birds stand
 * after chosen frames. Each frame takes two calls, one for the scene behind and one that moves the
 * sprites and then counts the frame. Tests that play frames first reset counters and sprites, and
 * then only move forward, so their checkpoints must come in rising order. The sky's steps are
 * checked on their own, since they depend on the frame number alone.
 */
#include "scene/SceneCanvas.h"
#include "scene/ScenePictures.h"
#include "scene/SceneTimeline.h"

#include <gtest/gtest.h>
#include <map>

using namespace qelmora::scene;
using qelmora::platform::Int16;
using qelmora::platform::kFalse;
using qelmora::platform::kTrue;

namespace {
struct Place {
    int x;
    int y;
    friend bool operator==(const Place&, const Place&) = default;
};
// Lets a failed comparison print coordinates. It sits in the same namespace as Place so that
// GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Place& p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}

Place placeOf(const ClassChuan& chuan)
{
    return {chuan.iChuanNewX(), chuan.iChuanNewY()};
}
Place placeOf(const ClassBird& bird)
{
    return {bird.iBirdNewX(), bird.iBirdNewY()};
}

// The timeline driven frame by frame on a bare canvas, as the tick drives it.
class SceneTimelineTest : public ::testing::Test {
protected:
    // Both resets are needed for a fresh run: together they restore the frame count, the boat's
    // steps, and the sprites' places and stop flags.
    void startAnew()
    {
        timeline.resetCounters();
        timeline.resetSprites();
    }
    void playFrame()
    {
        // The scene comes first because the sprites are drawn over it; only the second call
        // advances the frame count.
        timeline.drawScene(canvas);
        ASSERT_EQ(timeline.drawSpritesAndCount(canvas), SpriteRun::Drawn);
    }
    // Plays frames up to and including the given one.
    void playThrough(int frame)
    {
        // iFrame() is the next frame to play, so it reads frame + 1 afterwards. Asking for a frame
        // already played does nothing.
        while (timeline.iFrame() <= frame)
            playFrame();
    }

    // The tests here read positions and counters, not pixels, so the page is left unfilled.
    QImage page{659, 506, QImage::Format_RGB32};
    ScenePictures pictures;
    SceneCanvas canvas{page, pictures};
    SceneTimeline timeline;
};
} // namespace

TEST_F(SceneTimelineTest, BoatCourseChangesAtItsFrames)
{
    startAnew();
    // A map iterates in ascending key order, as playThrough needs. From (500, 270) the boat moves
    // by (-7, 3) through frame 20, level by -7 through frame 52, then by (-1, 3) through frame 88:
    // 500 - 7 * 53 = 129 after frame 52, then 93 after 36 more frames.
    const std::map<int, Place> expected{
        {0, {493, 273}},  {19, {360, 330}}, {20, {353, 333}}, {21, {346, 333}}, {52, {129, 333}},
        {53, {128, 336}}, {87, {94, 438}},  {88, {93, 441}},  {89, {93, 441}},  {154, {93, 441}},
    };
    for (const auto& [frame, place] : expected) {
        playThrough(frame);
        EXPECT_EQ(placeOf(timeline.Chuan()), place) << "after frame " << frame;
    }
    EXPECT_EQ(timeline.Chuan().BlnStop(), kTrue);
}

TEST_F(SceneTimelineTest, SunSetsFromFrame45)
{
    startAnew();
    struct Case { int frame; int sunX; int sunY; int sink; };
    // The sun gains one column and one row a frame from (300, 130), while the sink is frame - 44
    // from frame 45 on. It reaches 80, the sun's full height, at frame 124.
    const Case cases[] = {
        {0, 301, 131, 0}, {44, 345, 175, 0}, {45, 346, 176, 1}, {46, 347, 177, 2},
        {124, 425, 255, 80}, {125, 426, 256, 81}, {154, 455, 285, 110},
    };
    for (const Case& c : cases) {
        playThrough(c.frame);
        EXPECT_EQ(timeline.iSunX(), c.sunX) << "after frame " << c.frame;
        EXPECT_EQ(timeline.iSunY(), c.sunY) << "after frame " << c.frame;
        EXPECT_EQ(timeline.iSunSink(), c.sink) << "after frame " << c.frame;
    }
}

TEST_F(SceneTimelineTest, BirdsRiseFromFrame76AndStopBehindTheLeader)
{
    startAnew();
    // Birds are numbered from 1, hence n - 1 below. Birds 8 and 9 share a start and part at frame
    // 76, moving by (4, -4) and (3, -3).
    const Place starts[] = {{10, 500}, {80, 550}, {80, 420}, {150, 520}, {100, 430},
                            {200, 460}, {230, 460}, {180, 440}, {180, 440}};
    playThrough(75);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(placeOf(timeline.Bird(n)), starts[n - 1]) << "Bird" << n << " before frame 76";

    playThrough(76);
    EXPECT_EQ(placeOf(timeline.Bird(8)), (Place{184, 436}));
    EXPECT_EQ(placeOf(timeline.Bird(9)), (Place{183, 437}));

    // Frames 76 to 132 make 57 moves: bird 1 goes from (10, 500) by (3, -4) each time to (181,
    // 272).
    const Place after132[] = {{181, 272}, {308, 379}, {365, 192}, {378, 349}, {385, 145},
                              {485, 346}, {458, 289}, {408, 212}, {351, 269}};
    playThrough(132);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(placeOf(timeline.Bird(n)), after132[n - 1]) << "Bird" << n << " after frame 132";

    // Twenty more frames on the new courses: bird 5 gains 120 columns and no longer climbs.
    const Place from152[] = {{261, 272}, {368, 379}, {465, 192}, {438, 349}, {505, 145},
                             {585, 346}, {558, 269}, {488, 192}, {391, 209}};
    playThrough(152);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(placeOf(timeline.Bird(n)), from152[n - 1]) << "Bird" << n << " after frame 152";
        EXPECT_EQ(timeline.Bird(n).BlnStop(), kFalse);
    }
    playThrough(154);
    for (int n = 1; n <= 9; ++n) {
        // The places of frame 152 still hold, and now the stop flags are set.
        EXPECT_EQ(placeOf(timeline.Bird(n)), from152[n - 1]) << "Bird" << n << " after frame 154";
        EXPECT_EQ(timeline.Bird(n).BlnStop(), kTrue);
    }
    EXPECT_EQ(timeline.iFrame(), 155);
}

TEST_F(SceneTimelineTest, SkyArgumentsRoundHalvesToEven)
{
    struct Case { Int16 frame; Int16 red; Int16 blue; };
    // The values fit 5 - frame / 50 for red and 5 + frame / 50 for blue. Frame 25 gives 4.5 and
    // 5.5, rounded to 4 and 6; frame 75 gives 3.5 and 6.5, rounded to 4 and 6 again, so the change
    // comes at frame 76.
    const Case cases[] = {
        {0, 5, 5},   {24, 5, 5},  {25, 4, 6},  {74, 4, 6},  {75, 4, 6},
        {76, 3, 7},  {124, 3, 7}, {125, 2, 8}, {154, 2, 8},
    };
    for (const Case& c : cases) {
        const SceneTimeline::SkyArguments sky = SceneTimeline::skyArguments(c.frame);
        EXPECT_EQ(sky.iRedStep, c.red) << "frame " << c.frame;
        EXPECT_EQ(sky.iGreen, 10) << "frame " << c.frame;
        EXPECT_EQ(sky.iBlueStep, c.blue) << "frame " << c.frame;
    }
}

TEST_F(SceneTimelineTest, StartAnewResetsTheSameSprites)
{
    startAnew();
    // The addresses are kept to show that a reset reuses the sprite objects, so references to them
    // stay good.
    ClassChuan* const chuan = &timeline.Chuan();
    ClassBird* const lead = &timeline.Bird(5);
    playThrough(100);
    timeline.Bird(3).setBlnStop(kTrue);

    startAnew();
    EXPECT_EQ(&timeline.Chuan(), chuan);
    EXPECT_EQ(&timeline.Bird(5), lead);
    EXPECT_EQ(timeline.iFrame(), 0);
    EXPECT_EQ(timeline.iChuanStepX(), -7);
    EXPECT_EQ(timeline.iChuanStepY(), 3);
    EXPECT_EQ(placeOf(timeline.Chuan()), (Place{500, 270}));
    EXPECT_EQ(timeline.Chuan().BlnStop(), kFalse);
    EXPECT_EQ(placeOf(timeline.Bird(5)), (Place{100, 430}));
    EXPECT_EQ(timeline.Bird(3).BlnStop(), kFalse);
}

TEST_F(SceneTimelineTest, OverflowingBirdEndsTheFrameUncounted)
{
    startAnew();
    playThrough(80);
    // The next move would give 32770, beyond the Int16 limit of 32767.
    timeline.Bird(4).setiBirdNewX(32766); // climbs by 4
    const Int16 sunX = timeline.iSunX();
    timeline.drawScene(canvas);
    EXPECT_EQ(timeline.drawSpritesAndCount(canvas), SpriteRun::Overflow);
    // Frame 81 was under way and stays uncounted.
    EXPECT_EQ(timeline.iFrame(), 81);
    EXPECT_EQ(timeline.iSunX(), sunX) << "the sun is not reached";
    // Birds move in number order. Bird 5 has made the five moves of frames 76 to 80, 100 + 5 * 5 =
    // 125, while bird 3 has made a sixth, 80 + 5 * 6 = 110.
    EXPECT_EQ(placeOf(timeline.Bird(5)), (Place{125, 405})) << "later birds do not move";
    EXPECT_EQ(placeOf(timeline.Bird(3)), (Place{110, 396})) << "earlier birds moved";
}
