/*
 * Keeps one registered window per type and puts off destroying a window until its handlers have
 * returned. LoadForm registers a window and then runs its load handler; UnloadForm removes the
 * entry, hides the window and deletes it later, or leaves that to the outermost Run. Run counts
 * handlers per window and pushes each on a stack shared by all windows, from which UnloadForm
 * tells a window closing itself from one closed under a yielding loop.
 */
#include "platform/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <map>
#include <vector>

#include "engine/module1.h"
#include "engine/protocol.h"
#include "engine/tool_run.h"
#include "engine/runtime_failure.h"
#include "engine/ui.h"

namespace Forms {
namespace {
constexpr qint64 kYieldIntervalMs = 5;

std::map<std::type_index, QPointer<FormBase>>& Registry() {
  static std::map<std::type_index, QPointer<FormBase>> registry;
  return registry;
}
// The windows whose handlers are on the stack, innermost last.
std::vector<FormBase*>& ActiveHandlers() {
  static std::vector<FormBase*> active;
  return active;
}
}  // namespace

FormBase::FormBase(const char* className) : QWidget(nullptr), key_(typeid(void)) {
  setObjectName(className);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

FormBase::~FormBase() {
  auto& reg = Registry();
  auto it = reg.find(key_);
  // A newer window of the same type may hold the entry by now, since an unloaded one is destroyed
  // late.
  if (it != reg.end() && it->second == this) reg.erase(it);
}

void FormBase::Run(const std::function<void()>& handler) {
  ++handlerDepth_;
  ActiveHandlers().push_back(this);
  try {
    handler();
  } catch (const Module1::RuntimeFailure& failure) {
    Module1::Ui().MessageBoxOk(failure.description, "TANDRO");
  }
  ActiveHandlers().pop_back();
  --handlerDepth_;
  // With nested handlers only the outermost return gets here at depth 0; an inner one leaves the
  // window to the handler below it.
  if (handlerDepth_ == 0 && unloadPending_) deleteLater();
}

void FormBase::Unload() { UnloadForm(this); }

bool FormBase::StillLoaded() const { return FindForm(key_) == this; }

// The flag is read after the yield, because a close handled during the yield sets it.
bool FormBase::YieldUntilStopped() const { return Module1::ToolRun::Yield() && !runStopped_; }

void FormBase::closeEvent(QCloseEvent* event) {
  event->accept();
  if (FindForm(key_) == this) Run([this] { CloseFromTitleBar(); });
}

FormBase* FindForm(std::type_index key) {
  auto& reg = Registry();
  auto it = reg.find(key);
  if (it == reg.end()) return nullptr;
  if (it->second.isNull()) {
    reg.erase(it);
    return nullptr;
  }
  return it->second.data();
}

FormBase* LoadForm(std::type_index key, const std::function<FormBase*()>& make) {
  if (FormBase* f = FindForm(key)) return f;
  FormBase* form = make();
  form->key_ = key;
  // Registered before form_Load runs, so that a lookup from inside it finds this window instead of
  // making a second one.
  Registry()[key] = form;
  form->Run([form] { form->form_Load(); });
  return form;
}

void UnloadForm(FormBase* form, RunAtUnload runAtUnload) {
  auto& reg = Registry();
  auto it = reg.find(form->key_);
  const bool loaded = it != reg.end() && it->second == form;
  if (loaded) reg.erase(it);
  form->hide();
  if (loaded) form->Unloaded();
  if (form->handlerDepth_ > 0) {
    form->unloadPending_ = true;
    // Unloaded from its own single handler (a Close button): nothing else to stop. Otherwise
    // a handler of this window is yielding: its loop is asked to stop, unless it finishes.
    const bool fromOwnHandler = form->handlerDepth_ == 1 && ActiveHandlers().back() == form;
    // A Close button alone gives depth 1 with this window innermost: nothing is stopped. A
    // title-bar close during a yield gives depth 2, so the run is stopped.
    if (!fromOwnHandler && runAtUnload == RunAtUnload::Stops) {
      form->runStopped_ = true;
      Module1::StopFlag = 1;
    }
  } else {
    form->deleteLater();
  }
}

void YieldToEventLoop() {
  // Loops yield once per point, so events are handled only every few milliseconds, and at
  // once when a run has just started.
  static QElapsedTimer sinceHandled;
  static unsigned handledRun = 0;
  const unsigned run = Module1::RunSerial();
  if (run == handledRun && sinceHandled.isValid() && sinceHandled.elapsed() < kYieldIntervalMs) return;
  // The null entry keeps a yielding window at depth 1 from passing for the innermost handler when
  // an event unloads it.
  ActiveHandlers().push_back(nullptr);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  ActiveHandlers().pop_back();
  // Stores the serial read before the events, so a run started by them gets its first yield
  // handled at once.
  handledRun = run;
  sinceHandled.start();
}

void UnloadAll() {
  // Copied first, because UnloadForm erases registry entries and would invalidate the loop's
  // iterator.
  std::vector<FormBase*> forms;
  for (auto& [key, form] : Registry())
    if (!form.isNull()) forms.push_back(form.data());
  for (FormBase* f : forms) UnloadForm(f);
}

void UnloadByName(const QString& className, RunAtUnload runAtUnload) {
  for (auto& [key, form] : Registry())
    if (!form.isNull() && form->objectName() == className) return UnloadForm(form.data(), runAtUnload);
}

}  // namespace Forms
