// The help window, the manual, the language switch and TANDRO.DEF.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <optional>

#include "engine/module1.h"
#include "main/Form1.h"
#include "main/Form13.h"
#include "main/Form3.h"
#include "main/Form4.h"
#include "main/Form6.h"
#include "main/settings_file.h"
#include "platform/launcher.h"
#include "tests/window_test_support.h"

using namespace TestSupport;
using Strings = std::vector<std::string>;

namespace {

// The items with their lengths in characters, a check on the blanks: the English item as the
// load handler adds it and as the switch to English adds it, then the Japanese item.
struct Item {
  // Lengths are counted as QString::size() counts them, in UTF-16 units and not in bytes. They
  // guard the table itself: a blank lost while editing a row makes Expected() fail even where the
  // eye sees no change.
  const char* onLoad;
  int onLoadLength;
  const char* afterSwitch;
  int afterSwitchLength;
  const char* japanese;
  int japaneseLength;
};
// Row order is list order. The first six rows belong in List1 and the other 26 in List2, so a new
// operator would also need the limit in Expected() to move.
constexpr Item kItems[32] = {
    {" +  Addition ", 13, " +  Addition ", 13, " +  足し算 ", 8},
    {" -  Subtraction ", 16, " -  Subtraction ", 16, " -  引き算 ", 8},
    {" *  Multiplication ", 19, " *  Multiplication ", 19, " *  掛け算 ", 8},
    {" /  Division ", 13, " /  Division ", 13, " /   割り算 ", 9},
    {" ^  Power  ", 11, " ^  Power ", 10, " ^   累乗   ", 10},
    {" !  Factorial ", 14, " !  Factorial ", 14, " !   階乗   ", 10},
    {" sqr(x)     Root       ", 23, " sqr(x)     Root       ", 23, " sqr(x)     ﾙｰﾄ        ", 23},
    {" abs(x)     Abusolute  ", 23, " abs(x)     Abusolute  ", 23, " abs(x)     絶対値     ", 20},
    {" sin(x)     Sine       ", 23, " sin(x)     Sine       ", 23, " sin(x)      ｻｲﾝ        ", 24},
    {" cos(x)     Cosine     ", 23, " cos(x)     Cosine     ", 23, " cos(x)     ｺｻｲﾝ       ", 23},
    {" tan(x)     Tangent    ", 23, " tan(x)     Tangent    ", 23, " tan(x)     ﾀﾝｼﾞｪﾝﾄ    ", 23},
    {" exp(x)     Exponent   ", 23, " exp(x)     Exponent   ", 23, " exp(x)     指数       ", 21},
    {" ln(x)      Natural Logarithm", 29, " ln(x)      Natural Logarithm", 29, " ln(x)      自然対数   ", 19},
    {" log(x)     Common Logarithm", 28, " log(x)     Common Logarithm", 28, " log(x)     常用対数  ", 18},
    {" sinh(x)    HyperbolicSine", 26, " sinh(x)    HyperbolicSine", 26, " sinh(x)    双曲ｻｲﾝ   ", 20},
    {" cosh(x)    HyperbolicCosine", 28, " cosh(x)    HyperbolicCosine", 28, " cosh(x)    双曲ｺｻｲﾝ   ", 21},
    {" tanh(x)    HyperbolicTangent", 29, " tanh(x)    HyperbolicTangent", 29, " tanh(x)    双曲ﾀﾝｼﾞｪﾝﾄ", 21},
    {" asin(x)    ArcSine    ", 23, " asin(x)    ArcSine    ", 23, " asin(x)     逆ｻｲﾝ     ", 22},
    {" acos(x)    ArcCosine  ", 23, " acos(x)    ArcCosine  ", 23, " acos(x)    逆ｺｻｲﾝ     ", 22},
    {" atan(x)    ArcTangent ", 23, " atan(x)    ArcTangent ", 23, " atan(x)     逆ﾀﾝｼﾞｪﾝﾄ  ", 23},
    {" perm(n,r)  Permutation ", 24, " perm(n,r)  Permutation ", 24, " perm(n,r)  順列       ", 21},
    {" comb(n,r)  Combination ", 24, " comb(n,r)  Combination ", 24, " comb(n,r)  組合わせ   ", 19},
    {" random(a)  Random Numbers(0～1) ", 32, " random(a)  Random Numbers(0～1) ", 32, " random(a)  乱数(0～1) ", 20},
    {" integ(x,a,b,n)  Integration ", 29, " integ(x,a,b,n)  Integration ", 29, " integ(x,a,b,n)  積分  ", 21},
    {" sgm(x,a,b,x)   Sigma ", 22, " sgm(x,a,b,x)   Sigma ", 22, " sgm(x,a,b,x)   ｼｸﾞﾏ   ", 23},
    {" diff          First-order Differential ", 40, " diff          First-order Differential ", 40, " diff          1階微分 ", 20},
    {" timestep(n)    Delay 　", 23, " timestep(n)    Delay 　", 23, " timestep(n)    遅延 　", 20},
    {" erf(x)     Error Function", 26, " erf(x)     Error Function", 26, " erf(x)     誤差関数 ", 17},
    {" Jn(n,x)  Bessel Function of the first kind", 43, " Jn(n,x)  Bessel Function of the first kind", 43, " Jn(n,x) 第1種ﾍﾞｯｾﾙ関数", 19},
    {" Yn(n,x)  Bessel Function of the second kind", 44, " Yn(n,x)  Bessel Function of the second kind", 44, " Yn(n,x) 第2種ﾍﾞｯｾﾙ関数", 19},
    {" Gamma(x)  Gammma Function", 26, " Gamma(x)  Gammma Function", 26, " Gamma(x)  ｶﾞﾝﾏ関数", 17},
    {" Pn(n,x)  Legendre Function", 27, " Pn(n,x)  Legendre Function", 27, " Pn(n,x) ﾙｼﾞｬﾝﾄﾞﾙ関数", 19},
};

// Both caption tables are indexed by button number less one: entry 0 is Command1, entry 19 is
// Command20.
constexpr const char* kMainJapanese[20] = {"計算", "ｸﾞﾗﾌ", "一覧", "登録", "ｸﾘｱ", "終了", "積分", "ﾍﾙﾌﾟ", "微分", "根",
                                           "等高", "電卓", "連立", "遅延", "音",   "行列", "FFT",  "ﾌｧｲﾙ", "統計", "素数"};
constexpr const char* kMainEnglish[20] = {"Calc",  "Graph", "List",  "Rec",    "Clear", "End",    "Integ",
                                          "Help",  "Diff",  "Inter", "Contr",  "Edit",  "Simult", "Delay",
                                          "Wave",  "Matrix", "FFT",  "Load",   "Stat",  "Prime"};

// English lists exist in two forms because the "^" item has 11 characters when the window loads in
// English and 10 after a switch to English. The other rows read the same in both.
enum class Form { English, Switched, Japanese };

Strings Items(QListWidget* list) {
  Strings items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

// The items both lists must hold, checking each text's length against the table.
std::pair<Strings, Strings> Expected(Form form) {
  Strings ops, funcs;
  for (int i = 0; i < 32; ++i) {
    const Item& it = kItems[i];
    const char* text = form == Form::Japanese ? it.japanese : form == Form::Switched ? it.afterSwitch : it.onLoad;
    const int length = form == Form::Japanese   ? it.japaneseLength
                       : form == Form::Switched ? it.afterSwitchLength
                                                : it.onLoadLength;
    // An EXPECT and not an ASSERT, so one wrong length is reported and the remaining rows are
    // still built and checked.
    EXPECT_EQ(QString::fromUtf8(text).size(), length) << text;
    (i < 6 ? ops : funcs).push_back(text);
  }
  return {ops, funcs};
}

// Each test starts with the main window up and works in the test folder, where TANDRO.DEF is
// written and read back as raw bytes. Language is shared engine state: tests set it directly where
// they need a language without going through the switch button.
class Form6Test : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Forms::Show<Form1>();
    ProcessEvents();
  }
  void TearDown() override {
    // The manual test installs an opener that refers to its local variables. It has to be taken
    // out here, since those variables are gone once the test body has returned.
    Platform::SetUrlOpener({});
    WindowTest::TearDown();
  }
  Form1& Main() { return Forms::get<Form1>(); }
  Form6& Help() {
    Form6& f = Forms::Show<Form6>();
    ProcessEvents();
    return f;
  }
  QString DefPath() const { return QDir(Dir()).filePath("TANDRO.DEF"); }
  QByteArray Def() const {
    QFile f(DefPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
  }
  void WriteDef(const QByteArray& text) {
    // Opening with WriteOnly empties an existing file, so the text given is the whole content. The
    // file is closed when f goes out of scope, before the test reads it. A failed ASSERT leaves
    // only this helper, not the calling test.
    QFile f(DefPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  static void ExpectLists(Form6& help, Form form) {
    const auto [ops, funcs] = Expected(form);
    EXPECT_EQ(Items(help.List1), ops);
    EXPECT_EQ(Items(help.List2), funcs);
  }
  void ExpectMainCaptions(bool japanese) {
    Form1& m = Main();
    EXPECT_EQ(m.windowTitle(), "TANDRO");
    EXPECT_EQ(m.Frame1->title(), japanese ? "関数" : "Function");
    EXPECT_EQ(m.Frame2->title(), japanese ? "答" : "Answer");
    for (int i = 0; i < 20; ++i) {
      const std::string name = "Command" + std::to_string(i + 1);
      EXPECT_EQ(Child<QPushButton>(&m, name.c_str())->text(), japanese ? kMainJapanese[i] : kMainEnglish[i]) << name;
    }
  }
};

}  // namespace

TEST_F(Form6Test, ListsTheLanguageInTheLanguageOfTheLoad) {
  ExpectLists(Help(), Form::English);  // the "^" item ends in two blanks
  // The lists are filled when the window loads, so it has to be unloaded before the new language
  // can show. Setting Language alone would leave the English items in place.
  Forms::Unload<Form6>();
  ProcessEvents();
  Module1::Language = 2;
  ExpectLists(Help(), Form::Japanese);
}

TEST_F(Form6Test, VersionBoxReadsTheSameInBothLanguages) {
  Click(&Help(), "Command3");
  Module1::Language = 2;
  // The window is still open from the first press. The title of the box follows the language at
  // the moment of the press, while the version text stays the same.
  Click(&Help(), "Command3");
  using Box = std::pair<std::string, std::string>;
  EXPECT_EQ(Dialogs().messageBoxes,
            (std::vector<Box>{{"TANDRO  Ver.7.6", "Version Number"}, {"TANDRO  Ver.7.6", "バージョン情報"}}));
}

TEST_F(Form6Test, ManualIsHandedToTheDesktopAsAFileUrl) {
  std::vector<QUrl> opened;
  bool accept = true;
  // Takes the place of the desktop, so no other program starts during the test. accept is read at
  // each call, which lets the test turn the opener into a refusing one later on.
  Platform::SetUrlOpener([&](const QUrl& url) {
    opened.push_back(url);
    return accept;
  });
  const QString manual = QDir(Dir()).filePath("Tandro.htm");
  // Messages show the path with the separators of the platform, while the opener gets a file URL.
  // The two forms of the same path are therefore built separately.
  const QString shown = QDir::toNativeSeparators(QFileInfo(manual).absoluteFilePath());

  Click(&Help(), "Command5");  // no manual: the reason, nothing opened
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(Dialogs().messageBoxes[0],
            std::make_pair("File not found: " + shown.toStdString(), std::string("TANDRO")));

  // An empty file is enough: the manual only has to exist before its URL is handed over.
  QFile f(manual);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  Dialogs() = {};
  Click(&Help(), "Command5");
  EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(QFileInfo(manual).absoluteFilePath())});
  EXPECT_TRUE(Dialogs().messageBoxes.empty());

