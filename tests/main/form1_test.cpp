// The main window, driven as a user drives it.
#include <QTest>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "engine/messages.h"
#include "engine/engine.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "main/Form3.h"
#include "plots/Form2.h"
#include "tests/window_test_support.h"

using namespace TestSupport;

namespace {
// Drives the main window through its own controls. CalcOf stands for one press of Calc and returns
// what the answer label then shows, so an empty result means the run gave no answer, not that an
// older one was left standing.
class Form1Test : public WindowTest {
 protected:
  Form1& Main() { return Forms::Show<Form1>(); }
  QString CalcOf(const QString& text) {
    Type(&Main(), "Text1", text);
    Click(&Main(), "Command1");
    return LabelText(&Main(), "Label1");
  }
};
}  // namespace

TEST_F(Form1Test, StartsWithTitleBoxesAndTwentyButtons) {
  Form1& f = Main();
  EXPECT_EQ(f.windowTitle(), "TANDRO");
  EXPECT_EQ(f.Frame1->title(), "Function");
  EXPECT_EQ(f.Frame2->title(), "Answer");
  const char* captions[] = {"Calc", "Graph", "List", "Rec", "Clear", "End", "Integ", "Help", "Diff", "Inter",
                            "Contr", "Edit", "Simult", "Delay", "Wave", "Matrix", "FFT", "Load", "Stat", "Prime"};
  // Object names count from Command1 while the array counts from 0, so captions[3], "Rec", belongs
  // to Command4. The other tests press buttons by these numbers, so a changed order here would
  // change what they press.
  for (int i = 0; i < 20; ++i) {
    const std::string name = "Command" + std::to_string(i + 1);
    auto* b = Child<QPushButton>(&f, name.c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), captions[i]);
  }
  // Registered functions start at row 1, so a next row of 1 means the table is empty.
  EXPECT_EQ(Module1::UserFuncNext, 1);
  EXPECT_EQ(Module1::DivisionCount, 20);
  EXPECT_EQ(Module1::VarSource, -1);
  EXPECT_EQ(Module1::IntegActive, -1);
  EXPECT_EQ(Module1::UnknownVarMode, -1);
  EXPECT_EQ(Module1::IntegSlot[10].Cached, -1);
}

TEST_F(Form1Test, CalcShowsAnswers) {
  EXPECT_EQ(CalcOf("2^10"), "1024");
  // Answers carry at most fifteen significant digits: 1/3 shows fifteen threes, and 10^15, which
  // would need sixteen digits, changes to exponent form.
  EXPECT_EQ(CalcOf("1/3"), "0.333333333333333");
  EXPECT_EQ(CalcOf("10^15"), "1E+15");
  EXPECT_EQ(CalcOf("0-5/2"), "-2.5");
  EXPECT_EQ(CalcOf("   2+2"), "4");
}

TEST_F(Form1Test, CalcAsksForUnknownNames) {
  // The typed answer is itself an expression: 2*PI is worked out first, and its square is
  // 39.478... The name occurs twice in the formula but is asked for once, hence the single prompt
  // below.
  Dialogs().inputAnswers = {"2*PI"};
  EXPECT_EQ(CalcOf("x*x"), "39.4784176043574");
  EXPECT_EQ(Dialogs().inputPrompts, std::vector<std::string>{"x"});
  EXPECT_EQ(Dialogs().inputTitles, std::vector<std::string>{"データ入力"});
  Dialogs() = {};
  EXPECT_EQ(CalcOf("f(x)=x+1"), "1");  // head ignored; Cancel counts as 0
}

TEST_F(Form1Test, ErrorsOpenTheErrorWindowAndLeaveTheAnswerEmpty) {
  EXPECT_EQ(CalcOf("2+2"), "4");
  // The label held 4 before this run, so the empty result shows that a failing run clears the old
  // answer.
  EXPECT_EQ(CalcOf("1/0"), "");
  EXPECT_EQ(ErrorWindowText(), "0で割ることは不可です");
  // A second error while the window is open replaces its text.
  EXPECT_EQ(CalcOf("sqr(0-1)"), "");
  EXPECT_EQ(ErrorWindowText(), "負の平方根は不可です");
  // The window is closed by its own button first, so the message checked next must come from a
  // newly opened window. An empty formula counts as a syntax error.
  Click(&Forms::get<Form3>(), "Command1");
  EXPECT_FALSE(Forms::IsLoaded<Form3>());
  EXPECT_EQ(CalcOf(""), "");
  EXPECT_EQ(ErrorWindowText(), "文法エラーです");
  EXPECT_EQ(Forms::get<Form3>().windowTitle(), "Error Message");
}

