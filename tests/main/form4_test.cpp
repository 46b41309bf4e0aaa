// The function list and TANDRO.DAT, driven as a user drives them.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "main/Form4.h"
#include "main/function_file.h"
#include "plots/Form2.h"
#include "plots/Form7.h"
#include "tests/window_test_support.h"

using namespace TestSupport;
using Strings = std::vector<std::string>;

namespace {

// Functions are registered through the main window's Function box, so SetUp shows that window
// first. The helpers press the same buttons a user would, and Dat() reads back the bytes that Rec
// of the list wrote.
class Form4Test : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Forms::Show<Form1>();
    ProcessEvents();
  }
  Form1& Main() { return Forms::get<Form1>(); }
  // Does not check that the registration succeeded. A refused text shows up only in the test's
  // later checks of the list or the table.
  void Register(const QString& text) {
    Type(&Main(), "Text1", text);
    Click(&Main(), "Command4");
  }
  // Pastes the text into the emptied Function box and registers what the box holds.
  void PasteAndRegister(const QString& text) {
    QLineEdit* box = Main().Text1;
    box->clear();
    QGuiApplication::clipboard()->setText(text);
    // Pasting enters thousands of characters with one key press and still obeys the box's
    // maxLength, which cuts off what does not fit.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    Click(&Main(), "Command4");
  }
  QString Calc(const QString& text) {
    Type(&Main(), "Text1", text);
    Click(&Main(), "Command1");
    return LabelText(&Main(), "Label1");
  }
  Form4& List() {
    Form4& f = Forms::Show<Form4>();
    ProcessEvents();
    return f;
  }
  static Strings Items(Form4& f) {
    Strings items;
    for (int i = 0; i < f.List1->count(); ++i) items.push_back(f.List1->item(i)->text().toStdString());
    return items;
  }
  // Clicks a line of the list as a user does.
  static void Pick(Form4& f, int index) {
    QListWidget* list = f.List1;
    // visualItemRect gives viewport coordinates, so the click must go to the viewport and not to
    // the list widget. The line has to exist and be scrolled into view for the click to hit it.
    const QRect r = list->visualItemRect(list->item(index));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    ProcessEvents();
  }
  QString DatPath() const { return QDir(Dir()).filePath("TANDRO.DAT"); }
  QByteArray Dat() const {
    QFile f(DatPath());
    // The marker text keeps a missing file apart from an empty one, a difference that the test of
    // Rec with no functions relies on.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
  }
  // Quits and starts again in the same folder.
  void Restart() {
    // The order matters: the windows go first, then the engine state is emptied, and only then
    // does the new main window read the file. Functions found afterwards can therefore come only
    // from TANDRO.DAT. Form references taken before this call are dead.
    Forms::UnloadAll();
    ProcessEvents();
    Module1::ResetEngineState();
    Forms::Show<Form1>();  // its start-up reads TANDRO.DAT
    ProcessEvents();
  }
};

}  // namespace