  accept = false;  // no handler took it
  Click(&Help(), "Command5");
  ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(Dialogs().messageBoxes[0].first, "No program could open " + shown.toStdString());

  Click(&Help(), "Command2");
  EXPECT_FALSE(Forms::IsLoaded<Form6>());
}

TEST_F(Form6Test, SwitchWithYesChangesTheMainAndHelpWindowsAndTheFile) {
  Form4& list = Forms::Show<Form4>();  // another open window keeps its captions
  Form6& help = Help();
  const QSize mainSize = Main().size();
  using Box = std::pair<std::string, std::string>;

  // Answers Yes to the next question only. Without a scripted answer the question counts as No,
  // which the next test relies on.
  Dialogs().yesNoAnswers = {true};
  Click(&help, "Command4");
  // The main window keeps its size, so its resize rule does not close the help window.
  EXPECT_EQ(Main().size(), mainSize);
  ASSERT_TRUE(Forms::IsLoaded<Form6>());
  // The question is asked in the language in force before the switch, so this one is in English
  // and the one on the way back is in Japanese.
  EXPECT_EQ(Dialogs().messageBoxes, (std::vector<Box>{{"Japanese Transfer?", "English To Japanese"}}));
  EXPECT_EQ(Module1::Language, 2);
  EXPECT_EQ(Def(), QByteArray("Japanese\r\n"));
  ExpectMainCaptions(true);
  EXPECT_EQ(help.windowTitle(), "ヘルプ");
  EXPECT_EQ(help.Command4->text(), "英語");
  ExpectLists(help, Form::Japanese);
  // This window was loaded in English and keeps its captions. The switch rewrites the main and
  // help windows only; others take the new language when they next load.
  EXPECT_EQ(list.windowTitle(), "Function List");
  EXPECT_TRUE(help.isVisible());

  Dialogs() = {};
  Dialogs().yesNoAnswers = {true};
  Click(&help, "Command4");
  ASSERT_TRUE(Forms::IsLoaded<Form6>());
  EXPECT_EQ(Dialogs().messageBoxes, (std::vector<Box>{{"英語にしますか?", "日本語を英語にする"}}));
  EXPECT_EQ(Module1::Language, 1);
  EXPECT_EQ(Def(), QByteArray("English\r\n"));
  ExpectMainCaptions(false);
  EXPECT_EQ(help.windowTitle(), "Help");
  EXPECT_EQ(help.Command2->text(), "Close");
  EXPECT_EQ(help.Command3->text(), "Version");
  EXPECT_EQ(help.Command4->text(), "Japan");
  EXPECT_EQ(help.Command5->text(), "Manual");
  EXPECT_EQ(help.Frame1->title(), "Calculate");
  EXPECT_EQ(help.Frame2->title(), "Function");
  ExpectLists(help, Form::Switched);  // the "^" item now ends in one blank

  // Language is 1 here, so three switches go to 2, 1 and 2 again. The item counts below would grow
  // if the lists were not emptied before each refill.
  for (int i = 0; i < 3; ++i) {  // switching never piles items up
    Dialogs().yesNoAnswers = {true};
    Click(&help, "Command4");
    ASSERT_TRUE(Forms::IsLoaded<Form6>());
  }
  EXPECT_EQ(help.List1->count(), 6);
  EXPECT_EQ(help.List2->count(), 26);
  EXPECT_EQ(Module1::Language, 2);
}

