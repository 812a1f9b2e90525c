// Backend.h: the window-system interface under TApplication (SDL2 or headless).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "graphics/Bitmap.h"
#include "graphics/Types.h"
#include "ui/Control.h"
#include "ui/Events.h"

using TWindowId = int;

struct TWindowSpec {
  int ClientWidth = 0;
  int ClientHeight = 0;
  std::string Caption;
  bool Resizable = false;
  bool Border = true;  // false: no frame and no caption bar
  bool Minimize = true;
  bool Maximize = false;
  bool Centred = true;
  // Centred over this window instead of the screen (dialogs); 0 for none.
  TWindowId CentreOver = 0;
  // Where the client area goes when it is not centred.
  int Left = 0;
  int Top = 0;
  // A modal dialog: it stays above CentreOver, and the other windows take no
  // input while it is open.
  bool Modal = false;
  const TBitmap* Icon = nullptr;
};

enum class TInputKind { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Close };

struct TInputEvent {
  TInputKind Kind = TInputKind::MouseMove;
  TWindowId Window = 0;
  TMouseButton Button = mbLeft;
  TShiftState Shift = 0;  // ssDouble on the second press of a double click
  int X = 0;              // client coordinates of the window, already unscaled
  int Y = 0;
  TKey Key = 0;
};

class TBackend {
 public:
  virtual ~TBackend() = default;
  virtual TWindowId OpenWindow(const TWindowSpec& request) = 0;
  virtual void CloseWindow(TWindowId window) = 0;
  virtual void SetCaption(TWindowId window, const std::string& caption) = 0;
  virtual void SetCursor(TWindowId window, TCursor cursor) = 0;
  // Shows the given rectangles of the window's surface (client coordinates).
  virtual void Present(TWindowId window, const TBitmap& surface, std::span<const TRect> rects) = 0;
  // Waits up to timeoutMs (-1: no limit) for input; nothing when the time ran out.
  virtual std::optional<TInputEvent> WaitInput(int timeoutMs) = 0;
};
