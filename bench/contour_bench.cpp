// The contour tool: the level walk and the shading of the cells beside plain C++ doing the same
// work without the checks, the window's Plot of 100 levels with its yields and repaints, and the
// worst case (levels -32768 .. 32767) stopped by Close.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

#include "bench/window_bench.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "platform/forms.h"
#include "plots/Form10.h"
#include "plots/Form11.h"
#include "plots/colour_shading.h"
#include "plots/contour_map.h"

namespace {

// x^2 + y^2 over -2 .. 2 on 100 x 100 cells, as Calc leaves it.
std::unique_ptr<Plots::NodeGrid> BowlGrid() {
  auto g = std::make_unique<Plots::NodeGrid>();
  g->NumX = g->NumY = 100;
  g->XMin = g->YMin = -2;
  g->XMax = g->YMax = 2;
  g->XStep = g->YStep = 0.04;
  for (int i = 0; i <= 100; ++i)
    for (int j = 0; j <= 100; ++j) {
      const double x = 0.04 * i - 2, y = 0.04 * j - 2;
      g->ZGrid[i][j] = x * x + y * y;
    }
  return g;
}

// ---- The level walk: 100 levels over 10000 cells ----

// What a walk found: the sum of its segments' coordinates and their number.
struct WalkSum {
  double coordinates = 0;
  long segments = 0;
  bool operator==(const WalkSum&) const = default;
};

WalkSum LevelWalk(const Plots::NodeGrid& grid) {
  WalkSum found;
  Plots::TraceContourLevels(
      grid, {0, 99, 1},
      [&](double xa, double ya, double xb, double yb) {
        found.coordinates += xa + ya + xb + yb;
        ++found.segments;
      },
      [] { return true; });
  return found;
}

// The same rule in a plain loop, without the checks and the sink: a node at or above a level
// lies above it, and every edge between the sides gets its crossing. The bowl has no cell of four
// crossings (the corner sums A + D and B + C are equal), so two crossings make each segment.
WalkSum PlainLevelWalk(const Plots::NodeGrid& g) {
  WalkSum found;
  for (int level = 0; level <= 99; ++level)
    for (int j = 0; j < 100; ++j) {
      const double y = 0.04 * j + -2;  // YStep * j + YMin, as the walk computes it
      for (int i = 0; i < 100; ++i) {
        const double x = 0.04 * i + -2;
        const double a = g.ZGrid[i][j], b = g.ZGrid[i + 1][j], c = g.ZGrid[i][j + 1], d = g.ZGrid[i + 1][j + 1];
        double xs[4], ys[4];
        int n = 0;
        const auto add = [&](double px, double py) {
          xs[n] = px;
          ys[n++] = py;
        };
        if ((a >= level) != (b >= level)) add((level - a) * 0.04 / (b - a) + x, y);
        if ((c >= level) != (d >= level)) add((level - c) * 0.04 / (d - c) + x, y + 0.04);
        if ((a >= level) != (c >= level)) add(x, y + (level - a) * 0.04 / (c - a));
        if ((b >= level) != (d >= level)) add(0.04 + x, y + (level - b) * 0.04 / (d - b));
        if (n == 2) {
          found.coordinates += xs[0] + ys[0] + xs[1] + ys[1];
          ++found.segments;
        }
      }
    }
  return found;
}

void BM_LevelWalk(benchmark::State& state) {
  auto grid = BowlGrid();
  WalkSum found;
  for (auto _ : state) found = LevelWalk(*grid);
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * 100 * 10000);
}
BENCHMARK(BM_LevelWalk)->Unit(benchmark::kMillisecond);

void BM_LevelWalkPlain(benchmark::State& state) {
  auto grid = BowlGrid();
  // Both walks must find the same segments, or the comparison means nothing.
  if (!(PlainLevelWalk(*grid) == LevelWalk(*grid))) return state.SkipWithError("the walks found other segments");
  WalkSum found;
  for (auto _ : state) found = PlainLevelWalk(*grid);
  benchmark::DoNotOptimize(found);
  state.counters["segments"] = double(found.segments);
  state.SetItemsProcessed(state.iterations() * 100 * 10000);
}
BENCHMARK(BM_LevelWalkPlain)->Unit(benchmark::kMillisecond);

// ---- Shading 10000 cells on the Contour Map window ----

void BM_ShadeCells(benchmark::State& state) {
  WindowBench::App();
  Module1::ResetEngineState();
  Plots::SelectScheme(Module1::SchemeMultiColor);
  auto grid = BowlGrid();
  Form11& map = Forms::Show<Form11>();
  Plots::FrameSpans spans;
  for (auto _ : state) Plots::ShadeContourCells(*map.Display, *grid, 0, 8, spans);
  state.SetItemsProcessed(state.iterations() * 10000);
  Forms::UnloadAll();
}
BENCHMARK(BM_ShadeCells)->Unit(benchmark::kMillisecond);

