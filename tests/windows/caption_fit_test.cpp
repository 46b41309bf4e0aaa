// Every window, loaded in English and in Japanese: each caption, label and box text fits its
// control. A new window joins the list below. With TANDRO_SCREENSHOTS set to a folder, a
// picture of every window in each language is saved there.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "analysis/Form15.h"
#include "analysis/Form5.h"
#include "analysis/Form14.h"
#include "analysis/Form16.h"
#include "analysis/Form20.h"
#include "analysis/Form8.h"
#include "data/Form21.h"
#include "data/Form22.h"
#include "data/Form23.h"
#include "data/Form24.h"
#include "analysis/Form9.h"
#include "data/Form25.h"
#include "data/Form26.h"
#include "data/Form27.h"
#include "data/Form28.h"
#include "data/Form29.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "main/Form13.h"
#include "main/Form3.h"
#include "main/Form4.h"
#include "main/Form6.h"
#include "platform/forms.h"
#include "plots/Form10.h"
#include "plots/Form11.h"
#include "plots/Form12.h"
#include "plots/Form18.h"
#include "plots/Form19.h"
#include "plots/Form2.h"
#include "plots/Form7.h"
#include "tests/window_test_support.h"

namespace {

// Pairs a window with a deferred call that shows it, so the test can set the language before the
// window is opened.
struct Window {
  const char* name;
  std::function<QWidget&()> show;
};

// The name is passed apart from the type, so the two must be kept in step: failure messages and
// picture file names use only the name.
template <class F>
Window Entry(const char* name) {
  return {name, []() -> QWidget& { return Forms::Show<F>(); }};
}

// Built once on first use. Building it opens no window, since each entry only stores a callable.
const std::vector<Window>& AllWindows() {
  static const std::vector<Window> windows = {
      Entry<Form1>("Form1"),   Entry<Form2>("Form2"),   Entry<Form3>("Form3"),   Entry<Form4>("Form4"),
      Entry<Form6>("Form6"),   Entry<Form7>("Form7"),   Entry<Form13>("Form13"), Entry<Form18>("Form18"),
      Entry<Form5>("Form5"), Entry<Form15>("Form15"), Entry<Form14>("Form14"), Entry<Form16>("Form16"),
      Entry<Form20>("Form20"), Entry<Form10>("Form10"), Entry<Form11>("Form11"), Entry<Form19>("Form19"),
      Entry<Form8>("Form8"), Entry<Form21>("Form21"), Entry<Form23>("Form23"), Entry<Form24>("Form24"),
      Entry<Form9>("Form9"), Entry<Form25>("Form25"), Entry<Form26>("Form26"), Entry<Form29>("Form29"),
      Entry<Form12>("Form12"), Entry<Form27>("Form27"), Entry<Form22>("Form22"), Entry<Form28>("Form28"),
  };
  return windows;
}

// The parameter is the language number: 2 for Japanese, 1 for English.
class CaptionFitTest : public TestSupport::WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(CaptionFitTest, EveryTextFitsItsControl) {
  const int language = GetParam();
  // The main window takes its language from the settings file.
  QFile settings(Dir() + "/TANDRO.DEF");
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write(language == 2 ? "Japanese\r\n" : "English\r\n");
  // Closing flushes the text to disk before the first window is shown.
  settings.close();
  for (const Window& window : AllWindows()) {
    // Set again on each pass, so a change made while one window was open does not carry over to
    // the next.
    Module1::Language = static_cast<int16_t>(language);
    QWidget& w = window.show();
    TestSupport::ProcessEvents();
    // TANDRO_SCREENSHOTS=folder keeps a picture of every window, to look at.
    if (const QString folder = qEnvironmentVariable("TANDRO_SCREENSHOTS"); !folder.isEmpty())
      w.grab().save(QString("%1/%2-%3.png").arg(folder, window.name, language == 2 ? "ja" : "en"));
    // ADD_FAILURE does not end the test, so one run reports the misfits of all windows.
    for (const std::string& misfit : TestSupport::TextsThatDoNotFit(&w))
      ADD_FAILURE() << window.name << " in language " << language << ": " << misfit;
    // The reference w must not be used after this.
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
  }
}

// Checks the checker: if it returned an empty list for everything, the test above would pass
// without proving anything.
TEST(TextsThatDoNotFit, FindsACaptionWiderThanItsButton) {
  QWidget window;
  auto* narrow = new QPushButton("A caption far too long for it", &window);
  narrow->setObjectName("Command1");
  // 29 characters in 40 pixels leaves under 1.4 pixels each, too narrow in any readable font.
  narrow->setFixedWidth(40);
  auto* wide = new QPushButton("Go", &window);
  wide->setObjectName("Command2");
  wide->setGeometry(0, 40, 120, 30);
  window.show();
  TestSupport::ProcessEvents();
  const std::vector<std::string> misfits = TestSupport::TextsThatDoNotFit(&window);
  // Must be fatal, because the next line reads the first element.
  ASSERT_EQ(misfits.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix test and the line may
  // go on after the caption.
  EXPECT_EQ(misfits[0].rfind("Command1: A caption far too long for it", 0), 0u) << misfits[0];
}

// Another value, such as 3, would run as English and overwrite the "en" pictures unless the
// comparisons with 2 are extended.
INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionFitTest, ::testing::Values(1, 2));

}  // namespace
