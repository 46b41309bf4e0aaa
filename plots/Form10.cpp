/*
 * Samples an expression on a grid and draws the result on Form11's surface as a contour map or a
 * 3-D view. Calc fills Grid, ZMin and ZMax, and the drawing commands read them without sampling
 * again, so Calc has to come first for a new expression or rectangle. Module1::ColorMode (1 on, -1
 * off) decides between shaded and plain drawing. Long steps get YieldUntilStopped as a callback,
 * and because windows can close during a yield, the target surface is looked up through the form
 * registry instead of being stored.
 */
#include "plots/Form10.h"

#include "engine/module1.h"
#include "engine/protocol.h"
#include "engine/tool_run.h"
#include "main/main_window.h"
#include "platform/controls.h"
#include "plots/Form11.h"
#include "plots/Form12.h"
#include "plots/Form19.h"
#include "plots/colour_shading.h"
#include "plots/contour_map.h"
#include "plots/grid_axis_boxes.h"
#include "plots/hidden_lines.h"
#include "plots/shaded_surface.h"
#include "plots/wireframe.h"

namespace {

using Platform::PlaceTwips;
using Platform::ToEngine;

// One frame of the window: from box, "～", to box, a label and a count box in a row.
QGroupBox* MakeRangeFrame(QWidget* parent, const char* name, int top, QLineEdit*& from, QLabel*& tilde,
                          QLineEdit*& to, QLabel*& label, QLineEdit*& count, const char* fromName,
                          const char* tildeName, const char* toName, const char* labelName, const char* countName) {
  // The controls are children of the frame, so their positions count from its corner, not the
  // window's. The reference parameters hand the new controls back to the form's members.
  QGroupBox* frame = Platform::MakeFrame(parent, name);
  PlaceTwips(frame, 240, top, 2892, 612);
  from = Platform::MakeTextBox(frame, fromName);
  tilde = Platform::MakeLabel(frame, tildeName);
  to = Platform::MakeTextBox(frame, toName);
  label = Platform::MakeLabel(frame, labelName);
  count = Platform::MakeTextBox(frame, countName);
  PlaceTwips(from, 240, 240, 492, 264);
  PlaceTwips(tilde, 840, 240, 360, 252);
  PlaceTwips(to, 1200, 240, 492, 264);
  PlaceTwips(label, 1800, 240, 480, 252);
  PlaceTwips(count, 2280, 240, 372, 264);
  return frame;
}

}  // namespace

Form10::Form10() : Forms::FormBase("Form10") {
  using namespace Platform;
  // The label numbers don't run evenly through the frames: the third takes Label6 and Label7,
  // because Label5 is the result text in Frame4.
  Frame1 = MakeRangeFrame(this, "Frame1", 120, Text1, Label1, Text2, Label2, Text3, "Text1", "Label1", "Text2",
                          "Label2", "Text3");
  Frame2 = MakeRangeFrame(this, "Frame2", 960, Text4, Label3, Text5, Label4, Text6, "Text4", "Label3", "Text5",
                          "Label4", "Text6");
  Frame3 = MakeRangeFrame(this, "Frame3", 1800, Text7, Label6, Text8, Label7, Text9, "Text7", "Label6", "Text8",
                          "Label7", "Text9");
  Command1 = MakeButton(this, "Command1");
  Command3 = MakeButton(this, "Command3");
  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  Check2 = new QCheckBox(this);
  Check2->setObjectName("Check2");
  Command4 = MakeButton(this, "Command4");
  Command5 = MakeButton(this, "Command5");
  Command6 = MakeButton(this, "Command6");
  Command2 = MakeButton(this, "Command2");
  PlaceTwips(Command1, 3360, 240, 732, 252);
  PlaceTwips(Command3, 3360, 720, 732, 252);
  PlaceTwips(Check1, 3360, 1200, 900, 252);
  PlaceTwips(Check2, 3360, 2520, 900, 252);
  PlaceTwips(Command4, 4320, 240, 732, 252);
  PlaceTwips(Command5, 4320, 720, 732, 252);
  PlaceTwips(Command6, 4320, 1200, 732, 252);
  PlaceTwips(Command2, 4320, 2520, 732, 252);
  Frame4 = MakeFrame(this, "Frame4");
  PlaceTwips(Frame4, 3360, 1680, 1692, 612);
  Label5 = MakeLabel(Frame4, "Label5");
  PlaceTwips(Label5, 360, 240, 1272, 252);
  // Converts twips to pixels at 15 to the pixel, with 7 added so that the division rounds to the
  // nearest: 5275 / 15 gives 351 and 2947 / 15 gives 196.
  setFixedSize((5268 + 7) / 15, (2940 + 7) / 15);
  // Captions() lists pointers to the controls, so this has to follow the creation of all of them.
  // The second argument picks the language column: 1 English, 2 Japanese.
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form10::Command1_Click);
  OnClick(Command2, &Form10::Command2_Click);
  OnClick(Command3, &Form10::Command3_Click);
  OnClick(Command4, &Form10::Command4_Click);
  OnClick(Command5, &Form10::Command5_Click);
  OnClick(Command6, &Form10::Command6_Click);
  OnClick(Check1, &Form10::Check1_Click);
  OnClick(Check2, &Form10::Check2_Click);
}

