// Backend.h: the window-system interface under TApplication (SDL2 or headless).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/core/Scale.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Types.h"
#include "platform/ui/Control.h"
#include "platform/ui/Events.h"

using TWindowId = int;

struct TWindowSpec {
  int ClientWidth = 0;
  int ClientHeight = 0;
  std::string Caption;
  bool Resizable = false;
  bool Border = true;  // false: no frame and no caption bar
  bool Centred = true;
  // Centred over this window instead of the screen (dialogs); 0 for none.
  TWindowId CentreOver = 0;
  // Beside this window instead: right of its frame with the tops level, or left of it where the
  // screen ends on the right (a window of the game that stays open beside the table); 0 for none.
  TWindowId Beside = 0;
  // Where the client area goes when it is not centred.
  int Left = 0;
  int Top = 0;
  // A modal dialog: it stays above CentreOver, and the other windows take no
  // input while it is open.
  bool Modal = false;
  const TBitmap* Icon = nullptr;
  // The zoom step the client area is shown at; nothing lets the backend choose:
  // a dialog takes the scale of the window it is centred over, any other
  // window what the display's height and density ask for. Never more than
  // fits the screen.
  std::optional<TScale> Scale;
};

// Close: the window's close button. Quit: the program as a whole is asked to
// end (a signal, the session ending); its Window is 0. Hidden: the window can
// no longer be seen (minimised, unmapped); Shown: it can again. Wheel: the mouse wheel turned over
// the window, by WheelSteps.
enum class TInputKind { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Close, Quit, Hidden, Shown, Wheel };

struct TInputEvent {
  TInputKind Kind = TInputKind::MouseMove;
  TWindowId Window = 0;
  TMouseButton Button = mbLeft;
  TShiftState Shift = 0;  // ssDouble on the second press of a double click
  int X = 0;              // client coordinates of the window, already unscaled
  int Y = 0;
  TKey Key = 0;
  int WheelSteps = 0;  // Wheel: notches turned away from the user (up), negative towards
  // A mouse event's pixel of the client area as shown at the window's scale (the client point
  // (X, Y) is the one it shows), for the controls that decide at the pixel the player pointed
  // at; nothing when the input came in client coordinates alone.
  std::optional<TPoint> Device = std::nullopt;
};

class TBackend {
 public:
  virtual ~TBackend() = default;
  virtual TWindowId OpenWindow(const TWindowSpec& request) = 0;
  // Creates, unshown, the window a later OpenWindow will ask for, before what goes in it
  // exists, so that the window system has it ready by then: the next OpenWindow that asks for
  // the same frame (SameFrame) takes this window and shows it, with its own caption and icon;
  // any other closes it first.
  virtual void PrepareWindow(const TWindowSpec& request) = 0;
  virtual void CloseWindow(TWindowId window) = 0;
  virtual void SetCaption(TWindowId window, const std::string& caption) = 0;
  virtual void SetCursor(TWindowId window, TCursor cursor) = 0;
  // Shows the given rectangles of the window's surface (client coordinates).
  virtual void Present(TWindowId window, const TBitmap& surface, std::span<const TRect> rects) = 0;
  // Waits up to timeoutMs (-1: no limit) for input; nothing when the time ran out.
  virtual std::optional<TInputEvent> WaitInput(int timeoutMs) = 0;

  // Zoom and full screen. A window's scale is the zoom step (TScale) its client
  // area is shown at: a client of W x H form pixels takes Scale.Device(W) x
  // Scale.Device(H) pixels of the screen, and whatever else a backend draws for
  // the window inside its frame (a strip above the client area, say) is drawn
  // at the same step so that it matches. Each client pixel covers the screen
  // pixels of its span (see TScale); input still comes in client coordinates,
  // mapped back by the same rule.
  // The step the client area is shown at now (in full screen, full screen's).
  virtual TScale WindowScale(TWindowId window) = 0;
  // The largest step at which the window, frame included, fits the usable
  // area of its screen (at least 1).
  virtual TScale MaxWindowScale(TWindowId window) = 0;
  // Resizes the window to show its client area at `scale`, kept at most
  // MaxWindowScale. In full screen it is the step the window comes back at.
  virtual void SetWindowScale(TWindowId window, TScale scale) = 0;
  virtual bool FullScreen(TWindowId window) = 0;
  // Full screen shows the client area at the largest step that fits the
  // screen, centred, with the margins in the table's cloth colour; leaving it
  // restores the window as it was.
  virtual void SetFullScreen(TWindowId window, bool fullScreen) = 0;

  // The menu bar: a strip `height` client pixels tall above the client area, outside it (0:
  // none). In a window the window grows by it, at its scale, and the mouse over it comes with Y
  // from -height to -1; in full screen it is hidden. What it shows is PresentMenuBar's: a picture
  // drawn at the window's scale (the client width and the height, times WindowScale).
  virtual void SetMenuBarHeight(TWindowId, int) {}
  virtual void PresentMenuBar(TWindowId, const TBitmap&) {}
  // A drop-down menu over the client area: `box`, drawn at the window's scale, with its top left
  // at client point `at`, stays above whatever is presented under it until ClearOverlay, which
  // shows the client area under it again.
  virtual void PresentOverlay(TWindowId, const TBitmap&, TPoint) {}
  virtual void ClearOverlay(TWindowId) {}

  // The last resort for a fatal error when the program's own message box
  // cannot be shown (no fonts, say): the window system's plain box, drawn
  // with nothing of ours. Returns when the player has closed it.
  virtual void ShowFatalMessage(const std::string& title, const std::string& message) = 0;
};
