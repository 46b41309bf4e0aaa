#include "platform/chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace Platform {
namespace {

// The chart's margin, and the padding between Qt's axes and their labels.
constexpr int kMargin = 4;
constexpr double kPadding = 4;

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

// The range of the data along one axis.
struct Range {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void Add(double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  bool Empty() const { return lo > hi; }
};

// The size Qt's axes give a label text: a text item with a half-pixel margin.
QSizeF QtLabelBox(const QFont& font, const QString& text) {
  QGraphicsTextItem label;
  label.document()->setDocumentMargin(0.5);
  label.setFont(font);
  label.setHtml(text);
  return label.boundingRect().size();
}

// What Qt's layout keeps around the plot for axes whose labels are empty: the x axis's row
// below the plot and half a label beyond its right end, the y axis's column and half a label
// above the plot; at least the room of a label "...", the axes' least size.
struct QtAxisRoom {
  double xRow, xEnd, yColumn, yEnd;
};
QtAxisRoom RoomOfEmptyLabels(const QFont& font) {
  // Measured once for the font of the axes (a text item's layout takes a good part of a draw).
  static QFont measured;
  static std::optional<QtAxisRoom> room;
  if (!room || font != measured) {
    const QSizeF empty = QtLabelBox(font, ""), least = QtLabelBox(font, "...");
    const QSizeF label = empty.expandedTo(least);
    room = {label.height() + kPadding + 1, label.width() / 2,
            std::max(empty.width() + kPadding + 2, least.width() + kPadding + 1), label.height() / 2};
    measured = font;
  }
  return *room;
}

// An axis that draws the grid and no labels of its own: Qt's layout keeps the rows of empty
// labels for it.
template <class Axis>
Axis* GridAxis(Axis* axis) {
  axis->setLabelFormat(" ");
  return axis;
}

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
  chart_->setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
  firstSeries_ = nullptr;
  xLabels_.clear();
  yLabels_.clear();

  const int kind = IntProperty(kKind);
  log_ = kind == kLogLines;
  // The lines of the data sets in values (a histogram's the outline of its bars), and the
  // ranges they cover.
  std::vector<std::pair<int, QList<QPointF>>> lines;
  Range xs, ys;
  if (kind == kHistogram) ys.Add(0);
  for (size_t s = 0; s < sets_.size(); ++s) {
    const int set = static_cast<int>(s) + 1;
    QList<QPointF> line;
    for (const ChartPoint& p : Points(set))
      if (std::isfinite(p.x) && std::isfinite(p.y)) line.append(QPointF(p.x, p.y));
    if (line.isEmpty()) continue;
    if (kind == kHistogram) line = BarOutline(line);
    for (const QPointF& p : line) {
      if (log_ && p.y() <= 0) continue;
      xs.Add(p.x());
      ys.Add(p.y());
    }
    lines.emplace_back(set, line);
  }
  xScale_ = xs.Empty() ? LinearScale() : LinearScale(xs.lo, xs.hi);
  if (log_) {
    logLo_ = ys.Empty() ? 1 : ys.lo;
    logHi_ = ys.Empty() ? 10 : ys.hi;
  } else {
    yScale_ = ys.Empty() ? LinearScale() : LinearScale(ys.lo, ys.hi);
  }

  std::vector<QAbstractSeries*> series;
  for (const auto& [set, values] : lines) {
    QList<QPointF> line;
    for (const QPointF& p : values) line.append(InCoordinates(p));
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
      std::sort(line.begin(), line.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
      scatter->replace(line);
      series.push_back(scatter);
    } else if (kind == kHistogram) {
      auto* upper = new QLineSeries;
      upper->replace(line);
      auto* lower = new QLineSeries;
      lower->append(line.front());
      lower->append(line.back());
      auto* area = new QAreaSeries(upper, lower);
      upper->setParent(area);  // the area series does not own its two lines
      lower->setParent(area);
      area->setColor(colour);
      area->setBorderColor(colour.darker());
      series.push_back(area);
    } else {
      for (const QList<QPointF>& run : log_ ? PositiveRuns(line) : std::vector{line}) {
        auto* curve = new QLineSeries;
        curve->setPen(QPen(colour, 2));
        curve->replace(run);
        series.push_back(curve);
      }
    }
    if (set == 1 && series.size() > before) firstSeries_ = series[before];
  }

  // Qt's axes draw the grid; the chart writes the tick labels itself (LayOutAxes).
  xAxis_ = GridAxis(new QValueAxis);
  xAxis_->setRange(0, xScale_.Extent());
  chart_->addAxis(xAxis_, Qt::AlignBottom);
  if (log_) {
    yAxis_ = GridAxis(new QLogValueAxis);
  } else {
    auto* valueAxis = GridAxis(new QValueAxis);
    valueAxis->setRange(0, yScale_.Extent());
    yAxis_ = valueAxis;
  }
  chart_->addAxis(yAxis_, Qt::AlignLeft);
  for (QAbstractSeries* s : series) {
    chart_->addSeries(s);
    s->attachAxis(xAxis_);
    s->attachAxis(yAxis_);
  }
  connect(chart_, &QChart::plotAreaChanged, this, &Chart::PlaceLabels);
  LayOutAxes();  // before the view lays the chart out
  view_->setChart(chart_);
  delete previous;
}

QPointF Chart::InCoordinates(QPointF value) const {
  return {xScale_.Coordinate(value.x()), log_ ? value.y() : yScale_.Coordinate(value.y())};
}

void Chart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutAxes();
}

