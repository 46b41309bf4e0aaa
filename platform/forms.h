#pragma once
// The window registry: windows are loaded on first touch, shown modeless, and unloaded
// (destroyed) on request, never while one of their handlers is still on the stack.
#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <typeindex>

namespace Forms {

// What unloading a window does to a run of one of its handlers that is yielding.
enum class RunAtUnload : int8_t {
  Stops,     // every close of the window: the run ends at its next yield (StopFlag 1)
  Finishes,  // the main window's resize or minimise: the run goes on to its end, hidden
};

class FormBase : public QWidget {
  Q_OBJECT
 public:
  explicit FormBase(const char* className);
  ~FormBase() override;

  // The load handler: runs once per loading, after the constructor has set the English
  // captions. A window applies its Japanese captions here when Language is 2.
  virtual void form_Load() {}
  // Runs when the window is unloaded by any road (its Close button, the title bar, another
  // window): what must follow the window's going, such as a mode it set.
  virtual void Unloaded() {}

  // Runs a handler of this window. While it is on the stack the window is not destroyed;
  // a run-time failure escaping it is shown in the failure box instead of ending the program.
  void Run(const std::function<void()>& handler);
  bool HandlerRunning() const { return handlerDepth_ > 0; }

  // Connects a button's click (or any no-argument signal) to a handler through Run.
  template <class Derived>
  void OnClick(QAbstractButton* button, void (Derived::*handler)()) {
    connect(button, &QAbstractButton::clicked, this,
            [this, handler] { Run([this, handler] { (static_cast<Derived*>(this)->*handler)(); }); });
  }

  // Unloads this window (see Forms::Unload).
  void Unload();

  // This window is the loaded one of its class (not unloaded meanwhile).
  bool StillLoaded() const;
  // The yield of a run of this window: false when the run is asked to stop or the window was
  // closed during the yield; an unload that lets the run finish (RunAtUnload::Finishes) does not
  // end it.
  bool YieldUntilStopped() const;

 protected:
  // Closing the window itself (title bar, window manager, keyboard) runs CloseFromTitleBar.
  void closeEvent(QCloseEvent* event) override;
  // Unloads the window, without its Close button's handler; a window whose own close must do
  // what its Close button does runs that handler instead.
  virtual void CloseFromTitleBar() { Unload(); }

 private:
  friend void UnloadForm(FormBase*, RunAtUnload);
  int handlerDepth_ = 0;
  bool unloadPending_ = false;
  bool runStopped_ = false;  // closed while a handler ran, by a road that stops its run
  std::type_index key_;
  friend FormBase* LoadForm(std::type_index, const std::function<FormBase*()>&);
};

FormBase* LoadForm(std::type_index key, const std::function<FormBase*()>& make);
FormBase* FindForm(std::type_index key);
void UnloadForm(FormBase* form, RunAtUnload runAtUnload = RunAtUnload::Stops);

// The window, loaded hidden first when it is not loaded (its form_Load runs).
template <class F>
F& get() {
  return *static_cast<F*>(LoadForm(typeid(F), [] { return static_cast<FormBase*>(new F()); }));
}

template <class F>
bool IsLoaded() {
  return FindForm(typeid(F)) != nullptr;
}

// Loads the window when needed and shows it modeless; an open window is only raised.
template <class F>
F& Show() {
  F& form = get<F>();
  form.show();
  form.raise();
  form.activateWindow();
  return form;
}

// Unloads the window when it is loaded: hides it at once and destroys it, later if one of
// its handlers is still running (that handler's loop is asked to stop through StopFlag).
template <class F>
void Unload() {
  if (FormBase* f = FindForm(typeid(F))) UnloadForm(f);
}

// Lets the event loop run from inside a handler (a computation yielding). What the events do
// there does not count as done by the yielding handler.
void YieldToEventLoop();

// Unloads every loaded window (end of the program, tests).
void UnloadAll();
// Unloads the window of that class name when it is loaded.
void UnloadByName(const QString& className, RunAtUnload runAtUnload = RunAtUnload::Stops);

}  // namespace Forms
