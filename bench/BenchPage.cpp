/*
 * Keeps one animation page, without showing it, for the benchmarks to drive. goToFrame() moves it
 * by the page's own play and timer handlers, and composeFrame() then repeats just the drawing into
 * the form's back buffer. The page is built on the first sharedBenchPage() call, and again if
 * asked for after a release.
 */
#include "BenchPage.h"

#include "platform/DataDirectory.h"
#include "platform/Form.h"
#include "scene/PlayWindow.h"
#include "scene/SceneCanvas.h"
#include "scene/ScenePainting.h"

#include <memory>

namespace qelmora::bench {

namespace {
std::unique_ptr<BenchPage> shared;
}

BenchPage& sharedBenchPage()
{
    if (!shared)
        shared = std::make_unique<BenchPage>();
    return *shared;
}

void releaseSharedBenchPage()
{
    shared.reset();
}

platform::PageContext BenchContext::context()
{
    return {sound_, messages_, testing::primaryScreen(), platform::DataDirectory(QStringLiteral(QELMORA_DATA_DIR))};
}

BenchPage::BenchPage()
{
    page_.load();
    page_.Cmdplay_Click();
}

QImage& BenchPage::backBuffer()
{
    return page_.window().form().backBuffer();
}

void BenchPage::goToFrame(int frame)
{
    // Play starts anew from any state but paused, which never arises here.
    page_.Cmdplay_Click();
    // goToFrame(3) is one click on play and three ticks; goToFrame(0) only restarts.
    for (int i = 0; i < frame; ++i)
        page_.Timer1_Timer();
}

void BenchPage::composeFrame()
{
    platform::Form& form = page_.window().form();
    scene::SceneCanvas canvas{form.backBuffer(), page_.window().pictures()};
    // Clearing comes first, as the later layers are drawn over it.
    form.clearBackBuffer(scene::SkyRows(form.backBuffer()));
    page_.timeline().drawScene(canvas);
    (void)page_.timeline().drawSpritesAndCount(canvas);
}

} // namespace qelmora::bench