TEST_F(Form6Test, SwitchWithNoRewritesTheFileWithTheLanguageInForce) {
  // Written after start-up has read its settings, so Language stays 1. The old content must vanish
  // completely, extra field included, although the answer is No.
  WriteDef("something else,Japanese\r\n");
  Form6& help = Help();
  Click(&help, "Command4");  // No
  EXPECT_EQ(Module1::Language, 1);
  EXPECT_EQ(Def(), QByteArray("English\r\n"));
  ExpectMainCaptions(false);
  // After a No the "^" item still ends in two blanks, which shows that the lists were not filled
  // again.
  ExpectLists(help, Form::English);

  Forms::Unload<Form6>();
  ProcessEvents();
  // The same from the other side: the file says English from the first half, and a No with
  // Language 2 must turn it into Japanese.
  Module1::Language = 2;
  Click(&Help(), "Command4");
  EXPECT_EQ(Module1::Language, 2);
  EXPECT_EQ(Def(), QByteArray("Japanese\r\n"));
}

TEST_F(Form6Test, AFailedWriteOfTheSettingsStaysSilent) {
  // A folder in the file's place makes the write fail. The switch still takes effect for the
  // running program; only the stored setting is lost.
  ASSERT_TRUE(QDir(Dir()).mkdir("TANDRO.DEF"));
  Dialogs().yesNoAnswers = {true};
  Click(&Help(), "Command4");
  EXPECT_EQ(Module1::Language, 2);
  EXPECT_EQ(Dialogs().messageBoxes.size(), 1u);  // the question only
  EXPECT_TRUE(QFileInfo(DefPath()).isDir());
  ExpectMainCaptions(true);
}

