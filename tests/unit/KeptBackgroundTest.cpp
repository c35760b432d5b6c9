// Frames made under a kept background: after every tick the back buffer
// holds, byte for byte, the frame composed whole from the same state.
#include "common/DataFileNames.h"
#include "common/SharedPictures.h"
#include "platform/BlockCopy.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "scene/BackgroundLayer.h"
#include "scene/FrameChanges.h"
#include "scene/PlayFrm.h"
#include "scene/PlayWindow.h"
#include "scene/SceneCanvas.h"
#include "scene/SceneTimeline.h"
#include "support/PagePixels.h"
#include "support/TestDoubles.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

using namespace qelmora;
using platform::RasterOp;
using scene::FrameChanges;
using qelmora::testing::firstDifference;

namespace {
class KeptBackgroundPageTest : public ::testing::Test, protected qelmora::testing::TestContext {
protected:
    KeptBackgroundPageTest()
    {
        // The real background: a figure's old place left unrestored shows.
        dir.copySample(common::kBackgroundFile);
        dir.write(common::kClickSoundFile, "RIFF");
        dir.write(common::kPlaySoundFile, "RIFF");
        page.load();
    }
    platform::Form& form() { return page.window().form(); }

    // The frame the tick after `before` composes whole: the page cleared
    // from its top, the background, then the figures. The back buffer is
    // left as it was.
    QImage wholeFrame(scene::SceneTimeline before)
    {
        QImage& buffer = form().backBuffer();
        const QImage kept = buffer.copy();
        form().clearBackBuffer();
        scene::SceneCanvas canvas{buffer, page.window().pictures()};
        before.drawScene(canvas);
        (void)before.drawSpritesAndCount(canvas);
        QImage whole = buffer.copy();
        std::memcpy(buffer.bits(), kept.constBits(), static_cast<std::size_t>(kept.sizeInBytes()));
        return whole;
    }
    // Ticks as the timer would while it runs, checking every frame.
    void tickAndCompare(int ticks, const std::string& what)
    {
        for (int tick = 0; tick < ticks && page.window().Timer1().isEnabled(); ++tick) {
            const scene::SceneTimeline before = page.timeline();
            const QImage whole = wholeFrame(before);
            page.Timer1_Timer();
            ASSERT_EQ(firstDifference(form().backBuffer(), whole), "")
                << what << ", tick " << tick << ", frame " << before.iFrame();
        }
    }

    common::SharedPictures shared;
    scene::PlayFrm page{context(), shared};
};
} // namespace

// The run passes the new skies of frames 25, 76 and 125 and the birds'
// start at 76.
TEST_F(KeptBackgroundPageTest, EveryFrameOfAWholeRunIsTheWholeComposition)
{
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCompare(1000, "the run"));
    EXPECT_EQ(page.timeline().iFrame(), 155) << "the run ended";
}

TEST_F(KeptBackgroundPageTest, PauseResumeStopAndReplayKeepEveryFrameWhole)
{
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCompare(20, "first play"));
    page.CmdPause_Click();
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCompare(90, "resumed"));
    // Stopped at frame 110; play starts anew at frame 0 under another sky.
    page.CmdStop_Click();
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCompare(4, "replay"));
    // Stopped at frame 4 and started anew under the same sky.
    page.CmdStop_Click();
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCompare(30, "replay under the same sky"));
    page.CmdPause_Click();
    page.CmdStop_Click();
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCompare(1000, "replay after pause and stop"));
}

// A new showing clears the page to its background, under the sky the last
// showing left.
TEST_F(KeptBackgroundPageTest, ANewShowingComposesItsFramesWhole)
{
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCompare(10, "first showing"));
    page.CmdExit_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    page.load();
    page.Cmdplay_Click();
    ASSERT_NO_FATAL_FAILURE(tickAndCompare(60, "the next showing"));
}

