#include "main/Form4.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/engine.h"
#include "engine/module1.h"
#include "engine/ui.h"
#include "main/main_window.h"
#include "main/function_file.h"
#include "platform/captions.h"
#include "platform/controls.h"
#include "plots/Form7.h"

using namespace Platform;

Form4::Form4() : FormBase("Form4") {
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");
  Command4 = MakeButton(this, "Command4");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command2, Command3, Command4}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(List1);
  layout->addLayout(buttons);
  resize(360, 260);
  Platform::ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form4::Command1_Click);
  OnClick(Command2, &Form4::Command2_Click);
  OnClick(Command3, &Form4::Command3_Click);
  OnClick(Command4, &Form4::Command4_Click);
}

void Form4::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  for (int16_t row = 1; row <= Module1::RegisteredFunctionCount(); ++row)
    List1->addItem(FromEngine(FunctionFile::ListLine(row)));
}

std::vector<Platform::Caption> Form4::Captions() {
  return {{this, "Function List", "関数一覧"}, {Command1, "Close", "中止"}, {Command2, "Del", "削除"},
          {Command3, "Selct", "選択"},          {Command4, "Rec", "記録"}};
}

void Form4::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

void Form4::Command1_Click() { Unload(); }

// Del: the rows above the selected one move down by one, the scratch rows of a running
// computation with them; the file is not touched.
void Form4::Command2_Click() {
  using namespace Module1;
  if (GraphMode == 1) return;
  const int s = List1->currentRow();
  if (s < 0 || !List1->item(s)->isSelected() || s >= RegisteredFunctionCount()) return;
  for (int j = s + 1; j <= std::min<int>(UserFuncNext - 1, kMaxRows - 1); ++j) {
    UserFuncHead[j] = UserFuncHead[j + 1];
    UserFuncBody[j] = UserFuncBody[j + 1];
  }
  delete List1->takeItem(s);
  List1->setCurrentRow(-1);
  --UserFuncNext;
}

// Selct: the selected line, head included, goes into the Function box, or while a parametric
// plot is set up into the Parameter window's X or Y box (the list then stays open).
void Form4::Command3_Click() {
  const QListWidgetItem* item = List1->currentItem();
  const QString t = item && item->isSelected() ? item->text() : QString();
  if (Module1::GraphMode != 3) {
    MainWindow::SetFunctionText(Platform::ToEngine(t));
    Unload();
  } else if (Module1::ListTarget == 1) {
    Forms::get<Form7>().Text1->setText(t);
  } else if (Module1::ListTarget == 2) {
    Forms::get<Form7>().Text2->setText(t);
  }
}

// Rec: writes TANDRO.DAT; a failed write keeps the old file and says why.
void Form4::Command4_Click() {
  if (Module1::GraphMode == 1) return;
  const QString reason = FunctionFile::WriteFunctionFile();
  if (!reason.isEmpty()) Module1::Ui().MessageBoxOk(ToEngine(reason), "TANDRO");
}