void Form10::form_Load() {
  using namespace Module1;
  if (Language == 2) SetJapaneseCaptions();
  VarSource = 1;
  // Shading starts switched off; Check1_Click only flips the sign, so this value must be 1 or -1
  // and never 0.
  ColorMode = -1;
  Plots::SelectScheme(SchemeGreen);
  Check2->setChecked(false);
  // Sets the surface to match the cleared Print box. Fetching Form11 here may load it, but does
  // not show it.
  Forms::get<Form11>().Display->SetPersistent(false);
  ColumnEps = 0.001;
  AxisAngleX = 20;
  AxisAngleY = 30;
}

std::vector<Platform::Caption> Form10::Captions() {
  // The "～" labels keep their caption in both languages.
  return {{this, "Contour", "等高線"},  {Frame1, "X Axis", "X軸"},       {Label1, "～", "～"},
          {Label2, "Num", "分割"},      {Frame2, "Y Axis", "Y軸"},       {Label3, "～", "～"},
          {Label4, "Num", "分割"},      {Frame3, "Plot Institute", "作図設定"}, {Label6, "～", "～"},
          {Label7, "Dist", "間隔"},     {Frame4, "Min Max", "最小最大"}, {Command1, "Calc", "計算"},
          {Command2, "Close", "中止"},  {Command3, "Plot", "作図"},      {Command4, "Cube", "立体"},
          {Command5, "Hide", "隠線"},   {Command6, "Color", "色"},       {Check1, "Color", "色"},
          {Check2, "Print", "印刷"}};
}

void Form10::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

// Calc: samples the Function box on the grid and shows the range of its values.
void Form10::Command1_Click() {
  // Lives until the handler returns, so the run covers the compiling and the reading of the boxes
  // as well as the sampling.
  Module1::ToolRun run;
  if (run.Refused()) return;
  // Every early end leaves this text.
  Label5->setText("計算中");
  Module1::SavedRow row;
  if (!Module1::CompileText(MainWindow::FunctionText(), Module1::kXYCompile, row)) return;
  // The values go straight into Grid. If the y boxes are then refused, Grid already holds the new
  // x range beside the earlier node values.
  if (!Plots::ReadGridAxis(Text1, Text2, Text3, Grid.XMin, Grid.XMax, Grid.NumX)) return;
  if (!Plots::ReadGridAxis(Text4, Text5, Text6, Grid.YMin, Grid.YMax, Grid.NumY)) return;
  Module1::ToolRun::Guarded(Module1::OnFailure::Quiet, [&] {
    // A false result means the sampling did not finish. The extremes are then left alone, so ZMin
    // and ZMax still come from the last Calc that did.
    if (!Plots::SampleGrid(row, Grid, [this] { return YieldUntilStopped(); })) return;
    const Plots::GridExtremes extremes = Plots::FindExtremes(Grid);
    ZMax = extremes.ZMax;
    ZMin = extremes.ZMin;
    Label5->setText(Platform::FromEngine(Plots::ExtremesText(extremes)));
  });
}

void Form10::Command2_Click() {
  // Takes back the value 1 that form_Load stored, then closes this window together with the map,
  // angle and colour windows that belong to it.
  Module1::VarSource = -1;
  Unload();
  Forms::Unload<Form11>();
  Forms::Unload<Form12>();
  Forms::Unload<Form19>();
}