namespace {
// A small scene of the same make: a background of one colour, then square
// figures drawn masked (a black mask, a coloured image) and recorded.
constexpr int kSide = 6;

struct Tick {
    QRgb background;
    std::vector<QPoint> figures;
    bool drawnOnBefore = false; // the page drawn on outside the ticks
};

class SmallScene {
public:
    SmallScene()
        : page_(40, 30, QImage::Format_RGB32)
        , mask_(kSide, kSide, QImage::Format_RGB32)
        , image_(kSide, kSide, QImage::Format_RGB32)
    {
        page_.fill(0u);
        mask_.fill(0u);
        mask_.setPixel(0, 0, 0xffffffu); // a corner that lets the page through
        image_.fill(0xc03050u);
        image_.setPixel(0, 0, 0u);
    }
    void tick(const Tick& tick)
    {
        if (tick.drawnOnBefore) {
            page_.fill(0x123456u);
            changes_.forget();
        }
        changes_.beginFrame(background(tick.background));
        if (!layer_.restore(page_, changes_)) {
            page_.fill(tick.background);
            layer_.keep(page_);
        }
        drawFigures(page_, tick.figures, &changes_);
        (void)changes_.endFrame();
    }
    static QImage whole(const Tick& tick, const SmallScene& scene)
    {
        QImage frame(scene.page_.size(), QImage::Format_RGB32);
        frame.fill(tick.background);
        scene.drawFigures(frame, tick.figures, nullptr);
        return frame;
    }
    const QImage& page() const { return page_; }

private:
    static FrameChanges::Background background(QRgb color) { return {{5, 10, 5}, color, 0}; }
    void drawFigures(QImage& page, const std::vector<QPoint>& figures, FrameChanges* changes) const
    {
        for (const QPoint& at : figures) {
            const QRect place(at, QSize(kSide, kSide));
            if (changes)
                changes->addFigure({&mask_, &image_, place, place});
            platform::blockCopy(page, at.x(), at.y(), kSide, kSide, mask_, 0, 0, RasterOp::SourceAnd);
            platform::blockCopy(page, at.x(), at.y(), kSide, kSide, image_, 0, 0, RasterOp::SourcePaint);
        }
    }

    QImage page_;
    QImage mask_;
    QImage image_;
    FrameChanges changes_;
    scene::BackgroundLayer layer_;
};

std::vector<QPoint> row(int count, int y)
{
    std::vector<QPoint> figures;
    for (int i = 0; i < count; ++i)
        figures.emplace_back(i * 2, y);
    return figures;
}
} // namespace

TEST(KeptBackground, EveryFrameIsTheWholeComposition)
{
    constexpr QRgb kBlue = 0x2040a0u;
    constexpr QRgb kRed = 0xa02020u;
    const int moreThanRecorded = static_cast<int>(FrameChanges::kMaxFigures) + 1;
    struct Case {
        const char* name;
        std::vector<Tick> ticks;
    };
    const std::vector<Case> cases = {
        {"figures that move and overlap", {{kBlue, {{1, 1}, {3, 2}}}, {kBlue, {{4, 4}, {5, 2}}}, {kBlue, {{20, 9}}}}},
        {"figures that reach past the page", {{kBlue, {{-3, -2}, {37, 27}}}, {kBlue, {{10, 10}}}, {kBlue, {}}}},
        {"a new background", {{kBlue, {{1, 1}}}, {kRed, {{2, 2}}}, {kRed, {{3, 3}}}}},
        {"more figures than recorded, then fewer", {{kBlue, row(moreThanRecorded, 0)}, {kBlue, {{0, 20}}}}},
        {"more figures than recorded twice", {{kBlue, row(moreThanRecorded, 0)}, {kBlue, row(moreThanRecorded, 8)},
                                               {kBlue, {}}}},
        {"the page drawn on between ticks", {{kBlue, {{1, 1}}}, {kBlue, {{2, 2}}, true}, {kBlue, {{3, 3}}}}},
    };
    for (const Case& c : cases) {
        SmallScene scene;
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            scene.tick(c.ticks[i]);
            EXPECT_EQ(firstDifference(scene.page(), SmallScene::whole(c.ticks[i], scene)), "")
                << c.name << ", tick " << i;
        }
    }
}
