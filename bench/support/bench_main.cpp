// The one entry of every benchmark program. A window benchmark (built with
// VELMORA_BENCH_WINDOWS) first gets what windows need: a QApplication on the
// offscreen platform unless another is asked for, the files' test mode so
// that no run touches the user's preferences, and the solver's first opening
// marked as done so that no run starts the tour or the update check.
#include <benchmark/benchmark.h>

#if VELMORA_BENCH_WINDOWS
#include "app/app.h"
#include "platform/files.h"

#include <QApplication>
#endif

int main(int argc, char **argv)
{
#if VELMORA_BENCH_WINDOWS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    velmora::files::setTestModeEnabled(true);
    velmora::app().launchDone = 1;
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
