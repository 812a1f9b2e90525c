// Application.cpp: TApplication: the forms' windows and the one-threaded event loop.
#include "platform/ui/Application.h"

#include <algorithm>
#include <iostream>

#include "platform/core/SysUtils.h"
#include "platform/ui/DialogForm.h"
#include "platform/ui/Timer.h"

TApplication* Application = nullptr;

// The window a form is shown in; the form reports caption, cursor and close
// requests through it.
class TApplication::TWindow : public TFormHost {
 public:
  TWindow(TApplication& app, TForm& form, TWindowId id) : app_(app), form_(form), id_(id) {}

  TForm& Form() const { return form_; }
  TWindowId Id() const { return id_; }

  // How the menu bar was last shown: its look changed since, or the window's scale or full screen.
  // A bar set on a form whose window is open is taken on at the next pass.
  TMenuBar* Menu = nullptr;
  bool MenuChanged = true;
  std::optional<TScale> MenuScale;  // nothing until the bar is first drawn
  bool MenuFullScreen = false;
  TRect MenuBox{};  // where the drop-down menu was shown, empty for none

  void CaptionChanged(TForm& form) override { app_.Backend().SetCaption(id_, form.Caption()); }
  void CursorChanged(TForm&, TCursor cursor) override { app_.Backend().SetCursor(id_, cursor); }
  void CloseRequested(TForm& form) override { app_.CloseRequested(form); }

 private:
  TApplication& app_;
  TForm& form_;
  TWindowId id_;
};

TApplication::TApplication(std::unique_ptr<TBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) throw EInvalidOperation("The application needs a window system");
  Application = this;
  TTimerQueue::Instance().SetSeen(true);  // a new main window shows
}

TApplication::~TApplication() {
  try {
    FreeForms();
  } catch (...) {
    // FreeForms reports what it can; nothing may leave a destructor.
  }
  if (Application == this) Application = nullptr;
}

void TApplication::AddForm(std::unique_ptr<TForm> owned) {
  TForm* form = owned.get();
  forms_.push_back(std::move(owned));
  if (!main_form_) main_form_ = form;
  form->DoCreate();
  OpenWindowFor(*form, false);
}

namespace {

TWindowSpec SpecFor(const TForm& form, TWindowId centreOver, const TBitmap& icon) {
  TWindowSpec request;
  request.ClientWidth = form.ClientWidth();
  request.ClientHeight = form.ClientHeight();
  request.Caption = form.Caption();
  request.Resizable = form.BorderStyle == TFormBorderStyle::bsSizeable;
  request.Border = form.BorderStyle != TFormBorderStyle::bsNone;
  switch (form.Position) {
    case TPosition::poDesigned:
      request.Centred = false;
      request.Left = form.Left;
      request.Top = form.Top;
      break;
    case TPosition::poMainFormCenter:
    case TPosition::poOwnerFormCenter: request.CentreOver = centreOver; break;
    default: break;
  }
  request.Icon = icon.Empty() ? nullptr : &icon;
  return request;
}

}  // namespace

TWindowSpec TApplication::MainWindowRequest(const TForm& form, std::optional<TScale> scale) {
  TWindowSpec request = SpecFor(form, 0, TBitmap());
  request.Scale = scale;
  return request;
}

void TApplication::OpenWindowFor(TForm& form, bool modal) {
  // A window stands over the one on top: a dialog opened from another dialog belongs to it, so
  // it takes that one's scale and gives the keyboard back to it when it closes.
  TWindowId over = (main_form_ && main_form_ != &form) ? WindowOf(*main_form_) : 0;
  for (const TDialogForm* open : modal_)
    if (const TWindowId window = WindowOf(*open); window && open != &form) over = window;
  TWindowSpec request = SpecFor(form, over, Icon);
  request.Modal = modal;
  if (&form == main_form_) request.Scale = StartScale;
  OpenWindowWith(form, request);
}

void TApplication::ShowBeside(TForm& form, TWindowId beside, TScale scale) {
  if (WindowOf(form) != 0) return;
  TWindowSpec request = SpecFor(form, 0, Icon);
  request.Centred = false;
  request.Beside = beside;
  request.Scale = scale;
  OpenWindowWith(form, request);
}

void TApplication::OpenWindowWith(TForm& form, const TWindowSpec& request) {
  // The window is asked for first, so that the window system shows it while the form is
  // painted; the first frame is the whole form.
  const TWindowId id = backend_->OpenWindow(request);
  windows_.push_back(std::make_unique<TWindow>(*this, form, id));
  form.SetHost(windows_.back().get());
  form.SetScale(backend_->WindowScale(id));
  form.Invalidate();
  form.PaintInvalidated();
  const std::vector<TRect> rects = form.TakeChangedRects();
  backend_->Present(id, form.Surface(), rects);
  if (form.CurrentCursor() != crDefault) backend_->SetCursor(id, form.CurrentCursor());
}

void TApplication::CloseWindowOf(const TForm& form) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return &w->Form() == &form; });
  if (it == windows_.end()) return;
  (*it)->Form().SetHost(nullptr);
  if (TMenuBar* bar = (*it)->Form().MenuBar()) bar->OnChanged = nullptr;
  const TWindowId id = (*it)->Id();
  windows_.erase(it);
  backend_->CloseWindow(id);
}

