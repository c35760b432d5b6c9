// One tick's composition against its memcpy bound, whole runs, a tick shown
// on the (offscreen) screen, and the core's start-up to its first frame.
#include "AllocationCounter.h"
#include "BenchPage.h"
#include "FrameBytes.h"

#include "app/Lesson.h"
#include "platform/Form.h"
#include "scene/PlayWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace qelmora::bench {

namespace {
constexpr int kRunTicks = 155;

// The program's core from nothing to its first composed frame: the start
// page made, loaded and shown, the animation page opened, play clicked and
// the first tick drawn. It runs first, so that its first iteration also
// pays for what the process sets up once (fonts, resources).
void BM_StartupToFirstFrame(benchmark::State& state)
{
    BenchContext context;
    for (auto _ : state) {
        app::Lesson lesson(context.context());
        lesson.start();
        QCoreApplication::processEvents();
        scene::PlayFrm page(context.context(), lesson.startPage().sharedPictures());
        page.load();
        page.Cmdplay_Click();
        page.Timer1_Timer();
        benchmark::DoNotOptimize(page.window().form().backBuffer().constBits());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Name("BM_StartupToFirstFrame/first_in_process")->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstFrame)->Name("BM_StartupToFirstFrame/warm")->Unit(benchmark::kMillisecond);

benchmark::Counter perIteration(double total)
{
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

// The state just before frame `frame` and the bytes that frame writes.
struct FramePoint {
    scene::SceneTimeline before;
    std::size_t bytes;
};

FramePoint prepareFrame(BenchPage& bench, int frame)
{
    bench.goToFrame(frame);
    FramePoint point{bench.timeline(), 0};
    bench.composeFrame();
    point.bytes = frameBytesWritten(bench.timeline(), bench.page().window().pictures());
    bench.timeline() = point.before;
    return point;
}

void BM_ComposeFrame(benchmark::State& state)
{
    BenchPage& bench = sharedBenchPage();
    const FramePoint point = prepareFrame(bench, static_cast<int>(state.range(0)));
    const std::uint64_t allocationsBefore = AllocationCounter::count();
    for (auto _ : state) {
        bench.timeline() = point.before;
        bench.composeFrame();
        benchmark::DoNotOptimize(bench.backBuffer().constBits());
        benchmark::ClobberMemory();
    }
    const auto allocations = static_cast<double>(AllocationCounter::count() - allocationsBefore);
    state.counters["bytes_written"] = static_cast<double>(point.bytes);
    if (AllocationCounter::isCounting())
        state.counters["allocs_per_tick"] = perIteration(allocations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * point.bytes));
}
BENCHMARK(BM_ComposeFrame)->ArgName("frame")->Arg(0)->Arg(50)->Arg(100)->Arg(154)->Unit(benchmark::kMicrosecond);

// The lower bound: memcpy of as many bytes as the frame writes, into a
// buffer of the page's size from one of its background picture's size, as
// the frame itself does (the bytes go round the page once and a half).
void BM_MemcpyBound(benchmark::State& state)
{
    const std::size_t bytes = prepareFrame(sharedBenchPage(), static_cast<int>(state.range(0))).bytes;
    constexpr std::size_t kPageBytes = std::size_t{platform::Form::kInsideWidth} * platform::Form::kInsideHeight * 4;
    std::vector<unsigned char> source(kPageBytes, 0x5a);
    std::vector<unsigned char> target(kPageBytes, 0);
    for (auto _ : state) {
        for (std::size_t done = 0; done < bytes; done += kPageBytes)
            std::memcpy(target.data(), source.data(), std::min(kPageBytes, bytes - done));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes_written"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyBound)->ArgName("frame")->Arg(0)->Arg(50)->Arg(100)->Arg(154)->Unit(benchmark::kMicrosecond);

// The same bytes in one memcpy between two buffers of that size: twice the
// frame's memory, so it may fall out of a cache that holds the frame.
void BM_MemcpyFlat(benchmark::State& state)
{
    const std::size_t bytes = prepareFrame(sharedBenchPage(), static_cast<int>(state.range(0))).bytes;
    std::vector<unsigned char> source(bytes, 0x5a);
    std::vector<unsigned char> target(bytes, 0);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes_written"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyFlat)->ArgName("frame")->Arg(0)->Arg(50)->Arg(100)->Arg(154)->Unit(benchmark::kMicrosecond);

// One tick as the page makes it under the background of the tick before
// (the page not shown): the last frame's figures' places put back from the
// kept background, then the figures. The ticks draw the frame before and
// the frame alternately, so that each puts back the other's figures.
void BM_KeptBackgroundTick(benchmark::State& state)
{
    BenchPage& bench = sharedBenchPage();
    const FramePoint earlier = prepareFrame(bench, static_cast<int>(state.range(0)) - 1);
    const FramePoint point = prepareFrame(bench, static_cast<int>(state.range(0)));
    bench.timeline() = earlier.before;
    bench.page().Timer1_Timer();
    const std::uint64_t allocationsBefore = AllocationCounter::count();
    bool frameBefore = false;
    for (auto _ : state) {
        bench.timeline() = frameBefore ? earlier.before : point.before;
        frameBefore = !frameBefore;
        bench.page().Timer1_Timer();
        benchmark::DoNotOptimize(bench.backBuffer().constBits());
        benchmark::ClobberMemory();
    }
    const auto allocations = static_cast<double>(AllocationCounter::count() - allocationsBefore);
    if (AllocationCounter::isCounting())
        state.counters["allocs_per_tick"] = perIteration(allocations);
}
BENCHMARK(BM_KeptBackgroundTick)->ArgName("frame")->Arg(50)->Arg(100)->Arg(154)->Unit(benchmark::kMicrosecond);

// A whole run without a screen: play, then the 155 ticks, frame 0 to 154.
void BM_WholeRun(benchmark::State& state)
{
    BenchPage& bench = sharedBenchPage();
    std::uint64_t tickAllocations = 0;
    std::uint64_t startAllocations = 0;
    for (auto _ : state) {
        const std::uint64_t beforeStart = AllocationCounter::count();
        bench.page().Cmdplay_Click();
        const std::uint64_t beforeTicks = AllocationCounter::count();
        for (int tick = 0; tick < kRunTicks; ++tick)
            bench.page().Timer1_Timer();
        tickAllocations += AllocationCounter::count() - beforeTicks;
        startAllocations += beforeTicks - beforeStart;
    }
    if (bench.timeline().iFrame() != kRunTicks)
        state.SkipWithError("the run did not end after 155 ticks");
    state.counters["tick"] = benchmark::Counter(kRunTicks, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
    if (AllocationCounter::isCounting()) {
        state.counters["allocs_in_ticks"] = perIteration(static_cast<double>(tickAllocations));
        state.counters["allocs_in_play_click"] = perIteration(static_cast<double>(startAllocations));
    }
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

// Counts the paint events of the page's surface, its buttons and its frame.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(platform::Form& form)
        : form_(form)
    {
        form.installEventFilter(this);
        form.surface()->installEventFilter(this);
        for (QObject* child : form.surface()->children())
            child->installEventFilter(this);
    }
    ~PaintCounter() override
    {
        form_.removeEventFilter(this);
        form_.surface()->removeEventFilter(this);
        for (QObject* child : form_.surface()->children())
            child->removeEventFilter(this);
    }
    long surface = 0;
    long surfaceNotWhole = 0;
    double surfacePixels = 0;
    long frame = 0;
    long buttons = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == &form_) {
            ++frame;
        } else if (watched == form_.surface()) {
            ++surface;
            const QRegion& region = static_cast<QPaintEvent*>(event)->region();
            if (region.boundingRect() != form_.surface()->rect())
                ++surfaceNotWhole;
            for (const QRect& rectangle : region)
                surfacePixels += static_cast<double>(rectangle.width()) * rectangle.height();
        } else {
            ++buttons;
        }
        return false;
    }

private:
    platform::Form& form_;
};

// One tick with the page shown (on the offscreen screen): the composition,
// then Qt's repaint of what changed and its flush. The ticks draw the frame
// before and the frame alternately, so that each shows a tick's change.
void BM_ShownTick(benchmark::State& state)
{
    BenchPage& bench = sharedBenchPage();
    const FramePoint earlier = prepareFrame(bench, static_cast<int>(state.range(0)) - 1);
    const FramePoint point = prepareFrame(bench, static_cast<int>(state.range(0)));
    platform::Form& form = bench.page().window().form();
    form.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    PaintCounter paints(form);
    const std::uint64_t allocationsBefore = AllocationCounter::count();
    bool frameBefore = true;
    for (auto _ : state) {
        bench.timeline() = frameBefore ? earlier.before : point.before;
        frameBefore = !frameBefore;
        bench.page().Timer1_Timer();
        QCoreApplication::processEvents();
    }
    const auto allocations = static_cast<double>(AllocationCounter::count() - allocationsBefore);
    form.hide();
    QCoreApplication::processEvents();

    if (AllocationCounter::isCounting())
        state.counters["allocs_per_tick"] = perIteration(allocations);
    state.counters["surface_paints"] = perIteration(static_cast<double>(paints.surface));
    state.counters["surface_part_paints"] = perIteration(static_cast<double>(paints.surfaceNotWhole));
    state.counters["surface_pixels"] = perIteration(paints.surfacePixels);
    state.counters["button_paints"] = perIteration(static_cast<double>(paints.buttons));
    state.counters["frame_paints"] = perIteration(static_cast<double>(paints.frame));
}
BENCHMARK(BM_ShownTick)->ArgName("frame")->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelmora::bench
