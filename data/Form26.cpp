/*
 * Lays out a sheet of text boxes for multiple-regression figures and offers Print and Close. The
 * constructor builds the widgets and applies the first caption set; loading switches to the
 * Japanese set when that language is chosen. Nothing here computes or fills in a figure: the boxes
 * are public for other code to write by index, so each index must keep its place in the grid.
 */
#include "data/Form26.h"

#include <QGridLayout>
#include <string>

#include "engine/module1.h"
#include "platform/controls.h"
#include "platform/printer.h"

Form26::Form26() : FormBase("Form26") {
  // Index 0 is skipped, so it stays null in both arrays and each index matches the number in its
  // widget's object name.
  for (int i = 1; i < static_cast<int>(Label.size()); ++i)
    Label[i] = Platform::MakeLabel(this, ("Label" + std::to_string(i)).c_str());
  for (int i = 1; i < static_cast<int>(Text.size()); ++i)
    Text[i] = Platform::MakeTextBox(this, ("Text" + std::to_string(i)).c_str());
  Command2 = Platform::MakeButton(this, "Command2");
  Command1 = Platform::MakeButton(this, "Command1");

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label[13], 0, 1, 1, 2, Qt::AlignCenter);
  layout->addWidget(Label[14], 0, 3, Qt::AlignCenter);
  for (int c = 0; c < 3; ++c) layout->addWidget(Label[7 + c], 1, 1 + c, Qt::AlignCenter);
  // The rows of three boxes: Average, Variance, then under the covariance heads the rest.
  const int rowLabels[] = {1, 2, 3, 4, 6};
  const int gridRows[] = {2, 3, 5, 6, 7};
  // Row r takes three consecutive boxes: r = 2 puts Label[3] and Text[7] to Text[9] in grid row 5.
  // Grid row 4 is left free for the covariance heads, and Label[5] is passed over because its row
  // has one box only.
  for (int r = 0; r < 5; ++r) {
    layout->addWidget(Label[rowLabels[r]], gridRows[r], 0);
    for (int c = 0; c < 3; ++c) layout->addWidget(Text[3 * r + c + 1], gridRows[r], 1 + c);
  }
  layout->addWidget(Label[11], 4, 1, Qt::AlignCenter);
  layout->addWidget(Label[10], 4, 2, Qt::AlignCenter);
  layout->addWidget(Label[12], 4, 3, Qt::AlignCenter);
  layout->addWidget(Label[5], 8, 0);
  layout->addWidget(Text[16], 8, 1);
  layout->addWidget(Label[15], 9, 1, 1, 3);
  for (int c = 0; c < 3; ++c) layout->addWidget(Text[17 + c], 10, 1 + c);
  layout->addWidget(Command2, 9, 4);
  layout->addWidget(Command1, 10, 4);
  resize(520, 360);
  Platform::ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form26::Command1_Click);
  OnClick(Command2, &Form26::Command2_Click);
}

std::vector<Platform::Caption> Form26::Captions() {
  return {{this, "Multiple Regression Analysis", "重回帰分析"},
          {Label[13], "Expeositive Var", "説明変数"},
          {Label[14], "Objective Var", "目的変数"},
          {Label[7], "ｘ", "ｘ"},
          {Label[8], "ｙ", "ｙ"},
          {Label[9], "ｚ", "ｚ"},
          {Label[1], "Average", "平均値"},
          {Label[2], "Variance", "分散"},
          {Label[11], "Sxy", "Sxy"},
          {Label[10], "Sxz", "Sxz"},
          {Label[12], "Syz", "Syz"},
          {Label[3], "Covariance", "共分散"},
          {Label[4], "SimpleCorre", "単相関"},
          {Label[6], "PartialCorre", "偏相関"},
          {Label[5], "MultipleCorre", "重相関"},
          {Label[15], "ｚ = ａ･ｘ + ｂ･ｙ + ｃ", "ｚ = ａ･ｘ + ｂ･ｙ + ｃ"},
          {Command2, "Print", "印刷"},
          {Command1, "Close", "中止"}};
}

void Form26::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form26::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
}

void Form26::Command1_Click() { Unload(); }

void Form26::Command2_Click() { Platform::PrintWindowImage(this); }
