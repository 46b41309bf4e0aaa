// The memory register, driven as a user drives it.
#include "engine/module1.h"
#include "main/Form1.h"
#include "main/Form13.h"
#include "tests/window_test_support.h"

using namespace TestSupport;

namespace {

// The main window is shown first because the memory window takes its answer from there and recalls
// into its Text1.
class Form13Test : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Forms::Show<Form1>();
    ProcessEvents();
  }
  Form1& Main() { return Forms::get<Form1>(); }
  // Shows the window on every call, so Shown() also reopens it after it was closed.
  Form13& Memory() { return Forms::Show<Form13>(); }
  void Calc(const QString& text) {
    Type(&Main(), "Text1", text);
    Click(&Main(), "Command1");
  }
  QString Shown() { return LabelText(&Memory(), "Label1"); }
};

}  // namespace

TEST_F(Form13Test, AddsAndSubtractsTheAnswerAsItReads) {
  Form13& m = Memory();
  EXPECT_EQ(m.windowTitle(), "Edit");
  Calc("1/3");
  Click(&m, "Command1");
  Click(&m, "Command1");
  // The memory adds the fifteen digits on display: twice 0.333333333333333 ends in 6, where the
  // unrounded third would give a final 7.
  EXPECT_EQ(Shown(), "0.666666666666666");
  Click(&m, "Command5");
  EXPECT_EQ(Main().Text1->text(), "0.666666666666666");

  Click(&m, "Command3");
  Calc("2+3");
  Click(&m, "Command1");
  Calc("10");
  Click(&m, "Command1");
  EXPECT_EQ(Shown(), "15");
  // The answer is still 10, so subtracting it from 15 leaves 5.
  Click(&m, "Command2");
  EXPECT_EQ(Shown(), "5");
  EXPECT_EQ(Module1::MemoryValue, 5);
}

TEST_F(Form13Test, ClearAndRecallWithAnEmptyOrZeroMemory) {
  Type(&Main(), "Text1", "keep me");
  Form13& m = Memory();
  EXPECT_EQ(Shown(), "");  // memory 0 when opened: nothing shown, MR does nothing
  Click(&m, "Command5");
  EXPECT_EQ(Main().Text1->text(), "keep me");
  Click(&m, "Command3");
  EXPECT_EQ(Shown(), "0");
  Click(&m, "Command5");
  EXPECT_EQ(Main().Text1->text(), "0");  // the whole box is replaced
}

TEST_F(Form13Test, TheMemoryOutlivesTheWindow) {
  Calc("7.5");
  Click(&Memory(), "Command1");
  Click(&Memory(), "Command4");
  // This must come before Shown(), which loads the window again; the value it then displays can
  // only have been kept outside the window.
  EXPECT_FALSE(Forms::IsLoaded<Form13>());
  ProcessEvents();
  EXPECT_EQ(Shown(), "7.5");
  Calc("0.00002");
  Click(&Memory(), "Command1");
  EXPECT_EQ(Shown(), "7.50002");
}

TEST_F(Form13Test, AnEmptyAnswerLeavesTheMemory) {
  Calc("4");
  Click(&Memory(), "Command1");
  Calc("1/0");  // fails: the answer label is empty
  Click(&Memory(), "Command1");
  // Both buttons are tried, since adding and subtracting must each ignore an empty answer.
  Click(&Memory(), "Command2");
  EXPECT_EQ(Shown(), "4");
}

TEST_F(Form13Test, BeyondTheDoubleRangeShowsTheFailureAndKeepsTheMemory) {
  const struct {
    const char* second;
    // Either way the result would be 1.8E+308, just above the largest double of about 1.797E+308:
    // once by adding, once by subtracting a negative number.
    const char* button;
  } cases[] = {{"8*10^307", "Command1"}, {"0-8*10^307", "Command2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Boxes from the previous case would break the count of exactly one.
    Dialogs() = {};
    Click(&Memory(), "Command3");
    Calc("10^308");
    Click(&Memory(), "Command1");
    Calc(c.second);
    Click(&Memory(), c.button);
    ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
    EXPECT_EQ(Dialogs().messageBoxes[0], std::make_pair(std::string("Overflow"), std::string("TANDRO")));
    EXPECT_EQ(Shown(), "1E+308");
    EXPECT_EQ(Module1::MemoryValue, 1e308);
  }
}

TEST_F(Form13Test, ARecalledExponentAnswerCalculatesAgain) {
  Form13& m = Memory();
  Calc("1/100000");
  Click(&m, "Command1");
  EXPECT_EQ(Shown(), "1E-05");
  Click(&m, "Command5");
  EXPECT_EQ(Main().Text1->text(), "1E-05");
  // The recalled text is now the input, so the calculator has to read the exponent form as one
  // number and give the same answer.
  Click(&Main(), "Command1");
  EXPECT_EQ(LabelText(&Main(), "Label1"), "1E-05");
}
