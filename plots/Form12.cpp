/*
 * Builds a fixed-size dialog and moves two angles between its text boxes and Module1. form_Load
 * and Command1_Click both end in ShowAngles, so the boxes are refilled from the stored angles.
 * Parsing and range limits are left to Plots::DecideAxisAngles, which writes into
 * Module1::AxisAngleX and AxisAngleY.
 */
#include "plots/Form12.h"

#include "engine/module1.h"
#include "platform/controls.h"
#include "plots/axis_angles.h"

namespace {

QLineEdit* MakeAngleBox(QWidget* parent, const char* name) {
  QLineEdit* box = Platform::MakeTextBox(parent, name);
  Platform::SetColour(box, QPalette::Base, QColor(192, 255, 255));
  return box;
}

}  // namespace

Form12::Form12() : Forms::FormBase("Form12") {
  using namespace Platform;
  SetColour(this, QPalette::Window, QColor(192, 192, 192));
  setAutoFillBackground(true);
  Frame1 = MakeFrame(this, "Frame1");
  PlaceTwips(Frame1, 120, 120, 3132, 612);
  Label1 = MakeLabel(Frame1, "Label1");
  Text1 = MakeAngleBox(Frame1, "Text1");
  Label2 = MakeLabel(Frame1, "Label2");
  Text2 = MakeAngleBox(Frame1, "Text2");
  Label3 = MakeLabel(Frame1, "Label3");
  PlaceTwips(Label1, 240, 240, 480, 252);
  PlaceTwips(Text1, 720, 240, 492, 264);
  PlaceTwips(Label2, 1440, 240, 480, 252);
  PlaceTwips(Text2, 1920, 240, 492, 264);
  PlaceTwips(Label3, 2640, 240, 372, 252);
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  PlaceTwips(Command1, 960, 960, 732, 252);
  PlaceTwips(Command2, 2280, 960, 732, 252);
  // 15 twips make a pixel; adding 7 makes the integer division round to the nearest: 3444 gives
  // 3451 / 15 = 230 and 1356 gives 1363 / 15 = 90.
  setFixedSize((3444 + 7) / 15, (1356 + 7) / 15);
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form12::Command1_Click);
  OnClick(Command2, &Form12::Command2_Click);
}

void Form12::form_Load() {
  // The constructor has applied caption set 1 already, so only language 2 needs another pass.
  if (Module1::Language == 2) SetJapaneseCaptions();
  ShowAngles();
}

std::vector<Platform::Caption> Form12::Captions() {
  return {{this, "Axis Angle", "角度"}, {Frame1, "Angle", "角度"},     {Label1, "Xaxis", "X軸"},
          {Label2, "Yaxis", "Y軸"},     {Label3, "Deg", "度"},         {Command1, "Decide", "決定"},
          {Command2, "Close", "中止"}};
}

void Form12::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form12::ShowAngles() {
  Text1->setText(Platform::FromEngine(Plots::AngleText(Module1::AxisAngleX)));
  Text2->setText(Platform::FromEngine(Plots::AngleText(Module1::AxisAngleY)));
}

// Decide: stores the typed angles, kept in range, and shows what was stored. A box without a
// number stores nothing; the boxes then show the angles kept.
void Form12::Command1_Click() {
  // Both angles are passed by reference and change together or not at all. Typing 100 and 90 makes
  // a sum of 190, so 20 and 30 are stored and ShowAngles replaces the typed text.
  Plots::DecideAxisAngles(Platform::ToEngine(Text1->text()), Platform::ToEngine(Text2->text()), Module1::AxisAngleX,
                          Module1::AxisAngleY);
  ShowAngles();
}

void Form12::Command2_Click() { Unload(); }