TApplication::TWindow* TApplication::FindWindow(TWindowId id) const {
  for (const auto& w : windows_)
    if (w->Id() == id) return w.get();
  return nullptr;
}

TForm* TApplication::FormOfWindow(TWindowId window) const {
  TWindow* w = FindWindow(window);
  return w ? &w->Form() : nullptr;
}

TWindowId TApplication::WindowOf(const TForm& form) const {
  for (const auto& w : windows_)
    if (&w->Form() == &form) return w->Id();
  return 0;
}

void TApplication::CloseRequested(TForm& form) {
  if (TDialogForm* dialog = ModalForm(); dialog == &form) {
    dialog->SetModalResult(dialog->CancelResult);
  } else if (&form == main_form_) {
    Terminate();
  } else {
    CloseWindowOf(form);
  }
}

int TApplication::Run() {
  bool ok = true;
  try {
    PaintAndPresent();
    while (!terminated_ && main_form_) ProcessOnePass(-1);
  } catch (const std::exception& error) {
    ShowException(error);
    ok = false;
  }
  if (!FreeForms()) ok = false;
  return ok ? 0 : 1;
}

void TApplication::ProcessOnePass(int maxWaitMs) {
  PaintAndPresent();
  TTimerQueue& timers = TTimerQueue::Instance();
  int timeout = maxWaitMs;
  if (const TTimeMs next = timers.NextDeadline(); next >= 0) {
    const auto wait = static_cast<int>(std::clamp<TTimeMs>(next - timers.Now(), 0, 1 << 30));
    timeout = timeout < 0 ? wait : std::min(timeout, wait);
  }
  if (std::optional<TInputEvent> event = backend_->WaitInput(timeout)) Dispatch(*event);
  timers.FireDue();
  PaintAndPresent();
}

void TApplication::QuitRequested() {
  // A question that is open closes unanswered (its cancel answer), and what
  // it asked about is not done.
  if (ModalForm() || !main_form_) {
    Terminate();
  } else {
    main_form_->Close();
  }
}

void TApplication::Dispatch(const TInputEvent& event) {
  if (event.Kind == TInputKind::Quit) return QuitRequested();
  TWindow* window = FindWindow(event.Window);
  if (!window) return;
  TForm& form = window->Form();
  if (event.Kind == TInputKind::Hidden || event.Kind == TInputKind::Shown) {
    if (&form == main_form_) TTimerQueue::Instance().SetSeen(event.Kind == TInputKind::Shown);
    return;
  }
  // While a dialog is modal, the windows under it take no input at all, but
  // closing the main window still ends the program.
  if (TDialogForm* dialog = ModalForm(); dialog && dialog != &form) {
    if (event.Kind == TInputKind::Close && &form == main_form_) QuitRequested();
    return;
  }
  if (MenuBarTakes(form, event)) return;
  switch (event.Kind) {
    case TInputKind::MouseDown: form.MouseDown(event.Button, event.Shift, event.X, event.Y, event.Device); break;
    case TInputKind::MouseMove: form.MouseMove(event.Shift, event.X, event.Y, event.Device); break;
    case TInputKind::MouseUp: form.MouseUp(event.Button, event.Shift, event.X, event.Y, event.Device); break;
    case TInputKind::KeyDown: form.KeyDown(event.Key, event.Shift); break;
    case TInputKind::KeyUp: form.KeyUp(event.Key, event.Shift); break;
    case TInputKind::Close: form.Close(); break;
    case TInputKind::Wheel: form.MouseWheel(event.WheelSteps); break;
    case TInputKind::Quit:
    case TInputKind::Hidden:
    case TInputKind::Shown: break;
  }
}

void TApplication::PaintAndPresent() {
  // Presenting may not open or close windows, but painting is the forms' own
  // code: walk by index in case the list changes underneath.
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    TWindow& window = *windows_[i];
    TForm& form = window.Form();
    // The window's zoom changed (a key, full screen): the form is drawn again at the new step.
    form.SetScale(backend_->WindowScale(window.Id()));
    form.PaintInvalidated();
    const std::vector<TRect> rects = form.TakeChangedRects();
    if (!rects.empty()) backend_->Present(window.Id(), form.Surface(), rects);
    PresentMenuBar(window);
  }
}

