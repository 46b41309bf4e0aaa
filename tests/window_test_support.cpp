/*
 * Drives real windows for tests and measures what they show. Every test begins with no windows, a
 * reset engine, an empty dialog script and its own temporary directory; helpers then look widgets
 * up by object name, act on them and run the pending events. The later functions compare text with
 * the room it has, in controls and in a chart's scene, where one shared scan supplies the visible
 * labels and their places.
 */
#include "tests/window_test_support.h"

#include <QAbstractButton>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "engine/module1.h"
#include "main/Form3.h"
#include "platform/forms.h"

namespace TestSupport {

ScriptedDialogs& Dialogs() {
  static ScriptedDialogs dialogs;
  return dialogs;
}

void ProcessEvents() {
  // Handling one event can post others, so several rounds run. Deferred deletes are sent
  // explicitly because processEvents leaves them pending when no event loop is running.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void WindowTest::SetUp() {
  Forms::UnloadAll();
  ProcessEvents();
  Module1::ResetEngineState();
  // Cleared after the unloading, so a message box recorded while old windows close doesn't count
  // in the new test.
  Dialogs() = ScriptedDialogs{};
  previousDir_ = QDir::currentPath();
  dir_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(dir_->isValid());
  QDir::setCurrent(dir_->path());
}

void WindowTest::TearDown() {
  Forms::UnloadAll();
  ProcessEvents();
  // Leave the directory before reset() deletes it: some platforms refuse to remove the current
  // directory.
  QDir::setCurrent(previousDir_);
  dir_.reset();
}

QString WindowTest::Dir() const { return dir_->path(); }

QWidget* Find(QWidget* root, const char* objectName) {
  // findChild looks at descendants only, so the root is tested first. The result is null when no
  // name matches.
  if (root->objectName() == objectName) return root;
  return root->findChild<QWidget*>(objectName);
}

void Click(QWidget* root, const char* objectName) {
  auto* b = Child<QAbstractButton>(root, objectName);
  ASSERT_NE(b, nullptr);
  // click() does nothing on a disabled button, so without this check the test would go on as if it
  // had clicked. A failed ASSERT leaves only this function, not the calling test.
  ASSERT_TRUE(b->isEnabled()) << objectName << " is disabled";
  b->click();
  ProcessEvents();
}

void Type(QWidget* root, const char* objectName, const QString& text) {
  auto* box = Child<QLineEdit>(root, objectName);
  ASSERT_NE(box, nullptr);
  box->selectAll();
  box->del();
  QTest::keyClicks(box, text);
}

QString LabelText(QWidget* root, const char* objectName) {
  auto* l = Child<QLabel>(root, objectName);
  return l ? l->text() : QString();
}

std::vector<std::string> TextsThatDoNotFit(QWidget* window) {
  std::vector<std::string> misfits;
  auto check = [&](QWidget* w, const QString& text, int needed, int room) {
    // isVisibleTo skips controls hidden within the window. Text exactly as wide as its room fits.
    if (!text.isEmpty() && w->isVisibleTo(window) && needed > room)
      misfits.push_back(w->objectName().toStdString() + ": " + text.toStdString() + " (" + std::to_string(needed) +
                        " > " + std::to_string(room) + ")");
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QFontMetrics m = w->fontMetrics();
    // A push button is also a QAbstractButton, so it must be tested first. With the allowance of
    // 6, a caption 70 wide needs 76 and is reported on a button 75 wide.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      check(w, b->text(), m.horizontalAdvance(b->text()) + 6, b->width());
    } else if (auto* c = qobject_cast<QAbstractButton*>(w)) {  // check boxes, option buttons
      check(w, c->text(), c->sizeHint().width(), c->width());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      // A wrapped label may take several lines, so its one-line width proves nothing.
      if (!l->wordWrap()) check(w, l->text(), m.horizontalAdvance(l->text()), l->contentsRect().width());
    } else if (auto* f = qobject_cast<QGroupBox*>(w)) {
      check(w, f->title(), m.horizontalAdvance(f->title()) + 12, f->width());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      check(w, e->text(), m.horizontalAdvance(e->text()) + 6, e->contentsRect().width());
    }
  }
  return misfits;
}

namespace {
// The visible texts of the chart's scene (its tick labels: the charts have no titles or
// legends), with their places in chart widget pixels.
std::vector<std::pair<std::string, QRect>> ShownLabels(const Platform::Chart& chart) {
  std::vector<std::pair<std::string, QRect>> labels;
  auto* view = chart.findChild<QChartView*>();
  if (!view) return labels;
  for (QGraphicsItem* item : view->scene()->items()) {
    QString text;
    if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item)) text = rich->toPlainText();
    else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item)) text = simple->text();
    if (!item->isVisible() || text.isEmpty()) continue;
    // Two steps: scene to viewport, then viewport to chart widget, so places can be compared with
    // chart.rect().
    const QRect inView = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
    labels.emplace_back(text.toStdString(), QRect(view->viewport()->mapTo(&chart, inView.topLeft()), inView.size()));
  }
  return labels;
}
}  // namespace

ChartLabels AxisLabels(const Platform::Chart& chart) {
  auto* view = chart.findChild<QChartView*>();
  if (!view) return {};
  // The x labels lie below the plot area, the y labels beside it.
  const QPointF plotBottomLeft = view->chart()->mapToScene(view->chart()->plotArea().bottomLeft());
  const int plotBottom = view->viewport()->mapTo(&chart, view->mapFromScene(plotBottomLeft)).y();
  std::vector<std::pair<int, std::string>> xs, ys;
  for (const auto& [text, place] : ShownLabels(chart)) {
    // Screen y grows downwards, so y centres are negated: 180, 100 and 20 become -180, -100 and
    // -20, which sort from bottom to top.
    if (place.center().y() > plotBottom) xs.emplace_back(place.center().x(), text);
    else ys.emplace_back(-place.center().y(), text);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  ChartLabels labels;
  for (const auto& [at, text] : xs) labels.x.push_back(text);
  for (const auto& [at, text] : ys) labels.y.push_back(text);
  return labels;
}

std::vector<std::string> LabelsThatDoNotFit(const Platform::Chart& chart) {
  std::vector<std::string> misfits;
  const auto labels = ShownLabels(chart);
  for (size_t i = 0; i < labels.size(); ++i) {
    const auto& [text, place] = labels[i];
    if (text.find("...") != std::string::npos || text.find("\u2026") != std::string::npos)
      misfits.push_back(text + " (shortened)");
    else if (!chart.rect().contains(place))
      misfits.push_back(text + " (beyond the chart)");
    // Looking only at earlier labels reports each overlapping pair once, under the later label.
    for (size_t j = 0; j < i; ++j)
      if (place.intersects(labels[j].second)) misfits.push_back(text + " (over " + labels[j].first + ")");
  }
  return misfits;
}

QString ErrorWindowText() {
  if (!Forms::IsLoaded<Form3>() || !Forms::get<Form3>().isVisible()) return {};
  return Forms::get<Form3>().Label1->text();
}

}  // namespace TestSupport