// Plot: the contour map of the grid, with its levels from the Plot Institute boxes. It leaves
// StopFlag as it finds it: a stop still pending ends the map after its first row.
void Form10::Command3_Click() {
  Module1::RunGuard run;
  if (run.Refused()) return;
  // The map window comes up before the level boxes are read, so it appears even when they are
  // refused.
  Forms::Show<Form11>();
  Plots::LevelRange levels;
  if (!Plots::ReadLevelBoxes(ToEngine(Text7->text()), ToEngine(Text8->text()), ToEngine(Text9->text()), levels))
    return;
  // Writes the capped interval back, so that the box shows the value the map is drawn with.
  if (levels.DistCapped) Text9->setText("100");
  Module1::ToolRun::Guarded(Module1::OnFailure::Quiet, [&] {
    // The order matters: shading clears the surface and fills the cells, then the frame and the
    // contour lines go on top. Shading any later would wipe them out.
    if (Module1::ColorMode == 1) ShadeContourCells();
    DrawContourFrame();
    Plots::TraceContourLevels(
        Grid, levels, [this](double xa, double ya, double xb, double yb) { DrawContourSegment(xa, ya, xb, yb); },
        [this] { return YieldUntilStopped(); });
  });
}

Platform::Surface& Form10::Display() { return *Forms::get<Form11>().Display; }

// The angles are read from Module1 at each call, so a change of angle shows in the next view
// drawn, not in the one already on the surface.
Plots::SurfaceView Form10::ShowSurfaceView() {
  Forms::Show<Form11>();
  return Plots::SetupSurfaceView(Display(), Module1::AxisAngleX, Module1::AxisAngleY);
}

// drawLines is called only while shading is off. With ColorMode at 1, Cube and Hide therefore both
// give the same shaded surface.
void Form10::DrawSurfaceView(const std::function<void(const Plots::SurfaceView&)>& drawLines) {
  Module1::RunGuard run;
  if (run.Refused()) return;
  Module1::ToolRun::Guarded(Module1::OnFailure::Quiet, [&] {
    const Plots::SurfaceView view = ShowSurfaceView();
    if (Module1::ColorMode == 1) {
      // Display is passed as a function, not as a surface, so that the drawing can fetch the
      // surface again after a yield during which Form11 was closed.
      Plots::DrawShadedSurface(&Form10::Display, view, Grid, ZMin, ZMax, [this] { return YieldUntilStopped(); });
    } else {
      drawLines(view);
    }
  });
}

// Cube: every row and column of the grid as a wireframe, without a yield.
void Form10::Command4_Click() {
  // A plain surface reference is enough here, because nothing yields while the wireframe is drawn.
  DrawSurfaceView([this](const Plots::SurfaceView& view) { Plots::DrawWireframe(Display(), view, Grid, ZMin, ZMax); });
}

// Hide: the wireframe without its hidden parts, with a yield after every line.
void Form10::Command5_Click() {
  DrawSurfaceView([this](const Plots::SurfaceView& view) {
    Plots::DrawHiddenLines(&Form10::Display, view, Grid, ZMin, ZMax, ColumnEps, [this] { return YieldUntilStopped(); });
  });
}

void Form10::Command6_Click() { Forms::Show<Form19>(); }

void Form10::Check1_Click() {
  using namespace Module1;
  // Flips between -1 and 1: the first click after loading gives 1, the next -1.
  ColorMode = static_cast<int16_t>(-ColorMode);
  if (ColorMode == 1) {
    // Switching on selects green each time, replacing whichever scheme was chosen before.
    Plots::SelectScheme(SchemeGreen);
  } else {
    Forms::get<Form11>().Display->EmptyPicture();
    // Goes through the dialog's own option button, so its selection and its click handler act
    // together; this loads Form19 if it is not loaded.
    Forms::get<Form19>().Option3->click();
  }
}

void Form10::Check2_Click() { Forms::get<Form11>().Display->SetPersistent(Check2->isChecked()); }

// Also writes Spans, which the frame and the segments drawn afterwards use.
void Form10::ShadeContourCells() {
  Plots::ShadeContourCells(*Forms::get<Form11>().Display, Grid, ZMin, ZMax, Spans);
}

void Form10::DrawContourFrame() {
  Platform::Surface& map = *Forms::get<Form11>().Display;
  // Only the plain map sets the scale and clears here. With shading on, ShadeContourCells has
  // already done both, and a second Cls would erase the cells.
  if (Module1::ColorMode == -1) {
    Plots::SetFrameScale(map);
    map.Cls();
  }
  Plots::DrawPlotFrame(map, Rect(), Spans);
}

// Called once per contour segment, with ends in the coordinates of the function. It fetches the
// surface each time, since the tracing yields in between.
void Form10::DrawContourSegment(double xa, double ya, double xb, double yb) {
  Plots::DrawSegment(*Forms::get<Form11>().Display, Rect(), Spans, xa, ya, xb, yb);
}