TEST_F(Form1Test, RuntimeFailureBoxAndNoAnswer) {
  EXPECT_EQ(CalcOf("7"), "7");
  // This failure takes another road than 1/0: the text goes to a message box and the error window
  // stays empty, yet ErrorFlag is set and the answer is cleared just the same.
  EXPECT_EQ(CalcOf("13!+1"), "");
  ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(Dialogs().messageBoxes[0], std::make_pair(std::string("Overflow"), std::string("TANDRO")));
  EXPECT_EQ(ErrorWindowText(), "");
  EXPECT_EQ(Module1::ErrorFlag, 1);
}

TEST_F(Form1Test, ClearEmptiesTheBoxAndKeepsTheAnswer) {
  EXPECT_EQ(CalcOf("7"), "7");
  Click(&Main(), "Command5");
  EXPECT_EQ(Main().Text1->text(), "");
  EXPECT_EQ(LabelText(&Main(), "Label1"), "7");
}

TEST_F(Form1Test, DelayNeedsATimestepOfAtLeastOne) {
  // One formula has no timestep, two give a step below 1, and 40000 lies above 32767, the largest
  // int16_t. All four must end in the same message.
  for (const char* bad : {"x+1", "timestep(0)+1", "timestep(0.5)", "timestep(40000)"}) {
    Dialogs() = {};
    // The bad formulas share one message, so a window left open from the pass before would satisfy
    // the check even if this formula raised nothing.
    Forms::Unload<Form3>();
    Type(&Main(), "Text1", bad);
    Click(&Main(), "Command14");
    EXPECT_EQ(ErrorWindowText(), "文法エラーです") << bad;
  }
  Forms::Unload<Form3>();
  ProcessEvents();
  Type(&Main(), "Text1", "timestep(2)*0.5+1");
  Click(&Main(), "Command14");
  EXPECT_EQ(ErrorWindowText(), "");
  EXPECT_EQ(Module1::DelayTokenCount, 6);
}

TEST_F(Form1Test, ResizeClosesToolWindowsButNotTheFirstShowing) {
  // Raised before the main window is first shown, so the size events of that first showing arrive
  // while the message is already open.
  Module1::ShowErrorMessage(22);
  Form1& f = Main();
  ProcessEvents();
  EXPECT_EQ(ErrorWindowText(), "文法エラーです");  // a start-up message stays readable
  f.resize(f.width() + 40, f.height() + 30);
  ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form3>());
  // The resize above closed the error window, so it is opened again to show that minimising closes
  // it too.
  Module1::ShowErrorMessage(11);
  f.showMinimized();
  ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form3>());
}

TEST_F(Form1Test, RecRegistersTheFunctionBox) {
  Type(&Main(), "Text1", "f(x,y)=x^2+y");
  Click(&Main(), "Command4");
  ASSERT_EQ(Module1::UserFuncNext, 2);
  EXPECT_EQ(Module1::UserFuncHead[1].Name, "f");
  EXPECT_EQ(CalcOf("f(2,3)"), "7");
  // A formula without a head gets a made-up name. Since f is taken it becomes f_1, and the call
  // below gives f(1,1) = 2, then f_1(2) = 5.
  Type(&Main(), "Text1", "x^2+1");
  Click(&Main(), "Command4");
  EXPECT_EQ(Module1::UserFuncHead[2].Name, "f_1");
  EXPECT_EQ(CalcOf("f_1(f(1,1))"), "5");
  // The registered f takes two parameters and this one takes a single one, yet it is refused: the
  // name alone decides. The refused text stays in the box.
  Type(&Main(), "Text1", "f(x)=x");
  Click(&Main(), "Command4");
  EXPECT_EQ(ErrorWindowText(), "このユーザ関数は既に登録されています");
  EXPECT_EQ(Main().Text1->text(), "f(x)=x");
}

