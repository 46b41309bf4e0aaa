#include "platform/chart.h"

#include <QAreaSeries>
#include <QChart>
#include <utility>
#include <QChartView>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

// The control's 16-colour palette.
QColor PaletteColour(int n) {
  static const QColor palette[16] = {
      {0, 0, 0},      {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
      {170, 0, 0},    {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
      {85, 85, 85},   {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
      {255, 85, 85},  {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
  return palette[((n % 16) + 16) % 16];
}

// A filled round marker of the given diameter in pixels.
QImage Dot(const QColor& colour, int size) {
  QImage dot(size, size, QImage::Format_ARGB32_Premultiplied);
  dot.fill(Qt::transparent);
  QPainter painter(&dot);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QRectF(0, 0, size, size));
  return dot;
}

// The value range shown along one axis: the data's range, widened when it is a single value.
struct Range {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void Add(double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  bool Empty() const { return lo > hi; }
  void Finish(double emptyLo, double emptyHi) {
    if (Empty()) {
      lo = emptyLo;
      hi = emptyHi;
    } else if (lo == hi) {
      const double pad = lo == 0 ? 1 : std::fabs(lo) * 0.1;
      lo -= pad;
      hi += pad;
    }
  }
};

// Splits a line at the points a logarithmic axis cannot place (y <= 0).
std::vector<QList<QPointF>> PositiveRuns(const QList<QPointF>& line) {
  std::vector<QList<QPointF>> runs(1);
  for (const QPointF& p : line) {
    if (p.y() > 0) {
      runs.back().append(p);
    } else if (!runs.back().isEmpty()) {
      runs.emplace_back();
    }
  }
  if (runs.back().isEmpty()) runs.pop_back();
  return runs;
}

// The outline of a histogram: one bar per point, from its x to the next point's x (the last
// bar as wide as the one before it, a lone bar 1 wide), standing on y = 0.
QList<QPointF> BarOutline(const QList<QPointF>& points) {
  QList<QPointF> outline;
  double width = 1;
  for (qsizetype i = 0; i < points.size(); ++i) {
    if (i + 1 < points.size()) width = points[i + 1].x() - points[i].x();
    const double x = points[i].x(), y = points[i].y();
    outline << QPointF(x, 0) << QPointF(x, y) << QPointF(x + width, y) << QPointF(x + width, 0);
  }
  return outline;
}

}  // namespace

Chart::Chart(QWidget* parent) : QWidget(parent), chart_(new QChart), view_(new QChartView(chart_)) {
  values_ = {{kKind, kLines}, {kPointCount, 0}, {kSetCount, 1}, {kThisPoint, 1}, {kThisSet, 1}};
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  setMinimumSize(360, 260);
  Draw();
  drawCount_ = 0;
}

Chart::~Chart() = default;

void Chart::SetProperty(int member, double value) {
  values_[member] = value;
  switch (member) {
    case kPointCount:
    case kSetCount:
      Clear();
      break;
    case kValue:
      if (Slot* s = CurrentSlot()) {
        s->y = value;
        s->hasY = true;
      }
      break;
    case kXPosition:
      if (Slot* s = CurrentSlot()) {
        s->x = value;
        s->hasX = true;
      }
      break;
    case kDraw:
      Draw();
      break;
    default:
      break;
  }
}

void Chart::StandardSetUp() {
  SetProperty(kKind, kLines);
  SetProperty(kSetUpA, 3);
  SetProperty(kSetUpB, 0);
  SetProperty(kSetCount, 1);
  SetProperty(kSetUpC, 0);
}

void Chart::HandPoint(int index, double y, int set, double x) {
  SetProperty(kThisPoint, index);
  SetProperty(kValue, y);
  SetProperty(kThisSet, set);
  SetProperty(kXPosition, x);
}

void Chart::SetIndexed(int member, int index, double value) {
  if (member == kSetColour) colours_[index] = static_cast<int>(std::clamp(value, -32768.0, 32767.0));
}

double Chart::Property(int member) const {
  auto it = values_.find(member);
  return it == values_.end() ? 0 : it->second;
}

int Chart::SetColour(int set) const {
  auto it = colours_.find(set);
  if (it != colours_.end()) return it->second;
  return set % 2 == 1 ? 9 : 12;
}

int Chart::IntProperty(int member) const {
  const double v = Property(member);
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -2147483648.0, 2147483647.0)));
}

Chart::Slot* Chart::CurrentSlot() {
  const int index = IntProperty(kThisPoint), set = IntProperty(kThisSet);
  if (index < 1 || index > IntProperty(kPointCount) || set < 1 || set > IntProperty(kSetCount))
    return nullptr;
  if (sets_.size() < static_cast<size_t>(set)) sets_.resize(set);
  auto& cells = sets_[set - 1];
  if (cells.size() < static_cast<size_t>(index)) cells.resize(index);
  return &cells[index - 1];
}

void Chart::Clear() { sets_.clear(); }

// A point's own x position; without one, the index, or with the pair setting 1 the x position
// of the same point of data set 1 when that has one.
double Chart::XPosition(int set, size_t i) const {
  const Slot& own = sets_[set - 1][i];
  if (own.hasX) return own.x;
  const bool shared = IntProperty(kPairSetting) == 1 && set > 1;
  if (shared && i < sets_[0].size() && sets_[0][i].hasX) return sets_[0][i].x;
  return static_cast<double>(i + 1);
}

std::vector<ChartPoint> Chart::Points(int set) const {
  std::vector<ChartPoint> points;
  if (set < 1 || static_cast<size_t>(set) > sets_.size()) return points;
  const auto& cells = sets_[set - 1];
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i].hasY) continue;
    const int index = static_cast<int>(i) + 1;
    points.push_back({index, XPosition(set, i), cells[i].y});
  }
  return points;
}

