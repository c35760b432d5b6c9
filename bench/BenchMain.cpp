/*
 * Runs the benchmarks inside a Qt application and reports them through RatioReporter. The
 * application and the font substitutions come first, since the benchmarks draw with Qt, and the
 * shared page is released while the application still exists.
 */
#include "AllocationCounter.h"
#include "BenchPage.h"
#include "RatioReporter.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace qelmora::bench {
void registerBlockCopyBenchmarks();
}

int main(int argc, char* argv[])
{
    // The benchmarks compose without a screen, as the widget tests do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qelmora"));
    qelmora::platform::installFontSubstitutions();

    if (!qelmora::bench::AllocationCounter::isCounting())
        std::fprintf(stderr, "note: built with a sanitizer, allocation counts are not taken\n");

    // These are registered by hand at run time, so this must come before the benchmarks are run.
    qelmora::bench::registerBlockCopyBenchmarks();
    // Takes the library's own flags out of argv; whatever is left counts as unrecognized below.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qelmora::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The page's widgets go before the application does.
    qelmora::bench::releaseSharedBenchPage();
    return 0;
}
