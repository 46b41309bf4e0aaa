#pragma once
// The chart control of every tool window (`Graph1`): written property by property through its
// numbered members, fed point by point, drawn on the draw request. It keeps a plain model of
// what was written, which tests read, and renders the last drawing with Qt Charts.
//
// Members:
//   19 chart kind: 6 lines, 7 lines on a logarithmic y scale, 3 histogram, 9 scatter
//   30 number of points, 31 number of data sets (writing either empties the chart)
//   42 current point index (from 1), 43 current data set (from 1)
//   16 value (y) of the current point in the current set
//   46 x position of the current point in the current set (the index until written)
//   52[k] colour of data set k, a number of the 16-colour palette (9 light blue, 12 light red)
//   7  draw request
//   34 pair setting: at 1 a point of a later set whose x position was not written takes that of
//      the same point of set 1 (two curves over one x)
//   1, 17, 20, 22, 29, 40, 41: set-up values, accepted and kept, no effect on the look.
// No write is ever refused: counts below 1 give an empty chart, a point outside the numbers
// of points and sets is left out. The tick labels are the chart's own (see chart_scale.h).
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/chart_scale.h"

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QValueAxis;

namespace Platform {

struct ChartPoint {
  int index;
  double x;
  double y;
  bool operator==(const ChartPoint&) const = default;
};

class Chart : public QWidget {
  Q_OBJECT
 public:
  explicit Chart(QWidget* parent = nullptr);
  ~Chart() override;

  // Numbered members.
  static constexpr int kKind = 19, kPointCount = 30, kSetCount = 31, kThisPoint = 42, kThisSet = 43;
  static constexpr int kValue = 16, kXPosition = 46, kDraw = 7, kSetColour = 52;
  static constexpr int kSetUpA = 20, kSetUpB = 22, kSetUpC = 1, kLogSetUp = 41;
  static constexpr int kScatterSetUpA = 40, kScatterSetUpB = 17, kScatterSetUpC = 29, kPairSetting = 34;
  // Chart kinds, the draw request's value and the colours of the two data sets.
  static constexpr int kLines = 6, kLogLines = 7, kHistogram = 3, kScatter = 9;
  static constexpr int kDrawNow = 2, kLightBlue = 9, kLightRed = 12;

  void SetProperty(int member, double value);
  void SetIndexed(int member, int index, double value);
  // The standard set-up of every tool: line chart, set-up values 3 and 0, one data set, 0.
  void StandardSetUp();
  // Hands one point over: current point, its value y, current data set, its x position.
  void HandPoint(int index, double y, int set, double x);

  // The last value written to a member (its start value when never written).
  double Property(int member) const;
  int SetColour(int set) const;
  // The points of a data set whose value has been handed over, in index order.
  std::vector<ChartPoint> Points(int set = 1) const;
  // Draw requests since the control was created.
  int DrawCount() const { return drawCount_; }
  // The pixel of this widget at which a value (x, y) of data set 1 lies in the last drawing;
  // (-1, -1) when nothing of set 1 was drawn.
  QPoint PixelOf(QPointF value) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Slot {
    double x = 0, y = 0;
    bool hasX = false, hasY = false;
  };
  int IntProperty(int member) const;
  Slot* CurrentSlot();
  double XPosition(int set, size_t i) const;
  void Clear();
  void Draw();
  // Where a value (x, y) lies in the coordinates the last drawing is made in.
  QPointF InCoordinates(QPointF value) const;
  void LayOutAxes();
  void SetGrid(QValueAxis* axis, const std::vector<Tick>& ticks);
  struct Label {
    QGraphicsSimpleTextItem* item;
    double at;  // the tick's coordinate
  };
  std::vector<Label> TextItems(const std::vector<Tick>& ticks, const QFont& font);
  void PlaceLabels();

  std::map<int, double> values_;
  std::map<int, int> colours_;
  std::vector<std::vector<Slot>> sets_;  // sets_[s - 1][i - 1], grown as points arrive
  int drawCount_ = 0;
  QChart* chart_;
  QChartView* view_;
  QAbstractSeries* firstSeries_ = nullptr;
  // The scales of the last drawing (on the logarithmic kind y is drawn as it is, over the
  // positive values logLo_ to logHi_), its axes and its tick labels.
  LinearScale xScale_, yScale_;
  bool log_ = false;
  double logLo_ = 1, logHi_ = 10;
  QValueAxis* xAxis_ = nullptr;
  QAbstractAxis* yAxis_ = nullptr;
  std::vector<Label> xLabels_, yLabels_;
  double xExtent_ = 1, yExtent_ = 1;
  double xLabelsDown_ = 0;  // from the plot area's bottom to the x labels' top
};

}  // namespace Platform
