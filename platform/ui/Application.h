// Application.h: TApplication, which owns the forms and runs the event loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Backend.h"
#include "ui/Form.h"

class TApplication {
 public:
  explicit TApplication(std::unique_ptr<TBackend> backend);
  ~TApplication();  // frees the forms still open, firing their destroy events

  // Creates a form of class F with its window; the first one is the main form.
  // The form's create event runs inside, before the window is first shown.
  template <class F>
  F* CreateForm() {
    auto* form = new F(nullptr);
    AddForm(form);
    return form;
  }

  std::string Title;
  TBackend& Backend() { return *backend_; }
  TForm* MainForm() const { return main_form_; }

  // Runs the loop until the main form closes, then frees the forms. An
  // exception that escapes a handler is shown in a message box and Run
  // returns a non-zero status.
  int Run();
  // One pass of the loop: wait for input until the earliest timer deadline
  // (at most maxWaitMs), dispatch it, fire due timers, repaint and present.
  void ProcessOnePass(int maxWaitMs);
  // Shows `dialog` modally: the other forms take no input, timers keep
  // running, until the dialog sets its modal result.
  int ShowModal(TForm& dialog);
  void Terminate();
  bool Terminated() const { return terminated_; }

 private:
  void AddForm(TForm* form);

  std::unique_ptr<TBackend> backend_;
  std::vector<TForm*> forms_;
  TForm* main_form_ = nullptr;
  bool terminated_ = false;
};

// The program's application object, set while one exists.
extern TApplication* Application;
