/*
 * Draws the first column of Module1::RecordStore as a line of points when the user asks for it.
 * Nothing is plotted on opening; each press of Command1 reads the store afresh, so the chart shows
 * the record as it was at that press.
 */
#include "data/Form24.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/module1.h"
#include "engine/recordstore.h"
#include "platform/controls.h"
#include "platform/printer.h"

using namespace Platform;

Form24::Form24() : FormBase("Form24") {
  Graph1 = new Chart(this);
  Graph1->setObjectName("Graph1");
  Graph1->setMinimumSize(480, 320);
  Command3 = MakeButton(this, "Command3");
  Command2 = MakeButton(this, "Command2");
  Command1 = MakeButton(this, "Command1");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command3, Command2}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  // The stretch of 1 gives extra height to the chart, not to the buttons.
  layout->addWidget(Graph1, 1);
  layout->addLayout(buttons);
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form24::Command1_Click);
  OnClick(Command2, &Form24::Command2_Click);
  OnClick(Command3, &Form24::Command3_Click);
}

std::vector<Caption> Form24::Captions() {
  return {{this, "File Display", "表示"}, {Command3, "Print", "印刷"}, {Command2, "Close", "中止"},
          {Command1, "Display", "表示"}};
}

void Form24::SetJapaneseCaptions() { ApplyCaptions(Captions(), 2); }

void Form24::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
}

// Display: the first column of the store from RecXMin in RecCount equal steps; an empty store
// is a chart of no points.
void Form24::Command1_Click() {
  using Module1::RecordStore;
  // A negative count becomes 0, and no more than 5000 entries of the store are read.
  const int n = std::clamp<int>(RecordStore.RecCount, 0, 5000);
  Graph1->StandardSetUp();
  Graph1->SetProperty(Chart::kPointCount, n);
  // Dividing by RecCount leaves the last point one step short of RecXMax: from 0 to 10 with 5
  // points, step is 2 and the points lie at 0, 2, 4, 6 and 8. With float limits of -3e38 and 3e38
  // the difference overflows to infinity, which the next test catches.
  double step = n > 0 ? (RecordStore.RecXMax - RecordStore.RecXMin) / RecordStore.RecCount : 0.0f;
  // A range too wide for a single-precision difference is stepped in double precision.
  if (!std::isfinite(step)) step = (double{RecordStore.RecXMax} - RecordStore.RecXMin) / RecordStore.RecCount;
  Module1::VarSource = 1;
  // Both the chart and the store count from 1, so point 1 lies exactly at RecXMin.
  for (int i = 1; i <= n; ++i) Graph1->HandPoint(i, RecordStore.RecData[i].x, 1, RecordStore.RecXMin + (i - 1) * step);
  Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
}

void Form24::Command2_Click() { Unload(); }

void Form24::Command3_Click() { PrintWindowImage(this); }
