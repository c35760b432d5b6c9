// What one tick of the animation costs beyond its pixels: no heap objects
// while a frame is composed, and one repaint of the page's inside to show it.
#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "scene/PlayFrm.h"
#include "scene/PlayWindow.h"
#include "scene/SceneCanvas.h"
#include "scene/ScenePainting.h"
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

// A sanitizer keeps operator new to itself; the count is then not taken.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QELMORA_NO_NEW_COUNT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QELMORA_NO_NEW_COUNT 1
#endif
#endif

namespace {
std::atomic<long> heapObjects{0};
}

#ifndef QELMORA_NO_NEW_COUNT
// Every object made with new (images, painters, Qt objects, std containers)
// is counted; the blocks come from and go back to malloc as usual.
void* operator new(std::size_t size)
{
    heapObjects.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return ::operator new(size);
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}
#endif

using namespace qelmora;

namespace {
constexpr int kRunTicks = 155;

class TickCostTest : public ::testing::Test, protected qelmora::testing::TestContext {
protected:
    TickCostTest()
    {
        dir.copySample(common::kBackgroundFile);
        page.load();
    }
    platform::Form& form() { return page.window().form(); }

    common::SharedPictures shared;
    scene::PlayFrm page{context(), shared};
};

// Counts paint events of the page's frame, of its inside and of the
// controls on the inside.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(platform::Form& form)
        : form_(form)
    {
        form.installEventFilter(this);
        form.surface()->installEventFilter(this);
        for (QWidget* control : form.surface()->findChildren<QWidget*>())
            control->installEventFilter(this);
    }
    std::vector<QRect> inside;
    std::vector<QRegion> insideRegions;
    int frame = 0;
    int controls = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (watched == &form_) {
                ++frame;
            } else if (watched == form_.surface()) {
                inside.push_back(static_cast<QPaintEvent*>(event)->rect());
                insideRegions.push_back(static_cast<QPaintEvent*>(event)->region());
            } else {
                ++controls;
            }
        }
        return false;
    }

private:
    platform::Form& form_;
};
} // namespace

TEST_F(TickCostTest, ComposingTheFramesOfARunMakesNoHeapObject)
{
#ifdef QELMORA_NO_NEW_COUNT
    GTEST_SKIP() << "a sanitizer owns operator new";
#endif
    ASSERT_TRUE(form().picture()) << "the sample green.bmp";
    page.Cmdplay_Click();
    // Every frame's composition, the last one too.
    scene::SceneTimeline& timeline = page.timeline();
    scene::SceneCanvas canvas{form().backBuffer(), page.window().pictures()};
    for (int frame = 0; frame < kRunTicks; ++frame) {
        const long before = heapObjects.load();
        form().clearBackBuffer();
        timeline.drawScene(canvas);
        ASSERT_EQ(timeline.drawSpritesAndCount(canvas), scene::SpriteRun::Drawn);
        ASSERT_EQ(heapObjects.load() - before, 0) << "frame " << frame;
    }
    EXPECT_EQ(timeline.iFrame(), kRunTicks);

    // The ticks themselves, but for the last, which also switches the
    // player off.
    page.Cmdplay_Click();
    for (int tick = 0; tick + 1 < kRunTicks; ++tick) {
        const long before = heapObjects.load();
        page.Timer1_Timer();
        ASSERT_EQ(heapObjects.load() - before, 0) << "tick " << tick;
    }
    page.Timer1_Timer();
    EXPECT_FALSE(page.window().Timer1().isEnabled());
}

// The first frame is shown whole; a frame under the same sky as the one
// before repaints only where the figures were and are, once.
TEST_F(TickCostTest, AShownFrameRepaintsWhatChangedOnceAndNotTheBorder)
{
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    QCoreApplication::processEvents();
    page.Cmdplay_Click();

    const QRect inside(0, 0, platform::Form::kInsideWidth, platform::Form::kInsideHeight);
    PaintRecorder paints(form());
    // Frames 0 to 24 are under the first sky.
    for (int tick = 0; tick < 25; ++tick) {
        paints.insideRegions.clear();
        page.Timer1_Timer();
        // The repaint only: the event loop would also deliver Timer1's own
        // ticks once 200 ms have passed.
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(paints.insideRegions.size(), 1u) << "tick " << tick;
        const QRegion& repainted = paints.insideRegions.front();
        if (tick == 0) {
            EXPECT_EQ(repainted.boundingRect(), inside);
            continue;
        }
        long area = 0;
        for (const QRect& rectangle : repainted)
            area += static_cast<long>(rectangle.width()) * rectangle.height();
        EXPECT_LT(area, inside.width() * inside.height() / 4) << "tick " << tick;
        EXPECT_FALSE(repainted.intersects(QRect(0, 0, inside.width(), 15))) << "the sky's top rows, tick " << tick;
    }
    EXPECT_EQ(paints.frame, 0);
}

