/*
 * Draws a matrix of levels as overlapping lines in an oblique box. Draw stores a copy of the
 * matrix and requests a repaint; paintEvent then computes the frame and the lines afresh from the
 * current widget size, so resizing needs no extra step. WaterfallFrameFor supplies the same
 * geometry to the lines and to the box, which keeps them aligned.
 */
#include "platform/waterfall_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace Platform {

WaterfallFrame WaterfallFrameFor(QSizeF size) {
  const double margin = 30;
  const double depthX = size.width() * 0.25, depthY = size.height() * 0.3;
  // A 400 × 300 widget gives left 30, bottom 270, width 240, height 150 and a depth shift of 100
  // across and 90 up; a tiny widget gets a width or height of 0, not a negative one.
  return {margin,
          size.height() - margin,
          std::max(0.0, size.width() - 2 * margin - depthX),
          std::max(0.0, size.height() - 2 * margin - depthY),
          depthX,
          depthY};
}

std::vector<QPolygonF> WaterfallLines(const LevelMatrix& levels, QSizeF size) {
  const WaterfallFrame f = WaterfallFrameFor(size);
  const size_t segments = levels.size();
  std::vector<QPolygonF> lines;
  lines.reserve(segments);
  for (size_t r = 0; r < segments; ++r) {
    // A lone segment gets depth 0, which avoids a division by zero.
    const double depth = segments > 1 ? static_cast<double>(r) / static_cast<double>(segments - 1) : 0;
    const size_t bins = levels[r].size();
    QPolygonF line;
    for (size_t c = 0; c < bins; ++c) {
      const double across = bins > 1 ? static_cast<double>(c) / static_cast<double>(bins - 1) : 0;
      // In a 400 × 300 widget with 3 segments of 5 bins, a level of 50 in levels[1][2] lands at
      // (30 + 120 + 50, 270 - 45 - 75) = (200, 150).
      line << QPointF(f.left + f.width * across + f.depthX * depth,
                      f.bottom - f.depthY * depth - f.height * levels[r][c] / 100.0);
    }
    lines.push_back(line);
  }
  return lines;
}

WaterfallChart::WaterfallChart(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setMinimumSize(320, 240);
}

void WaterfallChart::SetAxisLabels(const QString& x, const QString& y, const QString& z) {
  xLabel_ = x;
  yLabel_ = y;
  zLabel_ = z;
  update();
}

void WaterfallChart::Draw(const LevelMatrix& levels) {
  levels_ = levels;
  ++drawCount_;
  update();
}

void WaterfallChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSizeF area = size();
  const WaterfallFrame f = WaterfallFrameFor(area);
  const QColor background = palette().color(QPalette::Base);
  painter.fillRect(rect(), background);

  // The frame: the floor of the box and its two upright edges at the back and the left.
  const QPointF frontLeft(f.left, f.bottom), frontRight(f.left + f.width, f.bottom);
  const QPointF depth(f.depthX, -f.depthY), up(0, -f.height);
  painter.setPen(QPen(Qt::gray, 1));
  painter.drawPolygon(QPolygonF{frontLeft, frontRight, frontRight + depth, frontLeft + depth});
  painter.drawLine(frontLeft, frontLeft + up);
  painter.drawLine(frontLeft + depth, frontLeft + depth + up);
  painter.drawLine(frontRight + depth, frontRight + depth + up);

  const std::vector<QPolygonF> lines = WaterfallLines(levels_, area);
  const double stepY = lines.size() > 1 ? f.depthY / static_cast<double>(lines.size() - 1) : 0;
  painter.setPen(QPen(Qt::darkBlue, 1));
  // The test comes before the decrement, so index 0 is still drawn and the unsigned index is not
  // used after it wraps.
  for (size_t r = lines.size(); r-- > 0;) {
    const QPolygonF& line = lines[r];
    if (line.isEmpty()) continue;
    const double base = f.bottom - stepY * static_cast<double>(r);
    QPolygonF under = line;
    // Two points on the segment's own base close the line into an area that reaches down to the
    // floor.
    under << QPointF(line.back().x(), base) << QPointF(line.front().x(), base);
    painter.setBrush(background);
    // No outline for the fill, or its sides and base would show as lines.
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(under);
    painter.setPen(QPen(Qt::darkBlue, 1));
    painter.drawPolyline(line);
  }

  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(QPointF(f.left + f.width / 2, f.bottom + 20), xLabel_);
  painter.drawText(frontRight + depth / 2 + QPointF(8, 0), yLabel_);
  painter.drawText(frontLeft + up + QPointF(-20, -6), zLabel_);
}

}  // namespace Platform
