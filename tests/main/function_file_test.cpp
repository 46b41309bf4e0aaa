// Start-up: the user functions read back from TANDRO.DAT.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "main/Form3.h"
#include "main/function_file.h"
#include "tests/window_test_support.h"

using namespace TestSupport;
using Strings = std::vector<std::string>;

namespace {

// Checks how stored user functions become rows of the engine's function table, and which message,
// if any, the reading raises. A test puts a fixture or generated text at the data path, or passes
// a reader callback of its own, then lets FunctionFile parse and register the lines. Results are
// read back through the listed rows, the error window and calculations typed into Form1. The table
// lives in Module1 as shared state, so a test that reads several files calls InitEngine between
// them to start again at row 1.
class FunctionFileTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Forms::Show<Form1>();
    ProcessEvents();
  }
  QString DatPath() const { return QDir(Dir()).filePath("TANDRO.DAT"); }
  // QFile::copy refuses to overwrite, so a test that loads a second file must remove the first one
  // beforehand. A failed assertion here leaves only this helper; the calling test goes on.
  void UseFixture(const char* name) {
    ASSERT_TRUE(QFile::copy(QString(TANDRO_FIXTURES "/function_file/") + name, DatPath()));
  }
  // WriteOnly truncates, so this can be called repeatedly without removing the file. Without the
  // Text flag the line ends reach the disk unchanged, and the QFile destructor closes the file
  // before the reader opens it.
  void UseText(const QByteArray& text) {
    QFile f(DatPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // The lines q1(x)=x+1 to q<n>(x)=x+<n>, each with `blanks` blanks after it.
  static Strings Numbered(int n, size_t blanks = 0) {
    Strings lines;
    for (int i = 1; i <= n; ++i) lines.push_back("q" + std::to_string(i) + "(x)=x+" + std::to_string(i) + std::string(blanks, ' '));
    return lines;
  }
  static std::string FileText(const Strings& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
  // The first `count` lines, as the reader registers them.
  static Strings FirstLines(Strings lines, int count) {
    lines.resize(count);
    return lines;
  }
  // Rows count from 1, so the loop includes the registered count itself.
  static Strings Lines() {
    Strings lines;
    for (int16_t row = 1; row <= Module1::RegisteredFunctionCount(); ++row) lines.push_back(FunctionFile::ListLine(row));
    return lines;
  }
  QString Calc(const QString& text) {
    Form1& main = Forms::get<Form1>();
    Type(&main, "Text1", text);
    Click(&main, "Command1");
    return LabelText(&main, "Label1");
  }
};

}  // namespace

TEST_F(FunctionFileTest, SavedFunctionsComeBackAsRecStoredThemWithoutMessages) {
  UseFixture("saved.dat");
  FunctionFile::ReadFunctionFile();
  const Strings expected = {"f(x)=x^2+1",   "g(a,b)=comb(a,b)*2",           "f_1(x)=x^2+1",
                            "p(u)=integ(t^2,0,u,10)", "c(u)=integ(comb(t,2),0,u,10)", "s(n)=sgm(k^2,1,n,k)"};
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(ErrorWindowText(), "");  // integrals and sums raise no message at start-up

  // Each row holds the tokens that registering its list line stores.
  const auto heads = Module1::UserFuncHead;
  // Both tables are copied by value because the reset below wipes the live ones; the copies keep
  // what the file reading produced.
  const auto bodies = Module1::UserFuncBody;
  Module1::ResetEngineState();
  Module1::InitEngine();
  // Registering in the same order gives each line the row number it had from the file, so rows can
  // be compared one to one.
  for (const std::string& line : expected) ASSERT_TRUE(Module1::RegisterFunction(line)) << line;
  for (int row = 1; row <= 6; ++row) {
    const auto &a = bodies[row], &b = Module1::UserFuncBody[row];
    EXPECT_EQ(heads[row].Name, Module1::UserFuncHead[row].Name);
    EXPECT_EQ(heads[row].ParamCount, Module1::UserFuncHead[row].ParamCount);
    EXPECT_EQ(heads[row].Param, Module1::UserFuncHead[row].Param);
    // Stops on unequal counts, so the token loop never compares beyond the shorter body.
    ASSERT_EQ(a.Count, b.Count) << expected[row - 1];
    for (int i = 1; i <= a.Count; ++i) {
      EXPECT_EQ(a.Text[i], b.Text[i]) << expected[row - 1] << " token " << i;
      EXPECT_EQ(a.Kind[i], b.Kind[i]) << expected[row - 1] << " token " << i;
      EXPECT_EQ(a.Prec[i], b.Prec[i]) << expected[row - 1] << " token " << i;
    }
  }
  // Puts the rows read from the file back, so the calculations below run on those and not on the
  // freshly registered ones.
  Module1::UserFuncHead = heads;
  Module1::UserFuncBody = bodies;

  // The integral of t^2 from 0 to 1 is 1/3; s(3) is 1+4+9 = 14; g(5,2) is comb(5,2)*2 = 10*2 = 20.
  EXPECT_EQ(Calc("p(1)"), "0.333333333333333");
  EXPECT_EQ(Calc("s(3)"), "14");
  EXPECT_EQ(Calc("g(5,2)"), "20");
  EXPECT_EQ(Calc("f_1(2)"), "5");
  EXPECT_EQ(Calc("c(4)"), Calc("integ(comb(t,2),0,4,10)"));
  EXPECT_EQ(ErrorWindowText(), "");
}

TEST_F(FunctionFileTest, ALineThatDrawsAMessageShowsItAndIsRegisteredAnyway) {
  const struct {
    const char* fixture;
    Strings lines;
    const char* message;
  } cases[] = {
      // The tokenizer stops at the bad name: the row keeps its head and an empty body.
      {"bad_line.dat", {"f(x)=x^2+1", "g(y)=", "h(a,b)=a*b"}, "変数名または関数名が正しくありません"},
      // A name taken by an earlier line: the second row has its name but no parameters.
      {"duplicate.dat", {"f(x)=x+1", "f()=y*2"}, "このユーザ関数は既に登録されています"},
      // An empty line: the next automatic name and the tokens of an empty text.
      {"empty_line.dat", {"f(x)=x+1", "f_1()=", "g(x)=x-1"}, "文法エラーです"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Drops the window of the previous case, so a message left over from it cannot pass for this
    // one's.
    Forms::Unload<Form3>();
    ProcessEvents();
    QFile::remove(DatPath());
    Module1::InitEngine();
    UseFixture(c.fixture);
    FunctionFile::ReadFunctionFile();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(ErrorWindowText(), c.message);
  }
  // The table still holds the last case, where g(x)=x-1, hence 7-1 = 6.
  EXPECT_EQ(Calc("g(7)"), "6");  // the lines after a bad one load
}

TEST_F(FunctionFileTest, AHandWrittenCommaSplitsTheLineIntoTwoFunctions) {
  UseFixture("hand_comma.dat");
  FunctionFile::ReadFunctionFile();
  ASSERT_EQ(Module1::RegisteredFunctionCount(), 3);
  EXPECT_EQ(Module1::UserFuncHead[1].Name, "f_1");  // "p(x" has no head
  // The part after the comma becomes a row with an empty name and the parameter y, which pushes q
  // to row 3.
  EXPECT_EQ(FunctionFile::ListLine(2), "(y)=x+y");
  EXPECT_EQ(FunctionFile::ListLine(3), "q(z)=z*3");
  EXPECT_NE(ErrorWindowText(), "");
}

TEST_F(FunctionFileTest, TheTableHoldsFortyNineFunctionsThenMessageNine) {
  // 49 lines fill the table silently; the 50th leaves the count at 49 and draws the message.
  for (int n : {49, 50}) {
    SCOPED_TRACE(n);
    Forms::Unload<Form3>();
    ProcessEvents();
    Module1::InitEngine();
    UseText(QByteArray::fromStdString(FileText(Numbered(n))));
    FunctionFile::ReadFunctionFile();
    EXPECT_EQ(Module1::RegisteredFunctionCount(), 49);
    EXPECT_EQ(ErrorWindowText(), n == 49 ? "" : "ユーザ関数はこれ以上登録できません");
  }
  Forms::Unload<Form3>();
  ProcessEvents();
  QFile::remove(DatPath());
  Module1::InitEngine();
  UseFixture("sixty.dat");
  FunctionFile::ReadFunctionFile();
  EXPECT_EQ(Module1::RegisteredFunctionCount(), 49);
  // The next free row is one past the count, so a full table shows 50 here.
  EXPECT_EQ(Module1::UserFuncNext, 50);
  EXPECT_EQ(FunctionFile::ListLine(49), "q49(x)=x+49");
  EXPECT_EQ(ErrorWindowText(), "ユーザ関数はこれ以上登録できません");
  EXPECT_EQ(Calc("q49(1)"), "50");
}

TEST_F(FunctionFileTest, ALongIntegrandDoesNotCountAgainstTheBody) {
  UseFixture("long_integrand.dat");
  FunctionFile::ReadFunctionFile();
  ASSERT_EQ(Module1::RegisteredFunctionCount(), 1);
  EXPECT_EQ(Module1::UserFuncBody[1].Count, 10);
  EXPECT_EQ(ErrorWindowText(), "");
  EXPECT_EQ(Calc("L(1)"), "24");
}

TEST_F(FunctionFileTest, LineEndsOfEveryKindAndAByteOrderMark) {
  UseFixture("lf_bom.dat");
  FunctionFile::ReadFunctionFile();
  EXPECT_EQ(Lines(), (Strings{"f(x)=x+1", "g(x)=x*2", "h(x)=x+1", "k(x)=x/2"}));
  EXPECT_EQ(ErrorWindowText(), "");
}

TEST_F(FunctionFileTest, NoFileOrAFolderInItsPlaceRegistersNothingQuietly) {
  FunctionFile::ReadFunctionFile();
  // A next row of 1 means an empty table.
  EXPECT_EQ(Module1::UserFuncNext, 1);
  ASSERT_TRUE(QDir(Dir()).mkdir("TANDRO.DAT"));
  FunctionFile::ReadFunctionFile();
  EXPECT_EQ(Module1::UserFuncNext, 1);
  EXPECT_EQ(ErrorWindowText(), "");
}

TEST_F(FunctionFileTest, AFileOfManyPiecesGivesTheFunctionsOfItsLines) {
  // Lines of 8 kB, in a file of several pieces with line ends anywhere in them.
  const Strings lines = Numbered(49, 8000);
  UseText(QByteArray::fromStdString(FileText(lines)));
  // Guards the test's premise: the 49 lines make 392,619 bytes, which must span more than five
  // pieces for lines to cross piece boundaries.
  ASSERT_GT(QFileInfo(DatPath()).size(), 5 * qint64{Module1::FieldStream::kPieceSize});
  FunctionFile::ReadFunctionFile();
  EXPECT_EQ(Lines(), FirstLines(lines, 49));
  EXPECT_EQ(ErrorWindowText(), "");
  EXPECT_EQ(Calc("q49(1)"), "50");
}

TEST_F(FunctionFileTest, TheReaderTakesOnePieceBeyondWhereTheReadingEnds) {
  // Message 9 at the 50th line ends the reading; the 100 MB of empty lines after it are never
  // asked for.
  const Strings lines = Numbered(50, 5000);
  const std::string head = FileText(lines);
  const size_t size = head.size() + (size_t{100} << 20);
  size_t handedOut = 0;
  // Serves the 50 lines and then line feeds, never more than the capacity asked for, and counts
  // the bytes handed out.
  FunctionFile::ReadFunctions([&](char* buffer, size_t capacity) {
    const size_t n = std::min(capacity, size - handedOut);
    for (size_t k = 0; k < n; ++k, ++handedOut) buffer[k] = handedOut < head.size() ? head[handedOut] : '\n';
    return static_cast<std::ptrdiff_t>(n);
  });
  EXPECT_EQ(Lines(), FirstLines(lines, 49));
  EXPECT_EQ(ErrorWindowText(), "ユーザ関数はこれ以上登録できません");
  // The last line's size leaves out its two line-end bytes, so this bound lies two bytes into the
  // 50th line: the reader must have got that far. The next bound allows at most one piece past the
  // text.
  EXPECT_GT(handedOut, head.size() - lines.back().size());
  EXPECT_LE(handedOut, head.size() + Module1::FieldStream::kPieceSize);
}

TEST_F(FunctionFileTest, AReadFailureKeepsTheLinesBeforeAndDropsTheLineItCuts) {
  const std::string text = "f(x)=x+1\r\ng(x)=x*2\r\nh(x)=x";
  bool failed = false;
  FunctionFile::ReadFunctions([&](char* buffer, size_t) -> std::ptrdiff_t {
    // The first call sets the flag and delivers all 26 bytes; the second reports failure with -1.
    // The cut "h(x)=x" would be a valid function by itself, so its absence shows that an
    // unfinished line is not registered.
    if (std::exchange(failed, true)) return -1;
    return static_cast<std::ptrdiff_t>(text.copy(buffer, text.size()));
  });
  EXPECT_EQ(Lines(), (Strings{"f(x)=x+1", "g(x)=x*2"}));
  EXPECT_EQ(ErrorWindowText(), "");
}

TEST_F(FunctionFileTest, ALineUpToTheFieldLimitReadsWholeAndALongerOneEndsTheReading) {
  // g(x)=0...0+x, as long as a field is read and one byte longer.
  const auto g = [](size_t length) { return "g(x)=" + std::string(length - 7, '0') + "+x"; };
  const size_t limit = Module1::FieldStream::kFieldLimit;
  const struct {
    size_t length;
    Strings lines;
  } cases[] = {
      {limit, {"f(x)=x+1", g(limit), "h(x)=x*2"}},
      {limit + 1, {"f(x)=x+1"}},  // not its first bytes, nor the line after it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    Module1::InitEngine();
    UseText(QByteArray::fromStdString(FileText({"f(x)=x+1", g(c.length), "h(x)=x*2"})));
    FunctionFile::ReadFunctionFile();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(ErrorWindowText(), "");
  }
  // f survives from the second case, where the overlong line ended the reading without a message.
  EXPECT_EQ(Calc("f(1)"), "2");
}
