// The quadratic solver's graph redrawn on its canvas (the paint a slider drag
// or a keystroke asks for) and the lab window's recompute with 20 terms.

#include "tools/calculators/window/lab_report.h"
#include "tools/calculators/window/quadratic.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::calculators;

namespace {

void BM_QuadraticGraphPaint(benchmark::State &state)
{
    auto &w = ui::implicit<Quadratic>();
    w.get(quadratic_ctl::a_field)->SetText(QStringLiteral("0.01"));
    w.get(quadratic_ctl::scalemenu)->SetListIndex(0);
    auto *canvas = w.get(quadratic_ctl::Canvas1);
    QImage target(canvas->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        canvas->render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
    w.Close();
}
BENCHMARK(BM_QuadraticGraphPaint)->Unit(benchmark::kMicrosecond);

void BM_LabRecomputeTwentyTerms(benchmark::State &state)
{
    auto &w = ui::implicit<LabReport>();
    w.get(labreport_ctl::DataPopUp)->SetListIndex(19);
    auto *list = w.get(labreport_ctl::LabBox);
    for (int i = 0; i < 20; ++i) {
        list->SetCell(i, 1, QString::number(9.8 + 0.01 * i));
        w.value[size_t(i)] = float(9.8 + 0.01 * i);
    }
    w.get(labreport_ctl::actualField)->SetText(QStringLiteral("9.81"));
    for (auto _ : state)
        w.mainCalcMethod();
    w.Close();
}
BENCHMARK(BM_LabRecomputeTwentyTerms)->Unit(benchmark::kMicrosecond);

} // namespace