// Chooses the ticks whose labels fit the chart at its size, and makes room for them: the
// chart's layout keeps only Qt's rows for the empty labels of its axes.
void Chart::LayOutAxes() {
  if (!xAxis_) return;
  const QSizeF size = QSizeF(this->size().expandedTo(minimumSize()));
  const QFont font = xAxis_->labelsFont();
  const QFontMetricsF metrics(font);
  const double textHeight = metrics.height();
  auto textWidth = [&](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); };
  qreal left, top, right, bottom;
  chart_->layout()->getContentsMargins(&left, &top, &right, &bottom);
  const QtAxisRoom room = RoomOfEmptyLabels(font);
  // The x labels stand below the lowest y label.
  xLabelsDown_ = std::ceil(textHeight / 2) + 1;
  const int extraBottom = static_cast<int>(std::ceil(std::max(xLabelsDown_ + textHeight + 1 - room.xRow, 0.0)));
  const double plotHeight = size.height() - top - bottom - 2 * kMargin - extraBottom - room.yEnd - room.xRow;
  auto fitsAlongY = [&](const std::vector<Tick>& ticks, double extent) {
    for (size_t i = 1; i < ticks.size(); ++i)
      if (plotHeight * (ticks[i].at - ticks[i - 1].at) / extent < textHeight + 2) return false;
    return true;
  };
  std::vector<Tick> yTicks;
  if (log_) {
    const LogScale scale = DecadeScale(logLo_, logHi_, fitsAlongY);
    auto* logAxis = static_cast<QLogValueAxis*>(yAxis_);
    logAxis->setBase(std::pow(10.0, scale.decadesPerTick));
    logAxis->setMinorTickCount(scale.decadesPerTick == 1 ? 8 : 0);
    logAxis->setRange(scale.lo, scale.hi);
    yTicks = scale.ticks;
    yExtent_ = std::log10(scale.hi) - std::log10(scale.lo);
  } else {
    yTicks = yScale_.Ticks(fitsAlongY);
    yExtent_ = yScale_.Extent();
    SetGrid(static_cast<QValueAxis*>(yAxis_), yTicks);
  }
  double yWidth = 0;
  for (const Tick& t : yTicks) yWidth = std::max(yWidth, textWidth(t.label));
  // Beside the plot: the y labels, and half of the first and of the last x label.
  auto sideMargins = [&](const std::vector<Tick>& ticks) {
    const double halfFirst = ticks.empty() ? 0 : textWidth(ticks.front().label) / 2;
    const double halfLast = ticks.empty() ? 0 : textWidth(ticks.back().label) / 2;
    const double leftOfPlot = std::max({yWidth + kPadding + 2, halfFirst + 1, room.yColumn});
    return std::pair{static_cast<int>(std::ceil(leftOfPlot - room.yColumn)),
                     static_cast<int>(std::ceil(std::max(halfLast + 1, room.xEnd) - room.xEnd))};
  };
  auto fitsAlongX = [&](const std::vector<Tick>& ticks, double extent) {
    const auto [extraLeft, extraRight] = sideMargins(ticks);
    const double plotWidth =
        size.width() - left - right - 2 * kMargin - extraLeft - extraRight - room.yColumn - room.xEnd;
    for (size_t i = 1; i < ticks.size(); ++i) {
      const double needed = (textWidth(ticks[i - 1].label) + textWidth(ticks[i].label)) / 2 + 6;
      if (plotWidth * (ticks[i].at - ticks[i - 1].at) / extent < needed) return false;
    }
    return true;
  };
  const std::vector<Tick> xTicks = xScale_.Ticks(fitsAlongX);
  xExtent_ = xScale_.Extent();
  SetGrid(xAxis_, xTicks);
  const auto [extraLeft, extraRight] = sideMargins(xTicks);
  chart_->setMargins(QMargins(kMargin + extraLeft, kMargin, kMargin + extraRight, kMargin + extraBottom));

  for (const Label& l : xLabels_) delete l.item;
  for (const Label& l : yLabels_) delete l.item;
  xLabels_ = TextItems(xTicks, font);
  yLabels_ = TextItems(yTicks, font);
  PlaceLabels();
}

// Grid lines at the ticks.
void Chart::SetGrid(QValueAxis* axis, const std::vector<Tick>& ticks) {
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(ticks.empty() ? 0 : ticks.front().at);
  axis->setTickInterval(ticks.size() < 2 ? axis->max() - axis->min() : ticks[1].at - ticks[0].at);
}

std::vector<Chart::Label> Chart::TextItems(const std::vector<Tick>& ticks, const QFont& font) {
  std::vector<Label> labels;
  for (const Tick& t : ticks) {
    auto* item = new QGraphicsSimpleTextItem(QString::fromStdString(t.label), chart_);
    item->setFont(font);
    item->setBrush(xAxis_->labelsBrush());
    labels.push_back({item, t.at});
  }
  return labels;
}

// The labels at their ticks: the x labels centred below the plot area, the y labels to its
// left.
void Chart::PlaceLabels() {
  const QRectF plot = chart_->plotArea();
  for (const Label& l : xLabels_) {
    const QRectF box = l.item->boundingRect();
    const double x = plot.left() + plot.width() * l.at / xExtent_;
    l.item->setPos(std::round(x - box.width() / 2), std::round(plot.bottom() + xLabelsDown_));
  }
  for (const Label& l : yLabels_) {
    const QRectF box = l.item->boundingRect();
    const double y = plot.bottom() - plot.height() * l.at / yExtent_;
    l.item->setPos(std::round(plot.left() - kPadding - 1 - box.width()), std::round(y - box.height() / 2));
  }
}

QPoint Chart::PixelOf(QPointF value) const {
  if (!firstSeries_) return {-1, -1};
  const QPointF inChart = chart_->mapToPosition(InCoordinates(value), firstSeries_);
  const QPoint inViewport = view_->mapFromScene(chart_->mapToScene(inChart));
  return view_->viewport()->mapTo(this, inViewport);
}

}  // namespace Platform