// The four buttons stand above the drawing and do not change during a run:
// a tick repaints the drawing around them, and not them.
TEST_F(TickCostTest, AShownFrameRepaintsNoButton)
{
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    QCoreApplication::processEvents();
    page.Cmdplay_Click();
    QCoreApplication::processEvents();

    const std::vector<platform::CommandButton*> buttons{&page.window().Cmdplay(), &page.window().CmdPause(),
                                                        &page.window().CmdStop(), &page.window().CmdExit()};
    PaintRecorder paints(form());
    for (int tick = 0; tick < 3; ++tick) {
        paints.insideRegions.clear();
        page.Timer1_Timer();
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(paints.insideRegions.size(), 1u) << "tick " << tick;
        for (const platform::CommandButton* button : buttons)
            EXPECT_FALSE(paints.insideRegions.front().intersects(button->geometry())) << "tick " << tick;
    }
    EXPECT_EQ(paints.controls, 0) << "no control was repainted";
}

// A tick leaves the rows the sky paints over as the last frame left them:
// every frame of a run is still the frame composed on a page cleared whole.
TEST_F(TickCostTest, EveryFrameOfARunIsTheFrameComposedOnAWholeClearedPage)
{
    scene::PlayFrm reference{context(), shared};
    reference.load();
    platform::Form& referenceForm = reference.window().form();
    scene::SceneCanvas canvas{referenceForm.backBuffer(), reference.window().pictures()};
    ASSERT_EQ(scene::SkyRows(form().backBuffer()), 256);
    page.Cmdplay_Click();
    reference.Cmdplay_Click();
    for (int tick = 0; tick < kRunTicks; ++tick) {
        page.Timer1_Timer();
        referenceForm.clearBackBuffer();
        reference.timeline().drawScene(canvas);
        ASSERT_EQ(reference.timeline().drawSpritesAndCount(canvas), scene::SpriteRun::Drawn);
        ASSERT_TRUE(form().backBuffer() == referenceForm.backBuffer()) << "tick " << tick;
    }
}

TEST(ClearBackBuffer, FromARowLeavesTheRowsAboveIt)
{
    QImage image(659, 506, QImage::Format_RGB32);
    image.fill(0x336699u);
    platform::Form page;
    page.setPersistentBackBuffer(true);
    page.setPicture(platform::Picture::fromImage(image));
    page.backBuffer().fill(0xff0000u);
    page.clearBackBuffer(100);
    EXPECT_EQ(page.backBuffer().pixel(10, 99), 0xffff0000u);
    EXPECT_EQ(page.backBuffer().pixel(10, 100), 0xff336699u);
    EXPECT_EQ(page.backBuffer().pixel(658, 505), 0xff336699u);
    page.setPicture(nullptr);
    page.setBackColor(QColor(0, 128, 0));
    page.backBuffer().fill(0xff0000u);
    page.clearBackBuffer(600);
    EXPECT_EQ(page.backBuffer().pixel(10, 505), 0xffff0000u) << "a row past the end clears nothing";
    page.clearBackBuffer(-5);
    EXPECT_EQ(page.backBuffer().pixel(10, 0), 0xff008000u) << "a row before the top clears all";
}

TEST(ClearBackBuffer, APictureAsLargeAsTheInsideWipesTheLastFrame)
{
    struct Case { QSize picture; };
    const Case cases[] = {{QSize(659, 506)}, {QSize(700, 520)}};
    for (const Case& c : cases) {
        QImage image(c.picture, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, 77));
        platform::Form page;
        page.setPersistentBackBuffer(true);
        page.setPicture(platform::Picture::fromImage(image));
        page.backBuffer().fill(0xff0000u);
        page.clearBackBuffer();
        EXPECT_EQ(page.backBuffer(), image.copy(0, 0, 659, 506)) << c.picture.width();
    }
}
