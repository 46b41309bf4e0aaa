/*
 * Offers five colour schemes as radio buttons. The choice is kept in five Module1 flags and not in
 * the form: form_Load looks for the flag that is 1 and clicks its option, and each option's
 * handler passes its own flag to Plots::SelectScheme. The scheme is therefore stored by the click
 * itself, and Close only unloads the window.
 */
#include "plots/Form19.h"

#include "engine/module1.h"
#include "platform/controls.h"
#include "plots/colour_shading.h"

namespace {

QRadioButton* MakeOption(QWidget* parent, const char* name, QColor captionColour) {
  auto* option = new QRadioButton(parent);
  option->setObjectName(name);
  // Both text roles are set, so the caption keeps its colour whichever of the two the widget style
  // paints it with.
  Platform::SetColour(option, QPalette::WindowText, captionColour);
  Platform::SetColour(option, QPalette::ButtonText, captionColour);
  return option;
}

}  // namespace

Form19::Form19() : Forms::FormBase("Form19") {
  using namespace Platform;
  SetColour(this, QPalette::Window, QColor(192, 192, 192));
  setAutoFillBackground(true);
  Frame1 = MakeFrame(this, "Frame1");
  PlaceTwips(Frame1, 240, 120, 1572, 2292);
  Option1 = MakeOption(Frame1, "Option1", QColor(0, 255, 0));
  Option2 = MakeOption(Frame1, "Option2", QColor(255, 0, 0));
  Option3 = MakeOption(Frame1, "Option3", QColor(0, 255, 255));
  Option4 = MakeOption(Frame1, "Option4", QColor(255, 255, 0));
  Option5 = MakeOption(Frame1, "Option5", QColor(0, 0, 0));
  int top = 360;
  for (QRadioButton* option : {Option1, Option2, Option3, Option4, Option5}) {
    // The tops run 360, 720, 1080, 1440, 1800; the last option ends at 2052, inside the frame
    // height of 2292.
    PlaceTwips(option, 240, top, 1572 - 2 * 120, 252);
    top += 360;
  }
  Command1 = MakeButton(this, "Command1");
  PlaceTwips(Command1, 960, 2640, 732, 252);
  // Twips to pixels, rounded to the nearest: 2059 / 15 = 137 and 3079 / 15 = 205.
  setFixedSize((2052 + 7) / 15, (3072 + 7) / 15);
  ApplyCaptions(Captions(), 1);

  OnClick(Option1, &Form19::Option1_Click);
  OnClick(Option2, &Form19::Option2_Click);
  OnClick(Option3, &Form19::Option3_Click);
  OnClick(Option4, &Form19::Option4_Click);
  OnClick(Option5, &Form19::Option5_Click);
  OnClick(Command1, &Form19::Command1_Click);
}

void Form19::form_Load() {
  using namespace Module1;
  if (Language == 2) SetJapaneseCaptions();
  // The option of the current scheme, selected as a click selects it.
  if (SchemeRed == 1) {
    // click() also runs the handler, which writes the same scheme back to the flags. The else-if
    // chain stops at the first flag that is 1; when none is, no option is selected here.
    Option2->click();
  } else if (SchemeGreen == 1) {
    Option1->click();
  } else if (SchemeSkyBlue == 1) {
    Option3->click();
  } else if (SchemeYellow == 1) {
    Option4->click();
  } else if (SchemeMultiColor == 1) {
    Option5->click();
  }
}

std::vector<Platform::Caption> Form19::Captions() {
  return {{this, "Color Situation", "色"}, {Frame1, "Color", "色"},          {Option1, "Green", "緑"},
          {Option2, "Red", "赤"},          {Option3, "SkyBlue", "水色"},     {Option4, "Yellow", "黄"},
          {Option5, "MultiColor", "多色"}, {Command1, "Close", "中止"}};
}

void Form19::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

// The flag goes by reference, since SelectScheme writes the 1 into it.
void Form19::Option1_Click() { Plots::SelectScheme(Module1::SchemeGreen); }
void Form19::Option2_Click() { Plots::SelectScheme(Module1::SchemeRed); }
void Form19::Option3_Click() { Plots::SelectScheme(Module1::SchemeSkyBlue); }
void Form19::Option4_Click() { Plots::SelectScheme(Module1::SchemeYellow); }
void Form19::Option5_Click() { Plots::SelectScheme(Module1::SchemeMultiColor); }

void Form19::Command1_Click() { Unload(); }
