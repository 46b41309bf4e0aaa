/*
 * Lists the operators and functions a formula can use, and holds the switch between English and
 * Japanese. The constructor sets English captions and leaves both lists empty; loading fills them
 * in the language held in Module1::Language. The switch changes that shared value, recaptions the
 * main window and this one, refills the lists and has the setting written out. Two more buttons
 * show the version and open the manual.
 */
#include "main/Form6.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QPalette>
#include <QVBoxLayout>

#include "engine/module1.h"
#include "engine/ui.h"
#include "main/Form1.h"
#include "main/settings_file.h"
#include "platform/controls.h"
#include "platform/launcher.h"

using namespace Platform;

namespace {
// One list line in both languages; FillLists picks the member to show.
struct Item {
  const char* english;
  const char* japanese;
};
// The items are exact texts; their blanks are part of them.
constexpr Item kOperators[6] = {
    {" +  Addition ", " +  足し算 "},
    {" -  Subtraction ", " -  引き算 "},
    {" *  Multiplication ", " *  掛け算 "},
    {" /  Division ", " /   割り算 "},
    {" ^  Power  ", " ^   累乗   "},
    {" !  Factorial ", " !   階乗   "},
};
constexpr Item kFunctions[26] = {
    {" sqr(x)     Root       ", " sqr(x)     ﾙｰﾄ        "},
    {" abs(x)     Abusolute  ", " abs(x)     絶対値     "},
    {" sin(x)     Sine       ", " sin(x)      ｻｲﾝ        "},
    {" cos(x)     Cosine     ", " cos(x)     ｺｻｲﾝ       "},
    {" tan(x)     Tangent    ", " tan(x)     ﾀﾝｼﾞｪﾝﾄ    "},
    {" exp(x)     Exponent   ", " exp(x)     指数       "},
    {" ln(x)      Natural Logarithm", " ln(x)      自然対数   "},
    {" log(x)     Common Logarithm", " log(x)     常用対数  "},
    {" sinh(x)    HyperbolicSine", " sinh(x)    双曲ｻｲﾝ   "},
    {" cosh(x)    HyperbolicCosine", " cosh(x)    双曲ｺｻｲﾝ   "},
    {" tanh(x)    HyperbolicTangent", " tanh(x)    双曲ﾀﾝｼﾞｪﾝﾄ"},
    {" asin(x)    ArcSine    ", " asin(x)     逆ｻｲﾝ     "},
    {" acos(x)    ArcCosine  ", " acos(x)    逆ｺｻｲﾝ     "},
    {" atan(x)    ArcTangent ", " atan(x)     逆ﾀﾝｼﾞｪﾝﾄ  "},
    {" perm(n,r)  Permutation ", " perm(n,r)  順列       "},
    {" comb(n,r)  Combination ", " comb(n,r)  組合わせ   "},
    {" random(a)  Random Numbers(0～1) ", " random(a)  乱数(0～1) "},
    {" integ(x,a,b,n)  Integration ", " integ(x,a,b,n)  積分  "},
    {" sgm(x,a,b,x)   Sigma ", " sgm(x,a,b,x)   ｼｸﾞﾏ   "},
    {" diff          First-order Differential ", " diff          1階微分 "},
    {" timestep(n)    Delay 　", " timestep(n)    遅延 　"},
    {" erf(x)     Error Function", " erf(x)     誤差関数 "},
    {" Jn(n,x)  Bessel Function of the first kind", " Jn(n,x) 第1種ﾍﾞｯｾﾙ関数"},
    {" Yn(n,x)  Bessel Function of the second kind", " Yn(n,x) 第2種ﾍﾞｯｾﾙ関数"},
    {" Gamma(x)  Gammma Function", " Gamma(x)  ｶﾞﾝﾏ関数"},
    {" Pn(n,x)  Legendre Function", " Pn(n,x) ﾙｼﾞｬﾝﾄﾞﾙ関数"},
};
// The English "^" item as the switch to English adds it (the table holds the load handler's).
constexpr const char* kPowerAfterSwitch = " ^  Power ";

// The frame becomes the list's parent, so Qt deletes the list together with the frame.
QListWidget* MakeList(QGroupBox* frame, const char* name) {
  auto* list = new QListWidget(frame);
  list->setObjectName(name);
  (new QVBoxLayout(frame))->addWidget(list);
  return list;
}
}  // namespace

