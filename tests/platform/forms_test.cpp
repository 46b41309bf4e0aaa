// The window registry: load on first touch, show modeless, unload never under a running handler.
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "engine/module1.h"
#include "engine/protocol.h"
#include "engine/runtime_failure.h"
#include "engine/ui.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "tests/window_test_support.h"

using namespace TestSupport;

namespace {
// Counts the load handler's runs across all LoopWindow objects. It lives outside the class because
// the count must survive the window's destruction; a test that uses it sets it to 0 first.
int loads = 0;

class LoopWindow : public Forms::FormBase {
 public:
  LoopWindow() : FormBase("LoopWindow") {
    Command1 = Platform::MakeButton(this, "Command1", "Go");
    OnClick(Command1, &LoopWindow::Command1_Click);
  }
  void form_Load() override { ++loads; }
  // A computation that yields after every step until it is asked to stop.
  void Command1_Click() {
    Module1::RunGuard run;
    steps = 0;
    while (steps < 100000) {
      ++steps;
      if (!YieldUntilStopped()) return;
    }
  }
  QPushButton* Command1;
  int steps = 0;
};

class OtherWindow : public Forms::FormBase {
 public:
  OtherWindow() : FormBase("OtherWindow") {}
};

class FormsTest : public WindowTest {};
}  // namespace

TEST_F(FormsTest, LoadsOnceAndShowsModeless) {
  loads = 0;
  EXPECT_FALSE(Forms::IsLoaded<LoopWindow>());
  LoopWindow& hidden = Forms::get<LoopWindow>();
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(hidden.isVisible());
  EXPECT_EQ(hidden.objectName(), "LoopWindow");
  LoopWindow& shown = Forms::Show<LoopWindow>();
  EXPECT_EQ(&shown, &hidden);
  EXPECT_TRUE(shown.isVisible());
  EXPECT_FALSE(shown.isModal());
  Forms::Show<LoopWindow>();
  EXPECT_EQ(loads, 1);
  Forms::Unload<LoopWindow>();
  // Lets the pending destruction of the unloaded window take place before a new one is asked for.
  ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<LoopWindow>());
  Forms::get<LoopWindow>();
  EXPECT_EQ(loads, 2);  // a fresh window, its load handler runs again
}

// An unload, by the registry or the title bar, stops a yielding handler of the window; one that
// lets the run finish (the main window's resize) leaves it going to its end. The window is
// destroyed once the handler has returned.
TEST_F(FormsTest, UnloadWhileAHandlerYieldsStopsItOrLetsItFinishAndDestroysLater) {
  const struct {
    const char* name;
    void (*unload)();
    bool finishes;
  } cases[] = {
      {"unload", [] { Forms::Unload<LoopWindow>(); }, false},
      {"title bar", [] { Forms::get<LoopWindow>().close(); }, false},
      {"finishing unload", [] { Forms::UnloadByName("LoopWindow", Forms::RunAtUnload::Finishes); }, true},
  };
  for (const auto& c : cases) {
    LoopWindow& w = Forms::Show<LoopWindow>();
    QPointer<LoopWindow> alive(&w);
    Forms::Show<OtherWindow>();
    QTimer::singleShot(0, c.unload);
    Module1::StopFlag = 0;
    w.Command1->click();  // returns once the loop has ended
    EXPECT_EQ(Module1::StopFlag, c.finishes ? 0 : 1) << c.name;
    EXPECT_EQ(w.steps == 100000, c.finishes) << c.name;
    EXPECT_FALSE(Forms::IsLoaded<LoopWindow>()) << c.name;
    ProcessEvents();
    EXPECT_TRUE(alive.isNull()) << c.name;
    EXPECT_TRUE(Forms::IsLoaded<OtherWindow>()) << c.name;
  }
}

TEST_F(FormsTest, ACloseButtonUnloadingItsOwnWindowStopsNothing) {
  OtherWindow& w = Forms::Show<OtherWindow>();
  Module1::StopFlag = 0;
  // Here the handler itself calls Unload, unlike the test above, where it came from an event
  // handled during a yield. No other computation is waiting to be stopped, so StopFlag must stay
  // 0.
  w.Run([&w] { w.Unload(); });
  EXPECT_EQ(Module1::StopFlag, 0);
  EXPECT_FALSE(Forms::IsLoaded<OtherWindow>());
}

TEST_F(FormsTest, TitleBarCloseUnloads) {
  Forms::Show<OtherWindow>().close();
  ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<OtherWindow>());
}

TEST_F(FormsTest, ARuntimeFailureInAHandlerShowsTheBox) {
  OtherWindow& w = Forms::Show<OtherWindow>();
  w.Run([] { throw Module1::RuntimeFailure{"Overflow"}; });
  ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(Dialogs().messageBoxes[0].first, "Overflow");
}

TEST_F(FormsTest, AYieldPerPointHandlesEventsAtOnceInANewRunAndThenEveryFewMilliseconds) {
  int handled = 0;
  QTimer ticks;
  // A timer with interval 0 is due whenever events are handled, so handled counts the passes
  // through the event queue.
  QObject::connect(&ticks, &QTimer::timeout, [&] { ++handled; });
  ticks.start(0);
  int handledAtFirstYield = -1;
  QElapsedTimer clock;
  {
    Module1::RunGuard run;
    clock.start();
    for (int i = 0; i < 200000; ++i) {
      Module1::Ui().YieldToEvents();
      if (i == 0) handledAtFirstYield = handled;
    }
  }
  const qint64 ms = clock.elapsed();
  ticks.stop();
  EXPECT_EQ(handledAtFirstYield, 1);
  // Events were handled at most once per 5 ms, not once per yield.
  EXPECT_LE(handled, ms / 5 + 2);
  EXPECT_LT(handled, 200000 / 10);
}