TEST_F(Form4Test, ListsTheFunctionsWritesThemAndReadsThemBack) {
  for (const char* text : {"f(x)=x^2+1", "g(a,b)=comb(a,b)*2", "x^2+1", "h()=5", "p(u)=integ(t^2,0,u,10)",
                           "c(u)=integ(comb(t,2),0,u,10)"})
    Register(text);
  const Strings lines = {"f(x)=x^2+1", "g(a,b)=comb(a,b)*2",     "f_1(x)=x^2+1",
                         "h()=5",      "p(u)=integ(t^2,0,u,10)", "c(u)=integ(comb(t,2),0,u,10)"};
  Form4& list = List();
  EXPECT_EQ(list.windowTitle(), "Function List");
  EXPECT_EQ(Items(list), lines);
  Click(&list, "Command4");
  // Commas inside a definition are written as @ and come back as commas on reading. Lines end in
  // CR LF, and the order is that of the list.
  EXPECT_EQ(Dat(), QByteArray("f(x)=x^2+1\r\n"
                              "g(a@b)=comb(a@b)*2\r\n"
                              "f_1(x)=x^2+1\r\n"
                              "h()=5\r\n"
                              "p(u)=integ(t^2@0@u@10)\r\n"
                              "c(u)=integ(comb(t@2)@0@u@10)\r\n"));
  EXPECT_TRUE(Dialogs().messageBoxes.empty());
  EXPECT_TRUE(Forms::IsLoaded<Form4>());

  Type(&Main(), "Text1", "c(4)");
  Click(&Main(), "Command1");
  // The answer is kept as text and compared after the restart, so the test needs no worked value
  // for this integral and still notices a definition that came back changed.
  const QString c4 = LabelText(&Main(), "Label1");
  Restart();
  EXPECT_EQ(Items(List()), lines);
  EXPECT_EQ(ErrorWindowText(), "");
  // p(1) integrates t^2 from 0 to 1, which is 1/3, and g(5,2) is 10*2 = 20. The sum needs both
  // functions to have kept their commas and parameters through the file.
  Type(&Main(), "Text1", "p(1)+g(5,2)");
  Click(&Main(), "Command1");
  EXPECT_EQ(LabelText(&Main(), "Label1"), "20.3333333333333");
  Type(&Main(), "Text1", "c(4)");
  Click(&Main(), "Command1");
  EXPECT_EQ(LabelText(&Main(), "Label1"), c4);
}

TEST_F(Form4Test, SelctCopiesTheLineIntoTheFunctionBoxAndCloses) {
  Register("f(x)=x^2+1");
  Register("g(a,b)=comb(a,b)*2");
  Form4& list = List();
  Pick(list, 1);
  Click(&list, "Command3");
  EXPECT_EQ(Main().Text1->text(), "g(a,b)=comb(a,b)*2");
  EXPECT_FALSE(Forms::IsLoaded<Form4>());

  Form4& again = List();  // nothing selected: the empty text
  Click(&again, "Command3");
  EXPECT_EQ(Main().Text1->text(), "");
  EXPECT_FALSE(Forms::IsLoaded<Form4>());
}

TEST_F(Form4Test, SelctFillsTheParameterBoxesDuringAParametricPlot) {
  Register("f(x)=x^2+1");
  Register("g(t)=sin(t)");
  // Mode 3 is the parametric plot. In this mode the list's third button fills a box of the
  // parameter window and leaves the list open, instead of filling the Function box and closing.
  Module1::GraphMode = 3;
  Form7& parameters = Forms::Show<Form7>();
  Form4& list = List();
  // ListTarget chooses the box that receives the line: 1 for Text1, 2 for Text2. With 0, tried
  // last, the press changes neither box.
  Module1::ListTarget = 2;
  Pick(list, 1);
  Click(&list, "Command3");
  EXPECT_EQ(parameters.Text2->text(), "g(t)=sin(t)");
  EXPECT_TRUE(Forms::IsLoaded<Form4>());  // open for the other box
  Module1::ListTarget = 1;
  Pick(list, 0);
  Click(&list, "Command3");
  EXPECT_EQ(parameters.Text1->text(), "f(x)=x^2+1");
  Module1::ListTarget = 0;
  Pick(list, 1);
  Click(&list, "Command3");
  EXPECT_EQ(parameters.Text1->text(), "f(x)=x^2+1");
  EXPECT_EQ(parameters.Text2->text(), "g(t)=sin(t)");
  EXPECT_EQ(Main().Text1->text(), "g(t)=sin(t)");  // the last Rec's text, untouched
  EXPECT_TRUE(Forms::IsLoaded<Form4>());
}

