// The primes window: its whole-number routines on tables of cases, and the real window.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/Form20.h"
#include "analysis/primes.h"
#include "engine/module1.h"
#include "engine/runtime_failure.h"
#include "main/Form1.h"
#include "tests/window_test_support.h"

namespace {

using Strings = std::vector<std::string>;
using TestSupport::Click;
using TestSupport::Dialogs;
using TestSupport::Type;

// ---- The routines ----

TEST(Primes, BoxNumber) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Blanks around the number and
  // an exponent are accepted, and 2147483647 is the largest value an int32_t holds.
  const struct {
    const char* text;
    int32_t number;
  } cases[] = {{"360", 360}, {" 12 ", 12}, {"2.5", 2}, {"3.5", 4}, {"-7", -7}, {"1E3", 1000}, {"2147483647", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(Analysis::BoxNumber(c.text), c.number) << c.text;
  // Text that is not a number as a whole is a type mismatch, "12abc" included although it starts
  // with digits. 2147483648 is one past the int32_t range and therefore an overflow.
  const struct {
    const char* text;
    const char* failure;
  } failures[] = {{"", Module1::kTypeMismatch},
                  {"abc", Module1::kTypeMismatch},
                  {"12abc", Module1::kTypeMismatch},
                  {"2147483648", Module1::kOverflow},
                  {"-3E10", Module1::kOverflow}};
  for (const auto& f : failures) {
    // ADD_FAILURE is reached only if BoxNumber returns instead of throwing. It does not end the
    // test, so the remaining texts are still tried.
    try {
      Analysis::BoxNumber(f.text);
      ADD_FAILURE() << f.text << " read as a number";
    } catch (const Module1::RuntimeFailure& failure) {
      EXPECT_STREQ(failure.description, f.failure) << f.text;
    }
  }
}

// Joins factoring and formatting, so one comparison checks the primes, their order, their
// exponents and the text of each line.
Strings FactorLines(int32_t n) {
  Strings lines;
  for (const Analysis::PrimeFactor& f : Analysis::FactorIntoPrimes(n)) lines.push_back(Analysis::FactorLine(f));
  return lines;
}

// 360 is 2^3 * 3^2 * 5, and an exponent of 1 is not written. Numbers below 2 give an empty list
// rather than a failure.
TEST(Primes, FactorIntoPrimes) {
  const struct {
    int32_t n;
    Strings lines;
  } cases[] = {
      {360, {" 2＾ 3", " 3＾ 2", " 5"}},
      {1024, {" 2＾ 10"}},
      {2, {" 2"}},
      {4, {" 2＾ 2"}},
      {97, {" 97"}},
      {2147483647, {" 2147483647"}},
      // A prime factor above the square root is what is left after the divisions.
      {2 * 1000003, {" 2", " 1000003"}},
      {46337 * 46337, {" 46337＾ 2"}},
      {1, {}},
      {0, {}},
      {-12, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FactorLines(c.n), c.lines) << c.n;
}

TEST(Primes, TrialDivisionOfTheList) {
  std::vector<int32_t> passing;
  for (int32_t k = 2; k <= 50; ++k)
    if (Analysis::PassesTrialDivision(k)) passing.push_back(k);
  // 2 is written before the loop; every other prime passes, no composite does.
  EXPECT_EQ(passing, (std::vector<int32_t>{3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}));
  // 25, 49 and 121 are squares of primes, so only a divisor equal to the square root exposes them.
  // 2147395600 is 46340 squared, the largest square an int32_t holds.
  for (int32_t k : {25, 49, 121, 2147395600, 2147483646}) EXPECT_FALSE(Analysis::PassesTrialDivision(k)) << k;
  // The largest int32_t is itself prime. Its trial divisors run up to 46340, and the square of
  // 46341 no longer fits in 32 bits, so a bound computed as a 32-bit square would overflow here.
  EXPECT_TRUE(Analysis::PassesTrialDivision(2147483647));
  EXPECT_EQ(Analysis::PrimeCountLine(4), " 4 個ある");
}

TEST(Primes, GreatestCommonMeasureAndLeastCommonMultiple) {
  const struct {
    int32_t a, b, measure, multiple;
  } cases[] = {{18, 12, 6, 36}, {1071, 462, 21, 23562}, {17, 5, 1, 85}, {12, 12, 12, 12}, {65536, 2, 2, 65536}};
  // For 1071 and 462 the remainders are 147, 21 and 0, so the measure is 21 and the multiple is
  // 1071 / 21 * 462 = 23562.
  for (const auto& c : cases) {
    int32_t g = 0;
    ASSERT_TRUE(Analysis::GreatestCommonMeasure(c.a, c.b, [] { return true; }, g)) << c.a;
    EXPECT_EQ(g, c.measure) << c.a << " " << c.b;
    EXPECT_EQ(Analysis::LeastCommonMultiple(c.a, c.b, g), c.multiple) << c.a << " " << c.b;
  }
  // With measure 1 the multiple would be 65537 * 65536 = 4295032832, beyond the int32_t range.
  EXPECT_THROW(Analysis::LeastCommonMultiple(65537, 65536, 1), Module1::RuntimeFailure);
  // A step that says stop ends the algorithm without a measure.
  int steps = 0, g = 0;
  // The callback already answers false on its first call, as ++steps gives 1. The count of 1 shows
  // that it is not asked again after a refusal.
  EXPECT_FALSE(Analysis::GreatestCommonMeasure(1071, 462, [&] { return ++steps < 1; }, g));
  EXPECT_EQ(steps, 1);
}

// ---- The window ----

class Form20Test : public TestSupport::WindowTest {
 protected:
  // Opens the window through the main window's button, so each test of this fixture depends on
  // that path too. The pointer is fetched after the click.
  void SetUp() override {
    WindowTest::SetUp();
    Click(&Forms::get<Form1>(), "Command20");
    form_ = &Forms::get<Form20>();
  }
  Strings Lines() const {
    Strings lines;
    for (int i = 0; i < form_->List1->count(); ++i) lines.push_back(form_->List1->item(i)->text().toStdString());
    return lines;
  }
  // Both boxes are written on each call, the second one empty by default, so text from an earlier
  // call cannot leak into the next run.
  void Press(const char* button, const char* first, const char* second = "") {
    Type(form_, "Text1", first);
    Type(form_, "Text2", second);
    Click(form_, button);
  }
  // Valid only while the window stays loaded. A test that unloads the forms must set it again
  // before using Press or Lines.
  Form20* form_ = nullptr;
};

TEST_F(Form20Test, OpensFromTheMainWindowWithTheFirstBoxSelected) {
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(form_->windowTitle(), "Prime");
  EXPECT_TRUE(form_->Option1->isChecked());
  EXPECT_FALSE(form_->Option2->isChecked());
}

TEST_F(Form20Test, ListsWhatEachButtonComputes) {
  const struct {
    const char* button;
    const char* first;
    const char* second;
    Strings lines;
  } cases[] = {
      {"Command1", "360", "", {" 2＾ 3", " 3＾ 2", " 5"}},
      {"Command1", "97", "", {" 97"}},
      {"Command2", "2", "", {" 2", " 1 個ある"}},
      {"Command2", "10", "", {" 2", " 3", " 5", " 7", " 4 個ある"}},
      {"Command4", "12", "18", {"G.C.M.", " 6", "L.C.M.", " 36"}},
      {"Command4", "18", "12", {"G.C.M.", " 6", "L.C.M.", " 36"}},
      {"Command4", "1071", "462", {"G.C.M.", " 21", "L.C.M.", " 23562"}},
  };
  // The cases share one window and nothing clears the list between them, so each comparison also
  // shows that a run replaces the lines of the one before.
  for (const auto& c : cases) {
    Press(c.button, c.first, c.second);
    EXPECT_EQ(Lines(), c.lines) << c.button << " " << c.first;
  }
  Press("Command2", "100");
  // There are 25 primes up to 100, and the count line makes 26.
  EXPECT_EQ(Lines().size(), 26u);
  EXPECT_EQ(Lines().back(), " 25 個ある");
  EXPECT_TRUE(Dialogs().messageBoxes.empty());
}

TEST_F(Form20Test, NumbersBelowTwoLeaveTheList) {
  // Fills the list with known lines first; with an empty list, "left alone" and "cleared" would
  // look the same.
  Press("Command1", "360");
  const Strings before = Lines();
  for (const char* button : {"Command1", "Command2", "Command4"})
    for (const char* n : {"1", "0", "-5"}) {
      Press(button, n, n);
      EXPECT_EQ(Lines(), before) << button << " " << n;
    }
  // One number below 2 is enough to leave the list alone, even when the other is valid.
  Press("Command4", "12", "1");
  EXPECT_EQ(Lines(), before);
  EXPECT_TRUE(Dialogs().messageBoxes.empty());
}

TEST_F(Form20Test, FailuresShowABoxAndKeepTheList) {
  const struct {
    const char* button;
    const char* first;
    const char* second;
    const char* message;
    int16_t stopFlag;  // P Factor leaves StopFlag as it was (0 here)
  } cases[] = {
      {"Command1", "", "", "Type mismatch", 0},
      {"Command1", "abc", "", "Type mismatch", 0},
      {"Command2", "word", "", "Type mismatch", 1},
      {"Command2", "3E9", "", "Overflow", 1},
      {"Command4", "12", "", "Type mismatch", 1},
      {"Command4", "65536", "65537", "Overflow", 1},
  };
  for (const auto& c : cases) {
    // The run on 360 supplies lines to keep. The flag and the recorded boxes are reset after it,
    // so what is checked below comes from the failing run alone.
    Press("Command1", "360");
    const Strings before = Lines();
    Module1::StopFlag = 0;
    Dialogs().messageBoxes.clear();
    Press(c.button, c.first, c.second);
    ASSERT_EQ(Dialogs().messageBoxes.size(), 1u) << c.button << " " << c.first;
    EXPECT_EQ(Dialogs().messageBoxes[0].first, c.message) << c.button << " " << c.first;
    EXPECT_EQ(Lines(), before) << c.button << " " << c.first;
    EXPECT_EQ(Module1::StopFlag, c.stopFlag) << c.button << " " << c.first;
  }
}

TEST_F(Form20Test, AFullPrimeListEndsWithABoxAndKeepsItsLines) {
  form_->primeListMaxLines = 5;
  const struct {
    const char* n;
    Strings lines;
    bool full;
  } cases[] = {
      // Five primes leave no room for the count line.
      {"11", {" 2", " 3", " 5", " 7", " 11"}, true},
      // The sixth prime has no room: the run ends there, whatever the number.
      {"100", {" 2", " 3", " 5", " 7", " 11"}, true},
      {"2147483647", {" 2", " 3", " 5", " 7", " 11"}, true},
      // After a full list the next run starts afresh: four primes and the count line just fit.
      {"10", {" 2", " 3", " 5", " 7", " 4 個ある"}, false},
  };
  for (const auto& c : cases) {
    Press("Command1", "360");
    Dialogs().messageBoxes.clear();
    Press("Command2", c.n);
    EXPECT_EQ(Lines(), c.lines) << c.n;
    if (c.full) {
      ASSERT_EQ(Dialogs().messageBoxes.size(), 1u) << c.n;
      EXPECT_EQ(Dialogs().messageBoxes[0].first, Analysis::kPrimeListFull) << c.n;
    } else {
      EXPECT_TRUE(Dialogs().messageBoxes.empty()) << c.n;
    }
    // The last case follows three full lists that left the flag at 1, so its 0 shows that a new
    // run clears the flag.
    EXPECT_EQ(Module1::StopFlag, c.full ? 1 : 0) << c.n;
  }
  // The window's own bound is a million lines.
  Forms::UnloadAll();
  TestSupport::ProcessEvents();
  // The 5 set above was a value of the unloaded window; the window shown here starts with its own
  // bound again.
  EXPECT_EQ(Forms::Show<Form20>().primeListMaxLines, 1000000);
}

TEST_F(Form20Test, TheSecondOptionSelectsTheSecondBoxForFactorAndPrime) {
  form_->Option2->click();
  EXPECT_FALSE(form_->Option1->isChecked());
  // 12 is 2^2 * 3; had the first box been read, 360 would have given three lines.
  Press("Command1", "360", "12");
  EXPECT_EQ(Lines(), (Strings{" 2＾ 2", " 3"}));
  Press("Command2", "100", "5");
  EXPECT_EQ(Lines(), (Strings{" 2", " 3", " 5", " 3 個ある"}));
  // G.C.M. reads both boxes whatever the option buttons say.
  Press("Command4", "12", "18");
  EXPECT_EQ(Lines(), (Strings{"G.C.M.", " 6", "L.C.M.", " 36"}));
}

TEST_F(Form20Test, JapaneseCaptionsAndHeadings) {
  Forms::UnloadAll();
  TestSupport::ProcessEvents();
  // The language is set while no window is loaded, so the captions checked below belong to a
  // window created under it.
  Module1::Language = 2;
  form_ = &Forms::Show<Form20>();
  EXPECT_EQ(form_->windowTitle(), "素数");
  EXPECT_EQ(form_->Command1->text(), "素因数");
  EXPECT_EQ(form_->Command2->text(), "素数");
  EXPECT_EQ(form_->Command4->text(), "公約数");
  EXPECT_EQ(form_->Command3->text(), "中止");
  Press("Command4", "12", "18");
  EXPECT_EQ(Lines(), (Strings{"最大公約数.", " 6", "最小公倍数.", " 36"}));
  Press("Command2", "10");
  EXPECT_EQ(Lines().back(), " 4 個ある");
  // 10 has four primes, so with room for three lines the fourth one ends the run with the box.
  form_->primeListMaxLines = 3;
  Dialogs().messageBoxes.clear();
  Press("Command2", "10");
  EXPECT_EQ(Lines(), (Strings{" 2", " 3", " 5"}));
  ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(Dialogs().messageBoxes[0].first, Analysis::kPrimeListFullJapanese);
}

TEST_F(Form20Test, AStopFlagEndsTheListWithoutItsCount) {
  // Another window's Close sets StopFlag while the list yields.
  QTimer::singleShot(0, [] { Module1::StopFlag = 1; });
  // The zero timer fires once events are handled, which the list does while it runs; Press returns
  // only when the run is over.
  Press("Command2", "2000000");
  const Strings lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().find("個ある"), std::string::npos);
  // There are 148933 primes up to 2000000, so a complete list with its count line would have
  // 148934 lines.
  EXPECT_LT(lines.size(), 148934u);
}

TEST_F(Form20Test, AnotherRunWhileTheListYieldsIsRefused) {
  Type(form_, "Text2", "18");
  // The click arrives inside the running list. Setting the flag right after it keeps the test from
  // waiting for all primes up to 2000000.
  QTimer::singleShot(0, [this] {
    form_->Command4->click();  // G.C.M. of 2000000 and 18 would rewrite the list
    Module1::StopFlag = 1;
  });
  Press("Command2", "2000000", "18");
  const Strings lines = Lines();
  ASSERT_FALSE(lines.empty());
  // The first line is still the list's own, so the refused run neither cleared nor replaced it.
  EXPECT_EQ(lines[0], " 2");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "G.C.M."), 0);
}

TEST_F(Form20Test, CloseDuringTheListEndsTheRunWithoutReloadingTheWindow) {
  QTimer::singleShot(0, [this] { form_->Command3->click(); });
  Press("Command2", "2000000");
  TestSupport::ProcessEvents();
  // Asks by type whether the window is loaded. form_ must not be used here, as its window has been
  // closed.
  EXPECT_FALSE(Forms::IsLoaded<Form20>());
  EXPECT_EQ(Module1::StopFlag, 1);
  EXPECT_TRUE(Dialogs().messageBoxes.empty());
}

}  // namespace