// The bar and its menu, drawn at the window's scale whenever either changed; in full screen the
// bar is hidden and closed.
void TApplication::PresentMenuBar(TWindow& window) {
  TMenuBar* bar = window.Form().MenuBar();
  if (!bar) return;
  if (window.Menu != bar) {
    window.Menu = bar;
    window.MenuChanged = true;
    backend_->SetMenuBarHeight(window.Id(), bar->Height());
    bar->OnChanged = [&window] { window.MenuChanged = true; };
  }
  const TScale scale = backend_->WindowScale(window.Id());
  const bool fullScreen = backend_->FullScreen(window.Id());
  if (fullScreen && bar->Active()) bar->Close();
  if (!window.MenuChanged && scale == window.MenuScale && fullScreen == window.MenuFullScreen) return;
  window.MenuChanged = false;
  window.MenuScale = scale;
  window.MenuFullScreen = fullScreen;
  TBitmap picture;
  bar->PaintBar(picture, window.Form().ClientWidth(), scale);
  backend_->PresentMenuBar(window.Id(), picture);
  // A menu that was down elsewhere, or wider, goes first; the same menu is only drawn anew.
  const TRect box = bar->DropDownRect();
  if (box != window.MenuBox) backend_->ClearOverlay(window.Id());
  window.MenuBox = box;
  if (box.IsEmpty()) return;
  bar->PaintDropDown(picture, scale);
  backend_->PresentOverlay(window.Id(), picture, {box.Left, box.Top});
}

// The menu bar has the window's input first: the mouse over the bar, the keys that open it, and
// everything while it is active. A press the form holds keeps the mouse until its release.
bool TApplication::MenuBarTakes(TForm& form, const TInputEvent& event) {
  TMenuBar* bar = form.MenuBar();
  if (!bar || backend_->FullScreen(event.Window)) return false;
  const bool mouse =
      event.Kind == TInputKind::MouseDown || event.Kind == TInputKind::MouseMove || event.Kind == TInputKind::MouseUp;
  if (mouse && !bar->Active() && form.MouseCapture()) return false;
  bool taken = false;
  switch (event.Kind) {
    case TInputKind::MouseDown:
      taken = event.Button == mbLeft ? bar->MouseDown(event.X, event.Y) : bar->Active() || event.Y < 0;
      break;
    case TInputKind::MouseMove: taken = bar->MouseMove(event.X, event.Y); break;
    case TInputKind::MouseUp:
      taken = event.Button == mbLeft ? bar->MouseUp(event.X, event.Y) : bar->Active() || event.Y < 0;
      break;
    case TInputKind::KeyDown: taken = bar->KeyDown(event.Key, event.Shift); break;
    case TInputKind::KeyUp: taken = bar->KeyUp(event.Key, event.Shift); break;
    case TInputKind::Wheel: taken = bar->Active(); break;
    default: break;
  }
  // The form's own press that a key opened the bar over never sees its release.
  if (taken && bar->Active()) form.CancelMouseCapture();
  return taken;
}

TModalResult TApplication::ShowModal(TDialogForm& dialog) {
  // A press that opened the dialog will never see its release.
  for (const auto& w : windows_) w->Form().CancelMouseCapture();
  dialog.SetModalResult(mrNone);
  OpenWindowFor(dialog, true);
  modal_.push_back(&dialog);
  struct TModalGuard {
    TApplication& app;
    TDialogForm& dialog;
    ~TModalGuard() {
      app.modal_.pop_back();
      app.CloseWindowOf(dialog);
      if (app.OnModalClosed) app.OnModalClosed(dialog);
    }
  } guard{*this, dialog};
  if (OnModalShown) OnModalShown(dialog);
  while (dialog.ModalResult() == mrNone && !terminated_) ProcessOnePass(-1);
  return dialog.ModalResult() == mrNone ? dialog.CancelResult : dialog.ModalResult();
}

void TApplication::ShowException(const std::exception& error) {
  const std::string text = error.what();
  std::cerr << (Title.empty() ? std::string("Error") : Title) << ": " << text << std::endl;
  // Shown even when the program is already ending, so the box must not see
  // the loop as finished.
  const bool wasTerminated = terminated_;
  terminated_ = false;
  try {
    ShowMessageBox(text, TMsgDlgType::mtError, mbOK, Title.empty() ? MessageTypeTitle(TMsgDlgType::mtError) : Title);
  } catch (const std::exception& again) {
    std::cerr << "The error could not be shown in a window: " << again.what() << std::endl;
    // Someone who started the program from a menu sees no standard error.
    try {
      backend_->ShowFatalMessage(Title.empty() ? MessageTypeTitle(TMsgDlgType::mtError) : Title, text);
    } catch (...) {
      // Standard error has it; there is nowhere else left to tell.
    }
  }
  terminated_ = wasTerminated;
}

bool TApplication::FreeForms() {
  bool ok = true;
  while (!forms_.empty()) {
    TForm* form = forms_.back().get();
    try {
      form->DoDestroy();
    } catch (const std::exception& error) {
      ShowException(error);
      ok = false;
    }
    CloseWindowOf(*form);
    // Out of the list first, so nothing reaches it while it is freed.
    std::unique_ptr<TForm> freed = std::move(forms_.back());
    forms_.pop_back();
    if (form == main_form_) main_form_ = nullptr;
    freed.reset();
  }
  return ok;
}

int RunApplication(const std::function<std::unique_ptr<TBackend>()>& openBackend,
                   const std::function<void(TApplication&)>& start) {
  std::unique_ptr<TBackend> backend;
  try {
    backend = openBackend();
  } catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return 1;
  }
  TApplication app(std::move(backend));
  try {
    start(app);
  } catch (const std::exception& error) {
    app.ShowException(error);
    return 1;  // the application's destructor frees what was created
  }
  return app.Run();
}