// Only the first field decides, and only the exact word Japanese gives 2. A comma or line end
// closes the field, so "Japanese,English" gives 2, while a leading empty line gives 1. A byte
// order mark, leading blanks and quotes are dropped; a trailing blank or other letter case makes
// it a different word.
TEST_F(Form6Test, StartUpLanguageFromTheFirstFieldOfTheSettingsFile) {
  const struct {
    // An empty optional means that no file is written at all, which is a different case from a
    // file without content.
    std::optional<QByteArray> text;  // none: no file
    int16_t language;
  } cases[] = {
      {std::nullopt, 1},
      {"", 1},
      {"English\r\n", 1},
      {"Japanese\r\n", 2},
      {"Japanese", 2},
      {"Japanese\n", 2},
      {"Japanese,English\r\n", 2},
      {"Japanese\r\nEnglish\r\n", 2},
      {"\xEF\xBB\xBFJapanese\r\n", 2},
      {"japanese\r\n", 1},
      {"JAPANESE\r\n", 1},
      {"\r\nJapanese\r\n", 1},
      {"Japanese \r\n", 1},   // a blank after the word: another word
      {"  Japanese\r\n", 2},  // blanks before it are skipped
      {"\"Japanese\"\r\n", 2},
      {"Deutsch\r\n", 1},
      // Files of several pieces: the first field counts, cut where a field ends.
      {"Japanese\r\n" + QByteArray(1 << 20, 'x'), 2},
      {"Japanese" + QByteArray(1 << 20, ' '), 1},
  };
  for (const auto& c : cases) {
    // Two cases hold more than a megabyte, so only the first twenty bytes go into the failure
    // message.
    SCOPED_TRACE(c.text ? c.text->left(20).toStdString() : "no file");
    QFile::remove(DefPath());
    if (c.text) WriteDef(*c.text);
    // Set back before each read. Otherwise the 2 left by one Japanese case would carry over into
    // the next, and a read that changed nothing could pass.
    Module1::Language = 1;
    SettingsFile::ReadLanguageSetting();
    EXPECT_EQ(Module1::Language, c.language);
  }
  // mkdir fails while a file of that name exists, so the last case's file has to go first. A
  // settings file that cannot be opened must leave Language at 1.
  QFile::remove(DefPath());
  ASSERT_TRUE(QDir(Dir()).mkdir("TANDRO.DEF"));
  Module1::Language = 1;
  SettingsFile::ReadLanguageSetting();
  EXPECT_EQ(Module1::Language, 1);
}