// The same quadrilaterals filled by one painter on an image of the map's size.
void BM_ShadeCellsPlain(benchmark::State& state) {
  WindowBench::App();
  auto grid = BowlGrid();
  QImage image(286, 274, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    for (int i = 0; i < 100; ++i)
      for (int k = 0; k < 100; ++k) {
        const double h = (grid->ZGrid[k][i] + grid->ZGrid[k][i + 1] + grid->ZGrid[k + 1][i + 1] + grid->ZGrid[k + 1][i]) / 4;
        const int q = int(std::lround(h * 255 / 8));
        const QColor colour(q, q, 0);
        painter.setPen(colour);
        painter.setBrush(colour);
        const auto px = [](double u, int size) { return int(std::lround(size * (u + 0.2) / 1.6)); };
        const QPoint corners[4] = {{px(k / 100.0, 286), px(1 - i / 100.0, 274)},
                                   {px(k / 100.0, 286), px(1 - (i + 1) / 100.0, 274)},
                                   {px((k + 1) / 100.0, 286), px(1 - (i + 1) / 100.0, 274)},
                                   {px((k + 1) / 100.0, 286), px(1 - i / 100.0, 274)}};
        painter.drawPolygon(corners, 4, Qt::WindingFill);
      }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ShadeCellsPlain)->Unit(benchmark::kMillisecond);

// ---- The window ----

// The Contour window after Calc of x^2+y^2 on 100 x 100 cells, with its level boxes filled.
Form10& ContourWindow(const char* lo, const char* hi, bool shaded) {
  WindowBench::App();
  Module1::ResetEngineState();
  Module1::InitEngine();
  Forms::get<Form1>().Text1->setText("x^2+y^2");
  Form10& form = Forms::Show<Form10>();
  for (QLineEdit* box : {form.Text1, form.Text4}) box->setText("-2");
  for (QLineEdit* box : {form.Text2, form.Text5}) box->setText("2");
  for (QLineEdit* box : {form.Text3, form.Text6}) box->setText("100");
  form.Text7->setText(lo);
  form.Text8->setText(hi);
  form.Text9->setText("1");
  if (shaded) form.Check1->click();
  form.Command1->click();
  return form;
}

// Plot of the levels 0 .. 99 with a yield after every row of every level.
void BM_PlotHundredLevels(benchmark::State& state) {
  Form10& form = ContourWindow("0", "99", state.range(0) == 1);
  for (auto _ : state) form.Command3->click();
  Forms::UnloadAll();
}
BENCHMARK(BM_PlotHundredLevels)->Arg(0)->Arg(1)->ArgName("shaded")->Unit(benchmark::kMillisecond);

// Lines drawn on the map for 300 ms with a yield after each, as a long Plot draws: the map
// repaints at most every 16 ms, however often the events are handled.
void BM_RepaintsWhileDrawing(benchmark::State& state) {
  WindowBench::App();
  Form11& map = Forms::Show<Form11>();
  WindowBench::PaintCounter counter;
  map.Display->installEventFilter(&counter);
  map.Display->SetScale(0, 0, 1, 1);
  long lines = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    counter.paints = 0;
    while (clock.elapsed() < 300) {
      const float t = float(lines++ % 1000) / 1000;
      map.Display->Line(t, 0, 1 - t, 1, Platform::Rgb(0, 0, 255));
      Forms::YieldToEventLoop();
    }
    state.counters["ms_per_repaint"] = double(clock.elapsed()) / double(std::max(counter.paints, 1L));
  }
  state.counters["lines"] = double(lines);
  Forms::UnloadAll();
}
BENCHMARK(BM_RepaintsWhileDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

// The worst case, levels -32768 .. 32767: Close pressed after 200 ms ends it. The time is from
// the press to the end of Plot; the longest gap between the events a 1 ms timer asks for tells
// how responsive the window stays.
void BM_WorstCaseStopsOnClose(benchmark::State& state) {
  for (auto _ : state) {
    Form10& form = ContourWindow("-32768", "32767", false);
    QElapsedTimer sinceClose, sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      if (sinceTick.isValid()) longestGap = std::max(longestGap, sinceTick.elapsed());
      sinceTick.start();
    });
    ticker.start(1);
    QTimer::singleShot(200, form.Command2, [&form, &sinceClose] {
      sinceClose.start();
      form.Command2->click();
    });
    form.Command3->click();
    state.SetIterationTime(double(sinceClose.nsecsElapsed()) / 1e9);
    state.counters["longest_gap_ms"] = double(longestGap);
    ticker.stop();
    Forms::UnloadAll();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_WorstCaseStopsOnClose)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