TEST_F(Form1Test, EndStopsAYieldingComputation) {
  Form1& f = Main();
  Type(&f, "Text1", "integ(sin(x),0,1,10000)");
  // Queued before Calc is pressed, because that press returns only when the computation has ended.
  // The timer fires when the long integral lets events through, so End is pressed in the middle of
  // the run.
  QTimer::singleShot(0, f.Command6, &QPushButton::click);
  Click(&f, "Command1");
  EXPECT_EQ(LabelText(&f, "Label1"), "");
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(Module1::StopFlag, 1);
}

// The refused press asks in the program's language whether to stop the running Calc; No lets it
// finish.
TEST_F(Form1Test, ASecondRunWhileOneIsYieldingIsRefusedWithAQuestion) {
  const struct {
    int16_t language;
    const char* question;
  } cases[] = {
      {1, "A computation is still running. Stop it?"},
      {2, "計算中です。中止しますか?"},
  };
  for (const auto& c : cases) {
    Form1& f = Main();
    // Set once the main window is up, since start-up reads the language setting.
    Module1::Language = c.language;
    Type(&f, "Text1", "integ(x,0,1,2)");
    bool clicked = false;
    QTimer::singleShot(0, &f, [&] {
      // The formula is changed during the run, yet the answer below is 0.5, the integral of x from
      // 0 to 1, and not 4: the running Calc keeps to the text it started with.
      f.Text1->setText("2+2");
      f.Command1->click();  // refused: the first Calc is still running
      clicked = true;
    });
    Click(&f, "Command1");
    EXPECT_TRUE(clicked);
    EXPECT_EQ(LabelText(&f, "Label1"), "0.5");
    ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
    EXPECT_EQ(Dialogs().messageBoxes[0].first, c.question);
    EXPECT_EQ(Dialogs().messageBoxes[0].second, "TANDRO");
    // Run by hand so that the second language starts with new windows and an empty record of
    // message boxes. The reference f must not be used past this point; the next pass fetches its
    // own.
    TearDown();
    SetUp();
  }
}

TEST_F(Form1Test, GraphOpensTheGraphWindowAndResizeClosesIt) {
  Form1& f = Main();
  // A value other than 50, so that the 50 in Text3 cannot have come from DivisionCount.
  Module1::DivisionCount = 7;
  Click(&f, "Command2");
  ASSERT_TRUE(Forms::IsLoaded<Form2>());
  Form2& graph = Forms::get<Form2>();
  EXPECT_TRUE(graph.isVisible());
  EXPECT_EQ(graph.Text3->text(), "50");
  EXPECT_EQ(Module1::GraphMode, 1);
  EXPECT_EQ(Module1::VarSource, 1);
  EXPECT_EQ(graph.Graph1->Property(19), 6);
  f.showMaximized();
  ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form2>());
}

TEST_F(Form1Test, StartUpReadsTheLanguageAndTheFunctionFile) {
  // Both files have to be in place before Main() first shows the window, because start-up reads
  // them. QFile::copy does not overwrite, so the target must not exist yet.
  QFile def(QDir(Dir()).filePath("TANDRO.DEF"));
  ASSERT_TRUE(def.open(QIODevice::WriteOnly));
  def.write("Japanese\r\n");
  def.close();
  ASSERT_TRUE(QFile::copy(TANDRO_FIXTURES "/function_file/bad_line.dat", QDir(Dir()).filePath("TANDRO.DAT")));
  Form1& f = Main();
  ProcessEvents();
  EXPECT_EQ(Module1::Language, 2);
  EXPECT_EQ(f.Command1->text(), "計算");
  EXPECT_EQ(f.Frame2->title(), "答");
  // The function file raises a message and still leaves three functions registered, so one
  // complaint does not discard the whole file.
  EXPECT_EQ(Module1::RegisteredFunctionCount(), 3);
  EXPECT_EQ(ErrorWindowText(), "変数名または関数名が正しくありません");  // still readable after the first showing
}
