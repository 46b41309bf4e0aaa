/*
 * Builds a fixed-size window filled by its drawing surface, with three buttons on top; other code
 * draws through the public Display pointer, while the buttons open Form12, print the window or
 * close it.
 */
#include "plots/Form11.h"

#include "engine/module1.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "plots/Form12.h"

Form11::Form11() : Forms::FormBase("Form11") {
  using namespace Platform;
  Display = new DrawingSurface(this);
  Display->setObjectName("Display");
  Display->SetBackColor(Rgb(255, 255, 224));
  Display->SetForeColor(Rgb(0, 0, 0));
  PlaceTwips(Display, 0, 0, 4284, 4116);
  // Later siblings stack above earlier ones, so the buttons are created after Display; otherwise
  // the surface would cover them.
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");
  Command1 = MakeButton(this, "Command1");
  PlaceTwips(Command2, 240, 3720, 732, 252);
  PlaceTwips(Command3, 1320, 3720, 732, 252);
  PlaceTwips(Command1, 3360, 3720, 732, 252);
  // The window takes its size from the surface, so Display must have been placed before this.
  setFixedSize(Display->size());
  ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form11::Command1_Click);
  OnClick(Command2, &Form11::Command2_Click);
  OnClick(Command3, &Form11::Command3_Click);
}

void Form11::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
}

std::vector<Platform::Caption> Form11::Captions() {
  return {{this, "Contour Map", "等高線図"},
          {Command2, "Angle", "角度"},
          {Command3, "Print", "印刷"},
          {Command1, "Close", "中止"}};
}

void Form11::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form11::Command1_Click() {
  Unload();
  // The angle dialog goes away together with the window it was opened from.
  Forms::Unload<Form12>();
}

void Form11::Command2_Click() { Forms::Show<Form12>(); }

void Form11::Command3_Click() { Platform::PrintWindowImage(this); }
