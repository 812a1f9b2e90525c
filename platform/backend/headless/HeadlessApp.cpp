// HeadlessApp.cpp: THeadlessApp: input steps, the loop pumped after each, and scripted message boxes.
#include "platform/backend/headless/HeadlessApp.h"

#include "platform/backend/scale/WindowScale.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/MessageForm.h"

namespace {
TShiftState ButtonFlag(TMouseButton button) {
  switch (button) {
    case mbRight: return ssRight;
    case mbMiddle: return ssMiddle;
    default: return ssLeft;
  }
}
}  // namespace

THeadlessDialogScript& THeadlessDialogScript::Wait(int ms) {
  actions_.push_back({TKind::Wait, ms});
  return *this;
}
THeadlessDialogScript& THeadlessDialogScript::Key(TKey key, TShiftState shift) {
  actions_.push_back({TKind::Key, key, shift});
  return *this;
}
THeadlessDialogScript& THeadlessDialogScript::ClickMain(int x, int y) {
  actions_.push_back({TKind::ClickMain, x, y});
  return *this;
}
THeadlessDialogScript& THeadlessDialogScript::KeyMain(TKey key) {
  actions_.push_back({TKind::KeyMain, key});
  return *this;
}
THeadlessDialogScript& THeadlessDialogScript::Answer(TModalResult answer) {
  actions_.push_back({TKind::Answer, answer});
  return *this;
}
THeadlessDialogScript& THeadlessDialogScript::CloseMain() {
  actions_.push_back({TKind::CloseMain});
  return *this;
}
THeadlessDialogScript& THeadlessDialogScript::Quit() {
  actions_.push_back({TKind::Quit});
  return *this;
}

THeadlessApp::THeadlessApp() {
  auto backend = std::make_unique<THeadlessBackend>();
  backend_ = backend.get();
  backend_->OnModalWaiting = [this](TWindowId dialog) { StartDialogScript(dialog); };
  app_ = std::make_unique<TApplication>(std::move(backend));
}

THeadlessApp::~THeadlessApp() = default;

TForm& THeadlessApp::MainForm() const {
  if (!app_->MainForm()) throw EInvalidOperation("The headless application has no main form yet");
  return *app_->MainForm();
}

TWindowId THeadlessApp::MainWindow() const { return app_->WindowOf(MainForm()); }

TInputEvent THeadlessApp::Event(TWindowId window, TInputKind kind, int x, int y, TMouseButton button, TShiftState shift,
                                TKey key) const {
  TInputEvent event;
  event.Kind = kind;
  event.Window = window;
  event.Button = button;
  event.Shift = shift;
  event.X = x;
  event.Y = y;
  event.Key = key;
  return event;
}

void THeadlessApp::Send(TInputKind kind, int x, int y, TMouseButton button, TShiftState shift, TKey key) {
  backend_->Queue(Event(MainWindow(), kind, x, y, button, shift, key));
  Pump();
}

void THeadlessApp::Input(const TInputEvent& event) {
  backend_->Queue(event);
  Pump();
}

void THeadlessApp::Wheel(TWindowId window, int steps) {
  TInputEvent event = Event(window, TInputKind::Wheel, 0, 0, mbLeft, 0, 0);
  event.WheelSteps = steps;
  Input(event);
}

void THeadlessApp::Pump() {
  while (backend_->HasSteps()) app_->ProcessOnePass(-1);
  app_->ProcessOnePass(0);
}

void THeadlessApp::SendPixel(TInputKind kind, TPoint pixel, TMouseButton button, TShiftState shift) {
  const TWindowId window = MainWindow();
  const TPoint at = TWindowView{backend_->WindowScale(window)}.ClientPoint(pixel.X, pixel.Y);
  TInputEvent event = Event(window, kind, at.X, at.Y, button, shift, 0);
  event.Device = pixel;
  pointer_ = at;
  pointer_pixel_ = pixel;
  Input(event);
}

void THeadlessApp::MoveToPixel(int x, int y) { SendPixel(TInputKind::MouseMove, {x, y}, mbLeft, buttons_); }

void THeadlessApp::PressPixel(int x, int y, TMouseButton button) {
  if (pointer_pixel_ != TPoint{x, y}) MoveToPixel(x, y);
  buttons_ |= ButtonFlag(button);
  SendPixel(TInputKind::MouseDown, {x, y}, button, buttons_);
}

void THeadlessApp::ReleasePixel(int x, int y, TMouseButton button) {
  if (pointer_pixel_ != TPoint{x, y}) MoveToPixel(x, y);
  buttons_ &= static_cast<TShiftState>(~ButtonFlag(button));
  SendPixel(TInputKind::MouseUp, {x, y}, button, buttons_);
}

void THeadlessApp::ClickPixel(int x, int y) {
  PressPixel(x, y);
  ReleasePixel(x, y);
}

void THeadlessApp::MoveTo(int x, int y) {
  pointer_ = {x, y};
  pointer_pixel_.reset();
  Send(TInputKind::MouseMove, x, y, mbLeft, buttons_);
}

void THeadlessApp::Press(int x, int y, TMouseButton button, TShiftState shift) {
  if (pointer_ != TPoint{x, y}) MoveTo(x, y);
  buttons_ |= ButtonFlag(button);
  Send(TInputKind::MouseDown, x, y, button, shift | buttons_);
}