// Each drawing is a chart of its own: the control's last drawing stays on screen until the next
// draw request, whatever is written meanwhile.
void Chart::Draw() {
  ++drawCount_;
  QChart* previous = chart_;
  chart_ = new QChart;
  chart_->legend()->hide();
  chart_->setBackgroundRoundness(0);
  chart_->setMargins(QMargins(4, 4, 4, 4));
  firstSeries_ = nullptr;

  const int kind = IntProperty(kKind);
  const bool log = kind == kLogLines;
  std::vector<QAbstractSeries*> series;
  Range xs, ys;
  if (kind == kHistogram) ys.Add(0);
  for (size_t s = 0; s < sets_.size(); ++s) {
    const int set = static_cast<int>(s) + 1;
    QList<QPointF> line;
    for (const ChartPoint& p : Points(set))
      if (std::isfinite(p.x) && std::isfinite(p.y)) line.append(QPointF(p.x, p.y));
    if (line.isEmpty()) continue;
    const QColor colour = PaletteColour(SetColour(set));
    const size_t before = series.size();
    if (kind == kScatter) {
      // Unconnected points: a series without a line that paints a marker image at every
      // point in one go; a marker item per point (a scatter series) takes a good part of a
      // second for a few thousand points.
      auto* scatter = new QLineSeries;
      scatter->setPen(Qt::NoPen);
      scatter->setMarkerSize(7);
      scatter->setLightMarker(Dot(colour, 7));
      scatter->setPointsVisible(true);
      // In x order the unseen line takes the least work to lay out.
      QList<QPointF> sorted = line;
      std::sort(sorted.begin(), sorted.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
      scatter->replace(sorted);
      series.push_back(scatter);
    } else if (kind == kHistogram) {
      const QList<QPointF> outline = BarOutline(line);
      auto* upper = new QLineSeries;
      upper->replace(outline);
      auto* lower = new QLineSeries;
      lower->append(outline.front());
      lower->append(outline.back());
      auto* area = new QAreaSeries(upper, lower);
      upper->setParent(area);  // the area series does not own its two lines
      lower->setParent(area);
      area->setColor(colour);
      area->setBorderColor(colour.darker());
      line = outline;
      series.push_back(area);
    } else {
      for (const QList<QPointF>& run : log ? PositiveRuns(line) : std::vector{line}) {
        auto* curve = new QLineSeries;
        curve->setPen(QPen(colour, 2));
        curve->replace(run);
        series.push_back(curve);
      }
    }
    for (const QPointF& p : line) {
      if (log && p.y() <= 0) continue;
      xs.Add(p.x());
      ys.Add(p.y());
    }
    if (set == 1 && series.size() > before) firstSeries_ = series[before];
  }

  xs.Finish(0, 1);
  auto* xAxis = new QValueAxis;
  xAxis->setRange(xs.lo, xs.hi);
  xAxis->applyNiceNumbers();
  chart_->addAxis(xAxis, Qt::AlignBottom);
  QAbstractAxis* yAxis;
  if (log) {
    ys.Finish(1, 10);
    auto* logAxis = new QLogValueAxis;
    logAxis->setLabelFormat("%g");
    logAxis->setMinorTickCount(8);
    double lo = std::pow(10.0, std::floor(std::log10(ys.lo)));
    double hi = std::pow(10.0, std::ceil(std::log10(ys.hi)));
    if (hi <= lo) hi = lo * 10;
    logAxis->setRange(lo, hi);
    yAxis = logAxis;
  } else {
    ys.Finish(0, 1);
    auto* valueAxis = new QValueAxis;
    valueAxis->setRange(ys.lo, ys.hi);
    valueAxis->applyNiceNumbers();
    yAxis = valueAxis;
  }
  chart_->addAxis(yAxis, Qt::AlignLeft);
  for (QAbstractSeries* s : series) {
    chart_->addSeries(s);
    s->attachAxis(xAxis);
    s->attachAxis(yAxis);
  }
  view_->setChart(chart_);
  delete previous;
}

QPoint Chart::PixelOf(QPointF value) const {
  if (!firstSeries_) return {-1, -1};
  const QPointF inChart = chart_->mapToPosition(value, firstSeries_);
  const QPoint inViewport = view_->mapFromScene(chart_->mapToScene(inChart));
  return view_->viewport()->mapTo(this, inViewport);
}

}  // namespace Platform
