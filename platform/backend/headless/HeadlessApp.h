// HeadlessApp.h: THeadlessApp, a test harness: an application on the headless backend, driven like a user.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

// What the next message box gets from the "user" while it is open, in order.
class THeadlessDialogScript {
 public:
  THeadlessDialogScript& Wait(int ms);                          // time passes, timers fire
  THeadlessDialogScript& Key(TKey key, TShiftState shift = 0);  // pressed and released on the box
  THeadlessDialogScript& ClickMain(int x, int y);               // a click on the main window (which must not reach it)
  THeadlessDialogScript& KeyMain(TKey key);                     // a key on the main window
  THeadlessDialogScript& Answer(TModalResult answer);           // clicks the box's button for that answer
  THeadlessDialogScript& CloseMain();                           // the main window's close button
  THeadlessDialogScript& Quit();                                // the program asked to end (a signal)

 private:
  friend class THeadlessApp;
  enum class TKind { Wait, Key, ClickMain, KeyMain, Answer, CloseMain, Quit };
  struct TAction {
    TKind Kind;
    int A = 0;
    int B = 0;
  };
  std::vector<TAction> actions_;
};

// A message box as it was shown.
struct TDialogRecord {
  std::string Caption;
  std::string Message;
  TMsgDlgType Type = TMsgDlgType::mtCustom;
  std::vector<std::string> Buttons;  // captions, "&Yes" ...
  std::shared_ptr<TBitmap> Picture;  // what the box showed when it opened
};

// Every call that gives input runs the loop until that input and whatever
// it started (a modal box and its script included) has been handled.
class THeadlessApp {
 public:
  THeadlessApp();
  ~THeadlessApp();
  THeadlessApp(const THeadlessApp&) = delete;
  THeadlessApp& operator=(const THeadlessApp&) = delete;

  TApplication& App() { return *app_; }
  THeadlessBackend& Backend() { return *backend_; }

  // Creates the form (the main form first) as the program would, and runs one pass.
  template <class F>
  F& CreateForm() {
    F* form = app_->CreateForm<F>();
    Pump();
    return *form;
  }
  TForm& MainForm() const;
  TWindowId MainWindow() const;

  // Pointer input in the main window's client coordinates. A press or release
  // elsewhere than the pointer stands first moves it there.
  void MoveTo(int x, int y);
  void Press(int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  void Release(int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
  void Click(int x, int y, TShiftState shift = 0);
  void DoubleClick(int x, int y);
  // The same at a pixel of the main window's picture as it is presented (Surface(): the client
  // area at the window's scale), as a player points at what the screen shows: the event
  // carries that pixel beside the client point it shows.
  void MoveToPixel(int x, int y);
  void PressPixel(int x, int y, TMouseButton button = mbLeft);
  void ReleasePixel(int x, int y, TMouseButton button = mbLeft);
  void ClickPixel(int x, int y);
  void KeyDown(TKey key, TShiftState shift = 0);
  void KeyUp(TKey key, TShiftState shift = 0);
  void Key(TKey key, TShiftState shift = 0);  // down and up
  // Any input, to any window (the main one's client coordinates above are a shorthand).
  void Input(const TInputEvent& event);
  // The mouse wheel over a window, `steps` notches up (negative: down).
  void Wheel(TWindowId window, int steps);
  // The window's close button.
  void CloseWindow();
  // The program as a whole asked to end, as a signal or the session does.
  void Quit();
  // The main window minimised or unmapped, and shown again.
  void HideWindow();
  void ShowWindow();

  // Lets virtual time pass; every timer deadline on the way is served in order.
  void AdvanceBy(int ms);
  TTimeMs Now() const { return THeadlessBackend::Now(); }

  // Scripts the message boxes to come, one script each, in order. A box that
  // opens with no script left raises EInvalidOperation out of the input call.
  THeadlessDialogScript& NextDialog();
  void AnswerNextDialog(TModalResult answer) { NextDialog().Answer(answer); }
  const std::vector<TDialogRecord>& Dialogs() const { return dialogs_; }
  bool DialogScriptsLeft() const { return !scripts_.empty(); }

  // The main window as the user sees it.
  std::string Caption() const;
  TCursor Cursor() const;
  const TBitmap& Surface() const;  // the presented pixels
  void SaveScreenshot(const std::string& path) const { Surface().SaveToFile(path); }

  // Runs the application's own loop over what is queued (end it with
  // CloseWindow's event via QueueClose) and returns its exit status.
  void QueueClose();
  int Run();

 private:
  void Send(TInputKind kind, int x, int y, TMouseButton button, TShiftState shift, TKey key = 0);
  // A mouse event at a pixel of the presented picture.
  void SendPixel(TInputKind kind, TPoint pixel, TMouseButton button, TShiftState shift);
  void Pump();
  void StartDialogScript(TWindowId dialog);
  TInputEvent Event(TWindowId window, TInputKind kind, int x, int y, TMouseButton button, TShiftState shift,
                    TKey key) const;

  THeadlessBackend* backend_ = nullptr;  // owned by app_
  std::unique_ptr<TApplication> app_;
  std::deque<THeadlessDialogScript> scripts_;
  std::vector<TDialogRecord> dialogs_;
  TPoint pointer_{-1, -1};
  std::optional<TPoint> pointer_pixel_;  // where the pointer went by a pixel, until it goes by a client point
  TShiftState buttons_ = 0;
};