// Every window applies its Japanese captions when it loads with Language 2.
TEST_F(Form6Test, CaptionsOfTheWindowsInBothLanguages) {
  const struct {
    const char* form;
    const char* control;  // empty: the window title
    const char* english;
    const char* japanese;
  } captions[] = {
      {"Form3", "", "Error Message", "エラーメッセージ"},
      {"Form4", "", "Function List", "関数一覧"},
      {"Form4", "Command1", "Close", "中止"},
      {"Form4", "Command2", "Del", "削除"},
      {"Form4", "Command3", "Selct", "選択"},
      {"Form4", "Command4", "Rec", "記録"},
      {"Form6", "", "Help", "ヘルプ"},
      {"Form6", "Frame1", "Calculate", "演算子"},
      {"Form6", "Frame2", "Function", "定義関数"},
      {"Form6", "Command2", "Close", "中止"},
      {"Form6", "Command3", "Version", "ﾊﾞｰｼﾞｮﾝ"},
      {"Form6", "Command4", "Japan", "英語"},
      {"Form6", "Command5", "Manual", "説明書"},
      {"Form13", "", "Edit", "電卓"},
      {"Form13", "Command1", "M+", "M+"},
      {"Form13", "Command2", "M-", "M-"},
      {"Form13", "Command3", "MC", "MC"},
      {"Form13", "Command4", "Close", "中止"},
      {"Form13", "Command5", "MR", "MR"},
  };
  // Names without a branch of their own fall through to Form13, so a row for a further window also
  // needs a branch here. Otherwise its captions would be looked up in the wrong window.
  const auto load = [](const std::string& form) -> QWidget* {
    if (form == "Form3") return &Forms::get<Form3>();
    if (form == "Form4") return &Forms::get<Form4>();
    if (form == "Form6") return &Forms::get<Form6>();
    return &Forms::get<Form13>();
  };
  for (int16_t language : {1, 2}) {
    // Captions are chosen at load, so the windows must be gone before Language changes. The first
    // request for each one in the inner loop then loads it in the new language, and later rows
    // reuse it.
    for (const char* name : {"Form3", "Form4", "Form6", "Form13"}) Forms::UnloadByName(name);
    ProcessEvents();
    Module1::Language = language;
    for (const auto& c : captions) {
      SCOPED_TRACE(std::string(c.form) + " " + c.control);
      QWidget* window = load(c.form);
      const char* expected = language == 1 ? c.english : c.japanese;
      if (*c.control == 0) {
        EXPECT_EQ(window->windowTitle(), expected);
      } else if (auto* frame = qobject_cast<QGroupBox*>(Find(window, c.control))) {
        EXPECT_EQ(frame->title(), expected);
      } else {
        // Reached when the control is no group box, because the cast then gives null. Frames keep
        // their caption in title() and buttons in text(), so the two need separate checks.
        EXPECT_EQ(Child<QAbstractButton>(window, c.control)->text(), expected);
      }
    }
  }
}