Form6::Form6() : FormBase("Form6") {
  setWindowTitle("Help");
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);
  // Without this, Qt does not paint a child widget's background from the palette's Window colour.
  setAutoFillBackground(true);
  Frame1 = MakeFrame(this, "Frame1", "Calculate");
  List1 = MakeList(Frame1, "List1");
  Frame2 = MakeFrame(this, "Frame2", "Function");
  List2 = MakeList(Frame2, "List2");
  Command2 = MakeButton(this, "Command2", "Close");
  Command3 = MakeButton(this, "Command3", "Version");
  Command4 = MakeButton(this, "Command4", "Japan");
  Command5 = MakeButton(this, "Command5", "Manual");
  auto* buttons = new QGridLayout;
  buttons->addWidget(Command3, 0, 1);
  buttons->addWidget(Command4, 1, 0);
  buttons->addWidget(Command5, 1, 1);
  buttons->addWidget(Command2, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1, 1);
  layout->addWidget(Frame2, 1);
  layout->addLayout(buttons);
  resize(330, 560);

  OnClick(Command2, &Form6::Command2_Click);
  OnClick(Command3, &Form6::Command3_Click);
  OnClick(Command4, &Form6::Command4_Click);
  OnClick(Command5, &Form6::Command5_Click);
}

// Both branches fill the lists. The main window is not touched here, since loading this window
// changes no language.
void Form6::form_Load() {
  if (Module1::Language == 2) EnglishJapanese();
  else FillLists(false, false);
}

// Clears both lists before filling them, so a repeated switch leaves no duplicate lines. The
// switched flag matters only in English and only for index 4, the "^" line: true gives " ^  Power
// " with one trailing blank, false the table's text with two.
void Form6::FillLists(bool japanese, bool switched) {
  List1->clear();
  for (int i = 0; i < 6; ++i) {
    const Item& op = kOperators[i];
    List1->addItem(FromEngine(japanese ? op.japanese : switched && i == 4 ? kPowerAfterSwitch : op.english));
  }
  List2->clear();
  for (const Item& item : kFunctions) List2->addItem(FromEngine(japanese ? item.japanese : item.english));
}

// Recaptions this window only; the language switch calls the main window's own EnglishJapanese
// separately. Command4 names the language a click would change to, so it reads as English here.
void Form6::EnglishJapanese() {
  setWindowTitle("ヘルプ");
  Command2->setText("中止");
  Command3->setText("ﾊﾞｰｼﾞｮﾝ");
  Command4->setText("英語");
  Command5->setText("説明書");
  Frame1->setTitle("演算子");
  Frame2->setTitle("定義関数");
  FillLists(true, false);
}

// Unlike EnglishJapanese, this also puts back the main window's captions, so the caller does not
// have to. Module1::Language is left to the caller.
void Form6::JapaneseEnglish() {
  Forms::get<Form1>().SetEnglishCaptions();
  setWindowTitle("Help");
  Command2->setText("Close");
  Command3->setText("Version");
  Command4->setText("Japan");
  Command5->setText("Manual");
  Frame1->setTitle("Calculate");
  Frame2->setTitle("Function");
  FillLists(false, true);
}

void Form6::Command2_Click() { Unload(); }

void Form6::Command3_Click() {
  Module1::Ui().MessageBoxOk("TANDRO  Ver.7.6", Module1::Language == 1 ? "Version Number" : "バージョン情報");
}

// The language switch: asks, switches the main window and this window on Yes, and writes the
// language in force to TANDRO.DEF after either answer.
void Form6::Command4_Click() {
  // Read once before the question, so the wording of the dialog and the direction of the switch
  // agree even though Language changes below.
  const bool english = Module1::Language == 1;
  const bool yes = Module1::Ui().AskYesNo(english ? "Japanese Transfer?" : "英語にしますか?",
                                          english ? "English To Japanese" : "日本語を英語にする");
  if (yes && english) {
    // Windows such as Form13 read Language when they load, so one that is already open keeps its
    // captions; only the main window and this one are recaptioned at once.
    Module1::Language = 2;
    Forms::get<Form1>().EnglishJapanese();
    EnglishJapanese();
  } else if (yes) {
    Module1::Language = 1;
    JapaneseEnglish();
  }
  // Has to follow the assignments above, or the file would get the language used before the
  // switch.
  SettingsFile::WriteLanguageSetting();
}

// The manual Tandro.htm of the current directory, handed to the desktop's default handler.
void Form6::Command5_Click() {
  const QFileInfo manual(QDir::current().filePath("Tandro.htm"));
  // The path with native separators is only for the messages; the URL is built from Qt's own form
  // of the path.
  const QString path = QDir::toNativeSeparators(manual.absoluteFilePath());
  // isFile is also false for a directory of that name, which is then reported as not found.
  if (!manual.isFile()) {
    Module1::Ui().MessageBoxOk(ToEngine("File not found: " + path), "TANDRO");
    return;
  }
  // A false result means the desktop did not take the file, and the user is told instead of the
  // click seeming to do nothing.
  if (!OpenUrl(QUrl::fromLocalFile(manual.absoluteFilePath())))
    Module1::Ui().MessageBoxOk(ToEngine("No program could open " + path), "TANDRO");
}