TEST_F(Form4Test, DelRemovesTheSelectedFunctionAndLeavesTheFileUntilRec) {
  for (const char* text : {"f(x)=x+1", "g(x)=x*2", "h(x)=x-3"}) Register(text);
  Form4& list = List();
  Click(&list, "Command4");
  // Kept to show that Del changes only the table in memory; the file still holds all three lines
  // until Rec is pressed again.
  const QByteArray three = Dat();
  Pick(list, 0);
  Click(&list, "Command2");
  EXPECT_EQ(Items(list), (Strings{"g(x)=x*2", "h(x)=x-3"}));
  // The rows close up after Del: g moves from row 2 to row 1, h from 3 to 2, and the next free row
  // drops from 4 to 3. No gap may stay in the table.
  EXPECT_EQ(Module1::UserFuncNext, 3);
  EXPECT_EQ(Module1::UserFuncHead[1].Name, "g");
  EXPECT_EQ(Module1::UserFuncHead[2].Name, "h");
  // No line is selected after Del: a second Del does nothing.
  Click(&list, "Command2");
  EXPECT_EQ(list.List1->count(), 2);
  EXPECT_EQ(Dat(), three);
  Click(&list, "Command4");
  EXPECT_EQ(Dat(), QByteArray("g(x)=x*2\r\nh(x)=x-3\r\n"));

  // g(2) = 4 and h(5) = 2, so calls by name still find their functions after the rows have moved.
  Type(&Main(), "Text1", "g(2)+h(5)");
  Click(&Main(), "Command1");
  EXPECT_EQ(LabelText(&Main(), "Label1"), "6");
  Register("f(x)=x+1");  // the name is free again
  EXPECT_EQ(Module1::UserFuncNext, 4);
}

TEST_F(Form4Test, DelAndRecDoNothingWhileAPlotIsSetUp) {
  Register("f(x)=x+1");
  Form4& list = List();
  // The mode alone blocks both buttons; no graph window is open here. Rec must not even create the
  // file.
  Module1::GraphMode = 1;
  Pick(list, 0);
  Click(&list, "Command2");
  Click(&list, "Command4");
  EXPECT_EQ(list.List1->count(), 1);
  EXPECT_EQ(Module1::UserFuncNext, 2);
  EXPECT_FALSE(QFile::exists(DatPath()));
}

TEST_F(Form4Test, RecWorksAgainOnceTheGraphWindowIsGoneByAnyRoad) {
  Register("f(x)=x");
  const std::vector<std::function<void()>> roads = {
      [] { Forms::get<Form1>().Form_Resize(); },      // minimising or resizing the main window
      [] { Forms::get<Form2>().close(); },            // the title bar
      [] { Forms::get<Form2>().Command2->click(); },  // its Close
  };
  for (const auto& unload : roads) {
    // Without this, a Rec that did nothing in a later pass would still find the right text left by
    // the pass before.
    QFile::remove(DatPath());
    Click(&Main(), "Command2");
    ASSERT_EQ(Module1::GraphMode, 1);
    unload();
    ProcessEvents();
    ASSERT_FALSE(Forms::IsLoaded<Form2>());
    // Were the mode to stay at 1 once the window is gone, Del and Rec would go on doing nothing,
    // as in the test above.
    EXPECT_EQ(Module1::GraphMode, 0);
    Click(&List(), "Command4");
    EXPECT_EQ(Dat(), "f(x)=x\r\n");
  }
}

TEST_F(Form4Test, TheParameterWindowGoingLeavesTheGraphWindowInItsFunctionMode) {
  Type(&Main(), "Text1", "t");
  Click(&Main(), "Command2");
  Click(&Forms::get<Form2>(), "Command4");  // Para: parametric mode
  ASSERT_EQ(Module1::GraphMode, 3);
  Forms::get<Form7>().close();
  ProcessEvents();
  // The mode goes back to 1 and not to 0, because the graph window is still open, and 0 would let
  // Del and Rec work while a plot is set up.
  EXPECT_EQ(Module1::GraphMode, 1);
}

TEST_F(Form4Test, RecWithNoFunctionsWritesAnEmptyFile) {
  QFile old(DatPath());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("f(x)=x\r\n");
  old.close();
  Click(&List(), "Command4");
  // Dat() would return its marker text if the file were gone, so this asks for a file that exists
  // and has lost its old line.
  EXPECT_EQ(Dat(), QByteArray());
}

