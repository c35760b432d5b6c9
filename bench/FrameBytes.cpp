/*
 * Works out how many bytes one drawn frame puts into the back buffer by adding up the clipped
 * rectangles of its layers. Positions come from the timeline and sizes from the pictures, so the
 * sum follows the frame without touching a pixel. Overlapping layers are each counted in full, as
 * each of them writes its own pixels.
 */
#include "FrameBytes.h"

#include "platform/Form.h"
#include "scene/ClassBird.h"
#include "scene/SceneTimeline.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePictures.h"

#include <QRect>
#include <algorithm>
#include <array>

namespace qelmora::bench {

using namespace scene::layout;

namespace {
constexpr int kPixelBytes = 4;
constexpr int kSkyRows = 256; // the sky's bands cover rows 0 to 255
constexpr int kFirstBirdFrame = 76;
constexpr int kFramesPerPoemLine = 15;

const QRect kPage(0, 0, platform::Form::kInsideWidth, platform::Form::kInsideHeight);

std::size_t visibleBytes(int x, int y, int width, int height)
{
    // A 51 x 35 figure at x -10, y 0 keeps 41 columns and counts 41 * 35 * 4 = 5740 bytes; one
    // wholly outside counts 0.
    const QRect visible = QRect(x, y, width, height) & kPage;
    return visible.isEmpty() ? 0 : static_cast<std::size_t>(visible.width()) * visible.height() * kPixelBytes;
}

} // namespace

std::size_t frameBytesWritten(const scene::SceneTimeline& timeline, const scene::ScenePictures& pictures)
{
    // The timeline's counter has already moved on to the next frame.
    const int frame = timeline.iFrame() - 1;

    std::size_t bytes = visibleBytes(0, 0, kPage.width(), kPage.height());
    bytes += visibleBytes(0, 0, kPage.width(), kSkyRows);
    bytes += visibleBytes(kTingX, kTingY, pictures.Picting().width(), pictures.Picting().height());
    for (const HehuaPlace& place : kHehuaPlaces) {
        const auto& box = pictures.PicHehua(place.picture);
        bytes += visibleBytes(place.x, place.y, box.width(), box.height());
    }

    const auto& boat = pictures.PicChuan(0);
    // Doubled because a masked figure is copied twice to the same place.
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
    // The sunken rows are not drawn: of 80 rows sunk by 30, 50 count. Once none is left the sun
    // adds nothing.
    const int sunRows = sun.height() - timeline.iSunSink();
    if (sunRows > 0)
        bytes += 2 * visibleBytes(timeline.iSunX(), timeline.iSunY(), sun.width(), sunRows);

    // Frames 0 to 14 show one line of the poem, frame 15 begins the second, and so on until the
    // picture's full height caps it.
    const int poemRows = std::min((frame / kFramesPerPoemLine + 1) * kPoemLineRows, scene::ScenePictures::kTextHeight);
    bytes += 2 * visibleBytes(kPoemX, kPoemY, scene::ScenePictures::kTextWidth, poemRows);
    return bytes;
}

} // namespace qelmora::bench
