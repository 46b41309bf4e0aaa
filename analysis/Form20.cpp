/*
 * Computes prime factors, the primes up to a number, or the greatest common measure and least
 * common multiple of two numbers, and shows the result as lines of one list. The handlers take
 * their numbers from the text boxes through Analysis::BoxNumber, leave the arithmetic to Analysis
 * and format what comes back. Each computation starts with a RunGuard and does its work inside
 * ToolRun::Guarded. Prime and G.C.M. also clear StopFlag before the work, poll YieldUntilStopped
 * during it, and set the flag again when Guarded reports that the work did not complete.
 */
#include "analysis/Form20.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "analysis/primes.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "engine/tool_run.h"
#include "platform/controls.h"

using Module1::OnFailure;
using Module1::ToolRun;
using Platform::FromEngine;
using Platform::ToEngine;

Form20::Form20() : Forms::FormBase("Form20") {
  using namespace Platform;
  Option1 = new QRadioButton(this);
  Option1->setObjectName("Option1");
  Text1 = MakeTextBox(this, "Text1");
  Option2 = new QRadioButton(this);
  Option2->setObjectName("Option2");
  Text2 = MakeTextBox(this, "Text2");
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  // Every line is one short text: a long list appends without measuring each line.
  List1->setUniformItemSizes(true);
  List1->setMinimumSize(200, 260);
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command4 = MakeButton(this, "Command4");
  Command3 = MakeButton(this, "Command3");

  // The two boxes with their option buttons, the four buttons below, the list on the right.
  auto* left = new QGridLayout;
  left->addWidget(Option1, 0, 0);
  left->addWidget(Text1, 0, 1);
  left->addWidget(Option2, 1, 0);
  left->addWidget(Text2, 1, 1);
  int row = 2;
  for (QPushButton* b : {Command1, Command2, Command4, Command3}) left->addWidget(b, row++, 1);
  // The loop leaves row at 6, the empty row under the buttons; it takes the spare height, so the
  // boxes and buttons stay together at the top.
  left->setRowStretch(row, 1);
  Text1->setFixedWidth(110);
  Text2->setFixedWidth(110);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(List1, 1);
  Platform::ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form20::Command1_Click);
  OnClick(Command2, &Form20::Command2_Click);
  OnClick(Command3, &Form20::Command3_Click);
  OnClick(Command4, &Form20::Command4_Click);
}

std::vector<Platform::Caption> Form20::Captions() {
  return {{this, "Prime", "素数"},
          {Command1, "P Factor", "素因数"},
          {Command2, "Prime", "素数"},
          {Command4, "G.C.M.", "公約数"},
          {Command3, "Close", "中止"}};
}

void Form20::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form20::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  // SelectedText looks only at Option1, so P Factor and Prime read Text1 until the other option is
  // chosen.
  Option1->setChecked(true);
  Option2->setChecked(false);
}

std::string Form20::SelectedText() const { return ToEngine((Option1->isChecked() ? Text1 : Text2)->text()); }

// P Factor: the list is rewritten only once every factor is known; no yield.
void Form20::Command1_Click() {
  Module1::RunGuard run;
  if (run.Refused()) return;
  ToolRun::Guarded(OnFailure::Describe, [&] {
    const std::vector<Analysis::PrimeFactor> factors = Analysis::FactorIntoPrimes(Analysis::BoxNumber(SelectedText()));
    if (factors.empty()) return;
    List1->clear();
    for (const Analysis::PrimeFactor& f : factors) List1->addItem(FromEngine(Analysis::FactorLine(f)));
  });
}

// Prime: every prime up to the number, then their count; a yield after every candidate.
void Form20::Command2_Click() {
  Module1::RunGuard run;
  if (run.Refused()) return;
  Module1::StopFlag = 0;
  const bool completed = ToolRun::Guarded(OnFailure::Describe, [&] {
    const int32_t n = Analysis::BoxNumber(SelectedText());
    // A number below 2 returns before the clear, so the earlier list stays on screen.
    if (n < 2) return;
    List1->clear();
    AddPrimeListLine(" 2");
    // Starts at 1 for the 2 already written above.
    int32_t count = 1;
    // The counter is 64 bits wide because n may be 2147483647: a 32-bit k could not step past it
    // to end the loop. The casts back to 32 bits fit, as k is at most n inside the loop.
    for (int64_t k = 2; k <= n; ++k) {
      if (Analysis::PassesTrialDivision(static_cast<int32_t>(k))) {
        ++count;
        AddPrimeListLine(FromEngine(Module1::NumText(static_cast<double>(k))));
      }
      // A stopped run keeps the primes listed so far but gets no count line.
      if (!YieldUntilStopped()) return;
    }
    AddPrimeListLine(FromEngine(Analysis::PrimeCountLine(count)));
  });
  if (!completed) Module1::StopFlag = 1;
}

void Form20::AddPrimeListLine(const QString& line) {
  // The closing count line also passes through here and needs a free place: with a limit of 3, a
  // list of three primes fails when the count is added.
  if (List1->count() >= primeListMaxLines)
    Module1::Fail(Module1::Language == 2 ? Analysis::kPrimeListFullJapanese : Analysis::kPrimeListFull);
  List1->addItem(line);
}

void Form20::Command3_Click() { Unload(); }

// G.C.M.: Euclid on the two boxes, a yield after every step, then the four lines.
void Form20::Command4_Click() {
  Module1::RunGuard run;
  if (run.Refused()) return;
  Module1::StopFlag = 0;
  const bool completed = ToolRun::Guarded(OnFailure::Describe, [&] {
    int32_t a = Analysis::BoxNumber(ToEngine(Text1->text()));
    int32_t b = Analysis::BoxNumber(ToEngine(Text2->text()));
    if (a < 2 || b < 2) return;
    // Puts the larger number first: 12 and 18 go on as a = 18, b = 12, with measure 6 and multiple
    // 36.
    if (a < b) std::swap(a, b);
    int32_t measure;
    // measure has no value until this call succeeds; a false result returns before it is read and
    // before the old list is cleared.
    if (!Analysis::GreatestCommonMeasure(a, b, [this] { return YieldUntilStopped(); }, measure)) return;
    const int32_t multiple = Analysis::LeastCommonMultiple(a, b, measure);
    const bool english = Module1::Language == 1;
    List1->clear();
    List1->addItem(english ? "G.C.M." : "最大公約数.");
    List1->addItem(FromEngine(Module1::NumText(measure)));
    List1->addItem(english ? "L.C.M." : "最小公倍数.");
    List1->addItem(FromEngine(Module1::NumText(multiple)));
  });
  if (!completed) Module1::StopFlag = 1;
}
