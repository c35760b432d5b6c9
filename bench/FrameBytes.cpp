#include "FrameBytes.h"

#include "platform/Form.h"
#include "scene/ClassBird.h"
#include "scene/SceneTimeline.h"
#include "scene/ScenePictures.h"

#include <QRect>
#include <algorithm>
#include <array>

namespace qelmora::bench {

namespace {
constexpr int kPixelBytes = 4;
constexpr int kSkyRows = 256;
constexpr int kFirstBirdFrame = 76;
constexpr int kFramesPerPoemLine = 15;
constexpr int kPoemLineRows = 24;

const QRect kPage(0, 0, platform::Form::kInsideWidth, platform::Form::kInsideHeight);

std::size_t visibleBytes(int x, int y, int width, int height)
{
    const QRect visible = QRect(x, y, width, height) & kPage;
    return visible.isEmpty() ? 0 : static_cast<std::size_t>(visible.width()) * visible.height() * kPixelBytes;
}

struct Place {
    int picture;
    int x;
    int y;
};
// The lotus as the scene places them.
constexpr std::array<Place, 20> kHehua{{
    {0, 50, 280},  {1, 100, 330}, {4, 20, 400},  {1, 120, 300}, {1, 590, 320},
    {0, 200, 260}, {0, 300, 310}, {2, 350, 340}, {0, 410, 320}, {3, 460, 400},
    {2, 10, 390},  {4, 300, 400}, {3, 220, 430}, {2, 100, 460}, {3, 150, 405},
    {4, 60, 480},  {0, 200, 360}, {4, 160, 460}, {3, 40, 450},  {4, 80, 360},
}};
} // namespace

std::size_t frameBytesWritten(scene::SceneTimeline& timeline, const scene::ScenePictures& pictures)
{
    const int frame = timeline.iFrame() - 1;

    std::size_t bytes = visibleBytes(0, 0, kPage.width(), kPage.height());
    bytes += visibleBytes(0, 0, kPage.width(), kSkyRows);
    bytes += visibleBytes(418, 378, pictures.Picting().width(), pictures.Picting().height());
    for (const Place& place : kHehua) {
        const auto& box = pictures.PicHehua(place.picture);
        bytes += visibleBytes(place.x, place.y, box.width(), box.height());
    }

    const auto& boat = pictures.PicChuan(0);
    bytes += 2 * visibleBytes(timeline.Chuan().iChuanNewX(), timeline.Chuan().iChuanNewY(), boat.width(),
                              boat.height());
    if (frame >= kFirstBirdFrame) {
        for (int number = 1; number <= scene::SceneTimeline::kBirdCount; ++number) {
            const scene::ClassBird& bird = timeline.Bird(number);
            bytes += 2 * visibleBytes(bird.iBirdNewX(), bird.iBirdNewY(), scene::ClassBird::kWidth,
                                      scene::ClassBird::kHeight);
        }
    }

    const auto& sun = pictures.Picson(0);
    const int sunRows = sun.height() - timeline.iSunSink();
    if (sunRows > 0)
        bytes += 2 * visibleBytes(timeline.iSunX(), timeline.iSunY(), sun.width(), sunRows);

    const int poemRows = std::min((frame / kFramesPerPoemLine + 1) * kPoemLineRows, scene::ScenePictures::kTextHeight);
    bytes += 2 * visibleBytes(420, 20, scene::ScenePictures::kTextWidth, poemRows);
    return bytes;
}

} // namespace qelmora::bench