void THeadlessApp::Release(int x, int y, TMouseButton button, TShiftState shift) {
  if (pointer_ != TPoint{x, y}) MoveTo(x, y);
  buttons_ &= static_cast<TShiftState>(~ButtonFlag(button));
  Send(TInputKind::MouseUp, x, y, button, shift | buttons_);
}

void THeadlessApp::Click(int x, int y, TShiftState shift) {
  Press(x, y, mbLeft, shift);
  Release(x, y, mbLeft, shift);
}

void THeadlessApp::DoubleClick(int x, int y) {
  Click(x, y);
  Press(x, y, mbLeft, ssDouble);
  Release(x, y);
}

void THeadlessApp::KeyDown(TKey key, TShiftState shift) { Send(TInputKind::KeyDown, 0, 0, mbLeft, shift, key); }
void THeadlessApp::KeyUp(TKey key, TShiftState shift) { Send(TInputKind::KeyUp, 0, 0, mbLeft, shift, key); }
void THeadlessApp::Key(TKey key, TShiftState shift) {
  KeyDown(key, shift);
  KeyUp(key, shift);
}

void THeadlessApp::CloseWindow() { Send(TInputKind::Close, 0, 0, mbLeft, 0); }

void THeadlessApp::Quit() {
  backend_->Queue(Event(0, TInputKind::Quit, 0, 0, mbLeft, 0, 0));
  Pump();
}

void THeadlessApp::HideWindow() { Send(TInputKind::Hidden, 0, 0, mbLeft, 0); }
void THeadlessApp::ShowWindow() { Send(TInputKind::Shown, 0, 0, mbLeft, 0); }

void THeadlessApp::QueueClose() { backend_->Queue(Event(MainWindow(), TInputKind::Close, 0, 0, mbLeft, 0, 0)); }

int THeadlessApp::Run() { return app_->Run(); }

void THeadlessApp::AdvanceBy(int ms) {
  backend_->QueueWait(ms);
  Pump();
}

THeadlessDialogScript& THeadlessApp::NextDialog() { return scripts_.emplace_back(); }

std::string THeadlessApp::Caption() const { return backend_->Window(MainWindow()).Caption; }
TCursor THeadlessApp::Cursor() const { return backend_->Window(MainWindow()).Cursor; }
const TBitmap& THeadlessApp::Surface() const { return backend_->Window(MainWindow()).Screen; }

void THeadlessApp::StartDialogScript(TWindowId dialog) {
  auto* box = dynamic_cast<TMessageForm*>(app_->FormOfWindow(dialog));
  TDialogRecord record;
  record.Caption = backend_->Window(dialog).Caption;
  record.Picture = std::make_shared<TBitmap>();
  record.Picture->Assign(backend_->Window(dialog).Screen);
  if (box) {
    record.Message = box->Message();
    record.Type = box->DialogType();
    for (const TDialogButton* button : box->Buttons()) record.Buttons.push_back(button->Caption());
  }
  dialogs_.push_back(record);
  if (scripts_.empty())
    throw EInvalidOperation("The message box \"" + record.Message + "\" (" + record.Caption +
                            ") opened with no scripted answer");
  const THeadlessDialogScript script = scripts_.front();
  scripts_.pop_front();

  const TWindowId main = app_->MainForm() ? MainWindow() : 0;
  std::vector<THeadlessBackend::TStep> steps;
  auto input = [&](TWindowId window, TInputKind kind, int x, int y, TShiftState shift, TKey key) {
    steps.push_back({Event(window, kind, x, y, mbLeft, shift, key), 0});
  };
  auto click = [&](TWindowId window, int x, int y) {
    input(window, TInputKind::MouseMove, x, y, 0, 0);
    input(window, TInputKind::MouseDown, x, y, ssLeft, 0);
    input(window, TInputKind::MouseUp, x, y, 0, 0);
  };
  for (const auto& action : script.actions_) {
    using K = THeadlessDialogScript::TKind;
    switch (action.Kind) {
      case K::Wait: steps.push_back({std::nullopt, action.A}); break;
      case K::Key:
        input(dialog, TInputKind::KeyDown, 0, 0, static_cast<TShiftState>(action.B), static_cast<TKey>(action.A));
        input(dialog, TInputKind::KeyUp, 0, 0, static_cast<TShiftState>(action.B), static_cast<TKey>(action.A));
        break;
      case K::ClickMain: click(main, action.A, action.B); break;
      case K::KeyMain:
        input(main, TInputKind::KeyDown, 0, 0, 0, static_cast<TKey>(action.A));
        input(main, TInputKind::KeyUp, 0, 0, 0, static_cast<TKey>(action.A));
        break;
      case K::CloseMain: input(main, TInputKind::Close, 0, 0, 0, 0); break;
      case K::Quit: input(0, TInputKind::Quit, 0, 0, 0, 0); break;
      case K::Answer: {
        TDialogButton* button = box ? box->ButtonFor(action.A) : nullptr;
        if (!button)
          throw EInvalidOperation("The message box \"" + record.Message + "\" has no button for answer " +
                                  std::to_string(action.A));
        const TRect r = button->BoundsRect();
        click(dialog, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        break;
      }
    }
  }
  backend_->QueueFront(steps);
}
