// The 3-D views on a 100 x 100 grid: Cube, Hide and the shaded surface with its 10000 yields,
// each pressed on the Contour window, beside plain C++ drawing the same lines or cells with one
// painter and no checks.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "bench/window_bench.h"
#include "plots/Form10.h"
#include "plots/Form11.h"

namespace {

constexpr int kN = 100;
constexpr int kColumns = 200;

// The Contour window after Calc of x^2-y^2 over -2 .. 2 on 100 x 100 cells.
Form10& SaddleWindow(bool shaded) {
  WindowBench::StartWith("x^2-y^2");
  Form10& form = Forms::Show<Form10>();
  for (QLineEdit* box : {form.Text1, form.Text4}) box->setText("-2");
  for (QLineEdit* box : {form.Text2, form.Text5}) box->setText("2");
  for (QLineEdit* box : {form.Text3, form.Text6}) box->setText("100");
  if (shaded) form.Check1->click();
  form.Command1->click();
  return form;
}

// Presses a view's button again and again; a view that yields also reports how often the map
// repainted meanwhile.
void PressView(benchmark::State& state, bool shaded, QPushButton* Form10::*button, bool yields) {
  Form10& form = SaddleWindow(shaded);
  Forms::Show<Form11>();
  WindowBench::PaintCounter counter;
  Forms::get<Form11>().Display->installEventFilter(&counter);
  QElapsedTimer clock;
  clock.start();
  for (auto _ : state) (form.*button)->click();
  if (yields) state.counters["ms_per_repaint"] = double(clock.elapsed()) / double(std::max(counter.paints, 1L));
  Forms::UnloadAll();
}

void BM_Cube(benchmark::State& state) { PressView(state, false, &Form10::Command4, false); }
BENCHMARK(BM_Cube)->Unit(benchmark::kMillisecond);

void BM_Hide(benchmark::State& state) { PressView(state, false, &Form10::Command5, true); }
BENCHMARK(BM_Hide)->Unit(benchmark::kMillisecond);

void BM_ShadedSurface(benchmark::State& state) { PressView(state, true, &Form10::Command4, true); }
BENCHMARK(BM_ShadedSurface)->Unit(benchmark::kMillisecond);

// ---- Plain C++: the projected saddle at the default angles, drawn on an image of the map's size ----

struct Projected {
  std::array<std::array<QPointF, kN + 1>, kN + 1> node;  // window pixels
  std::array<std::array<double, kN + 1>, kN + 1> px, py, z;
};

Projected ProjectSaddle(int width, int height) {
  WindowBench::App();
  Projected p;
  const double ax = 20 * M_PI / 180, ay = 30 * M_PI / 180;
  const double w = std::cos(ax) + std::cos(ay), h = std::sin(ax) + 1 + std::sin(ay);
  for (int i = 0; i <= kN; ++i)
    for (int j = 0; j <= kN; ++j) {
      const double x = 0.04 * i - 2, y = 0.04 * j - 2;
      p.z[i][j] = x * x - y * y;
      p.px[i][j] = std::cos(ax) * i / kN - std::cos(ay) * j / kN;
      p.py[i][j] = std::sin(ax) * i / kN + std::sin(ay) * j / kN + (p.z[i][j] + 4) / 8;
      p.node[i][j] = {width * (w / 2 + p.px[i][j] + 0.5) / (w + 1), height * (h - p.py[i][j] + 0.5) / (h + 1)};
    }
  return p;
}

// An image of the map's size.
QImage MapImage() { return QImage(286, 274, QImage::Format_ARGB32_Premultiplied); }

void BM_CubePlain(benchmark::State& state) {
  QImage image = MapImage();
  const Projected p = ProjectSaddle(image.width(), image.height());
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i < kN; ++i) painter.drawLine(p.node[i][j], p.node[i + 1][j]);
    for (int i = 0; i <= kN; ++i)
      for (int j = 0; j < kN; ++j) painter.drawLine(p.node[i][j], p.node[i][j + 1]);
  }
}
BENCHMARK(BM_CubePlain)->Unit(benchmark::kMillisecond);