TEST_F(Form4Test, AFailedRecKeepsWhatWasThereAndSaysWhy) {
  Register("f(x)=x+1");
  // A folder with the file's name makes the write fail.
  ASSERT_TRUE(QDir(Dir()).mkdir("TANDRO.DAT"));
  Click(&List(), "Command4");
  ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
  const auto& [text, title] = Dialogs().messageBoxes[0];
  EXPECT_EQ(title, "TANDRO");
  // Only the beginning is compared: rfind with position 0 tests for a prefix. The reason after the
  // colon differs between systems.
  EXPECT_EQ(text.rfind("Cannot write " + QDir::toNativeSeparators(DatPath()).toStdString() + ": ", 0), 0u) << text;
  EXPECT_TRUE(QFileInfo(DatPath()).isDir());
  // A failed write must leave no stray file in the folder either.
  EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList{});
}

// While a sum is computed the row counter is one higher; the list, Del and Rec still see the
// registered functions only, and the counter comes back right when the sum ends.
TEST_F(Form4Test, TheListDuringASumShowsOnlyTheRegisteredFunctions) {
  Register("f(x)=x+1");
  Register("g(x)=x*2");
  // Stays at -1 if the timer never fires, so the later check for 2 also proves that the list was
  // opened.
  int listed = -1;
  // Queued before Calc is pressed and run when the sum lets events through. Rec comes before Del
  // here, which is why the file ends up with both functions while the table keeps only g.
  QTimer::singleShot(0, [&] {
    Form4& list = List();
    listed = list.List1->count();
    Click(&list, "Command4");
    Pick(list, 0);
    Click(&list, "Command2");
  });
  Type(&Main(), "Text1", "sgm(k,1,3,k)");
  Click(&Main(), "Command1");
  EXPECT_EQ(LabelText(&Main(), "Label1"), "6");
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(Dat(), QByteArray("f(x)=x+1\r\ng(x)=x*2\r\n"));
  EXPECT_EQ(Module1::UserFuncNext, 2);
  EXPECT_EQ(Module1::UserFuncHead[1].Name, "g");
  Type(&Main(), "Text1", "g(4)");
  Click(&Main(), "Command1");
  EXPECT_EQ(LabelText(&Main(), "Label1"), "8");
}

TEST_F(Form4Test, CloseUnloadsTheList) {
  Click(&List(), "Command1");
  EXPECT_FALSE(Forms::IsLoaded<Form4>());
}

TEST_F(Form4Test, ALongDefinitionComesBackWholeAfterARestart) {
  const QString zeros(5000, '0');
  PasteAndRegister("f(x)=" + zeros + "+x");
  // Five characters of head, 5000 zeros and the two of "+x" make 5007, so nothing was cut on the
  // way into the box. The zeros read as 0, hence f(2) = 2.
  ASSERT_EQ(Main().Text1->text().size(), 5007);
  EXPECT_EQ(Calc("f(2)"), "2");
  Click(&List(), "Command4");
  EXPECT_EQ(Dat(), ("f(x)=" + zeros + "+x\r\n").toUtf8());
  Restart();
  EXPECT_EQ(Items(List()), (Strings{"f(x)=" + zeros.toStdString() + "+x"}));
  EXPECT_EQ(ErrorWindowText(), "");
  EXPECT_EQ(Calc("f(2)"), "2");
}

// The longest line the program writes: the Function box full, every character but two taking
// three bytes, and a bare formula, whose head repeats the free names of its body.
TEST_F(Form4Test, TheLongestTextTheFunctionBoxTakesComesBackWholeAfterARestart) {
  const int longest = Main().Text1->maxLength();
  // The pasted text is two characters longer than the box takes, so the cut leaves it exactly full
  // whatever maxLength is.
  PasteAndRegister("a+" + QString(longest, QChar(0x3042)));
  ASSERT_EQ(Main().Text1->text().size(), longest);
  const Strings lines = Items(List());
  ASSERT_EQ(lines.size(), 1u);
  Click(&List(), "Command4");
  // The long name has longest - 2 characters of three UTF-8 bytes each and is written twice, once
  // as a parameter in the head and once in the body.
  ASSERT_GT(Dat().size(), 2 * 3 * (longest - 2));
  Restart();
  EXPECT_EQ(Items(List()), lines);
  // The free names of the formula, a and the long one, became its two parameters.
  EXPECT_EQ(Module1::UserFuncHead[1].ParamCount, 2);
}
