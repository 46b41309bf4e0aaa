#pragma once
// The 3-D chart (`CB3DGraph1`): a matrix of levels (0..100), one row of bins per segment, drawn
// as a waterfall: each segment a line of its levels, shifted up and right per segment, drawn
// from the last segment to the first and filled beneath with the background so that a nearer
// line hides what lies behind it. Frequency runs to the right, time into the depth, the level
// upwards; three axis labels and a frame. Plain QPainter, so it renders offscreen and prints.
#include <QPolygonF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <vector>

namespace Platform {

using LevelMatrix = std::vector<std::vector<float>>;  // levels[segment][bin]

// Where the waterfall lies in a widget of a size: the front line's base from (left, bottom)
// over width, level 100 at height above it, the last segment shifted by (depthX, -depthY).
struct WaterfallFrame {
  double left, bottom, width, height, depthX, depthY;
};
WaterfallFrame WaterfallFrameFor(QSizeF size);

// The line of every segment in widget pixels, segment 0 first; bin c of B lies at
// left + width * c / (B - 1) (a lone bin at left) plus the segment's shift.
std::vector<QPolygonF> WaterfallLines(const LevelMatrix& levels, QSizeF size);

class WaterfallChart : public QWidget {
  Q_OBJECT
 public:
  explicit WaterfallChart(QWidget* parent = nullptr);
  void SetAxisLabels(const QString& x, const QString& y, const QString& z);
  // The drawing operation: shows the matrix.
  void Draw(const LevelMatrix& levels);

  const LevelMatrix& Levels() const { return levels_; }
  int DrawCount() const { return drawCount_; }
  QStringList AxisLabels() const { return {xLabel_, yLabel_, zLabel_}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LevelMatrix levels_;
  QString xLabel_, yLabel_, zLabel_;
  int drawCount_ = 0;
};

}  // namespace Platform