// Two floating horizons over 201 columns, each line interpolated between its points at every
// column it spans, then drawn where it moved them; no scan rules, no checks.
void BM_HidePlain(benchmark::State& state) {
  QImage image = MapImage();
  const Projected p = ProjectSaddle(image.width(), image.height());
  const double w = std::cos(20 * M_PI / 180) + std::cos(30 * M_PI / 180);
  const double left = -std::cos(30 * M_PI / 180), spacing = w / kColumns;
  const double sx = image.width() / (w + 1), sy = image.height() / 2.84;
  std::array<double, kColumns + 1> upper, lower;
  std::array<bool, kColumns + 1> movedUp, movedDown;
  std::vector<QLineF> segments;
  segments.reserve(2 * kColumns);
  const auto pass = [&](QPainter& painter, bool rows) {
    upper.fill(0);
    lower.fill(3);
    for (int a = 0; a <= kN; ++a) {
      movedUp.fill(false);
      movedDown.fill(false);
      for (int b = 0; b < kN; ++b) {
        const int i0 = rows ? b : a, j0 = rows ? a : b, i1 = rows ? b + 1 : a, j1 = rows ? a : b + 1;
        const double x0 = p.px[i0][j0], x1 = p.px[i1][j1], y0 = p.py[i0][j0], y1 = p.py[i1][j1];
        const int c0 = int(std::ceil((std::min(x0, x1) - left) / spacing));
        const int c1 = int(std::floor((std::max(x0, x1) - left) / spacing));
        for (int c = std::max(c0, 0); c <= std::min(c1, kColumns); ++c) {
          const double y = y0 + (y1 - y0) * (left + c * spacing - x0) / (x1 - x0);
          if (y > upper[c]) upper[c] = y, movedUp[c] = true;
          if (y < lower[c]) lower[c] = y, movedDown[c] = true;
        }
      }
      segments.clear();
      for (int c = 0; c < kColumns; ++c) {
        const double xa = (c * spacing + 0.5 + w / 2 + left) * sx, xb = xa + spacing * sx;
        if (movedUp[c] && movedUp[c + 1]) segments.push_back({xa, (2.34 - upper[c]) * sy, xb, (2.34 - upper[c + 1]) * sy});
        if (movedDown[c] && movedDown[c + 1]) segments.push_back({xa, (2.34 - lower[c]) * sy, xb, (2.34 - lower[c + 1]) * sy});
      }
      painter.drawLines(segments.data(), int(segments.size()));
    }
  };
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    pass(painter, true);
    pass(painter, false);
  }
}
BENCHMARK(BM_HidePlain)->Unit(benchmark::kMillisecond);

// The 10000 cells back to front, each filled in its colour, without the yields.
void BM_ShadedSurfacePlain(benchmark::State& state) {
  QImage image = MapImage();
  const Projected p = ProjectSaddle(image.width(), image.height());
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int j = kN; j >= 1; --j)
      for (int i = kN - 1; i >= 0; --i) {
        const double mean = (p.z[i + 1][j] + p.z[i][j] + p.z[i + 1][j - 1] + p.z[i][j - 1]) / 4;
        const QColor colour(0, int(std::lround((mean + 4) * 255 / 8)), 0);
        painter.setPen(colour);
        painter.setBrush(colour);
        const QPoint corners[4] = {p.node[i][j].toPoint(), p.node[i + 1][j].toPoint(), p.node[i + 1][j - 1].toPoint(),
                                   p.node[i][j - 1].toPoint()};
        painter.drawPolygon(corners, 4, Qt::WindingFill);
      }
  }
}
BENCHMARK(BM_ShadedSurfacePlain)->Unit(benchmark::kMillisecond);

}  // namespace
