// Form.h: TForm, a top-level window: its surface, its controls, painting and input dispatch.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scale.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"
#include "platform/ui/Component.h"
#include "platform/ui/Control.h"
#include "platform/ui/MenuBar.h"

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum class TPosition { poDesigned, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TBorderIcon : std::uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = std::uint8_t;

class TForm;

// What a form needs of the window that shows it (implemented by the application
// over a backend). A form without a host still paints into its surface.
class TFormHost {
 public:
  virtual ~TFormHost() = default;
  virtual void CaptionChanged(TForm& form) = 0;
  virtual void CursorChanged(TForm& form, TCursor cursor) = 0;
  virtual void CloseRequested(TForm& form) = 0;
};

class TForm : public TComponent {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  int ClientWidth() const { return client_width_; }
  int ClientHeight() const { return client_height_; }
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }

  TColor Color() const { return color_; }
  void SetColor(TColor color);  // repaints everything
  TFont& Font() { return font_; }
  void SetFont(const TFont& font);  // controls with ParentFont follow
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  TFormBorderStyle BorderStyle = TFormBorderStyle::bsSizeable;
  TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition Position = TPosition::poDesigned;
  int Left = 0;  // kept for the layout; the window is placed by Position
  int Top = 0;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  // The mouse wheel over the form: notches up (positive) or down.
  std::function<void(int steps)> OnMouseWheel;

  // Fired by whoever creates and frees the form (TApplication, tests), while
  // the derived form is whole.
  void DoCreate() { OnCreate(this); }
  void DoDestroy() { OnDestroy(this); }

  // The form's client area; controls paint into it. It takes the client area's size at the
  // form's scale when it is first asked for after a change: a form read only for its window's
  // size allocates no pixels.
  TBitmap& Surface();
  // The zoom step the form is drawn at: the layout, the controls' bounds, input and the areas
  // invalidated and presented stay in the form's own coordinates, and the surface holds
  // Scale().Device(ClientWidth()) x Scale().Device(ClientHeight()) device pixels, which the
  // controls' canvases draw at. A new scale repaints everything.
  TScale Scale() const { return scale_; }
  void SetScale(TScale scale);

  // Child controls in creation order, which is also painting order.
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

  // Marks an area (client coordinates) for repainting by the next PaintInvalidated.
  void InvalidateRect(const TRect& rect);
  void Invalidate() { InvalidateRect(ClientRect()); }
  // Marks an area that was drawn directly and only needs presenting.
  void MarkChanged(const TRect& rect);
  // Repaints every marked area: the form colour, then every visible control
  // over it, in creation order, clipped to the area.
  void PaintInvalidated();
  bool HasInvalidArea() const { return !invalid_.empty(); }
  // The areas that changed since the last call, for presenting.
  std::vector<TRect> TakeChangedRects();

  // Input in client coordinates. A press goes to the topmost visible, enabled
  // control under the pointer, which keeps the mouse until every button is up.
  // At a zoom step `device` may name the surface's device pixel the pointer is
  // on (one that shows the client point (x, y)); the control then decides at
  // that pixel whether the pointer is on it.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y, std::optional<TPoint> device = {});
  void MouseMove(TShiftState shift, int x, int y, std::optional<TPoint> device = {});
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y, std::optional<TPoint> device = {});
  // Keys go to OnKeyDown and OnKeyUp first; a handler that sets the key to 0
  // keeps it from the key bindings.
  void KeyDown(TKey key, TShiftState shift);
  void KeyUp(TKey key, TShiftState shift);
  void MouseWheel(int steps) {
    if (OnMouseWheel) OnMouseWheel(steps);
  }
  // Makes `key` act as a click on `control`: while the key is held the control
  // shows pressed (TControl::ShowKeyPress), and the release clicks it, unless
  // the control was hidden or disabled meanwhile. A hidden or disabled control
  // ignores its key, and one bound key is followed at a time.
  void BindKey(TKey key, TControl& control);
  TControl* ControlAtPos(int x, int y) const;
  TControl* MouseCapture() const { return capture_; }
  // Forgets the pressed buttons and the capture, for when the releases will
  // never arrive here (a modal window took the mouse); the captured control
  // loses its press.
  void CancelMouseCapture();
  // The cursor of the control under the pointer (crDefault over the form).
  TCursor CurrentCursor() const;

  // Methods that a stored layout's event properties name. `method` holds a
  // std::function of the event's signature, e.g. TNotifyEvent::Function.
  void RegisterMethod(const std::string& name, std::any method);
  const std::any* FindMethod(const std::string& name) const;

  // Asks the host to close the window; the application ends with its main form.
  void Close();

  // The window's menu bar, above the client area and outside it; none unless set (before the
  // window opens). The application hands it the window's input first.
  void SetMenuBar(std::unique_ptr<TMenuBar> bar) { menu_bar_ = std::move(bar); }
  TMenuBar* MenuBar() const { return menu_bar_.get(); }

  TFormHost* Host() const { return host_; }
  void SetHost(TFormHost* host) { host_ = host; }

  // Called by TControl::SetParent (insert, for a control not yet on this form)
  // and by it and the control's destructor (remove).
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Called when a control's cursor changes, to update the pointer at once.
  void ControlCursorChanged(TControl* control);

 private:
  void UpdateHoverCursor();
  void FontObjectChanged();
  void PaintArea(const TRect& area);
  // The control that gets a mouse event at (x, y): the captured one, else the
  // one under the pointer; nullptr when that one may take no input.
  TControl* MouseTarget(int x, int y) const;
  // The device pixel of an event at client point (x, y) in the control's box: only at a zoom
  // step, and only when it shows that client point (else the client point alone counts).
  std::optional<TPoint> ControlDevicePoint(const TControl& control, int x, int y, std::optional<TPoint> device) const;
  TControl* BoundControl(TKey key) const;
  void PressBoundControl(TKey key);
  void ReleaseBoundControl(TKey key);

  TBitmap surface_;
  TScale scale_;
  int client_width_ = 0;
  int client_height_ = 0;
  TColor color_ = clBtnFace;
  TFont font_;
  std::string caption_;
  std::vector<TControl*> controls_;
  std::vector<TRect> invalid_;
  std::vector<TRect> changed_;
  std::map<std::string, std::any, TTextLess> methods_;  // names match without regard to case
  TControl* capture_ = nullptr;
  std::map<TKey, TControl*> key_bindings_;
  TControl* key_pressed_ = nullptr;  // shown pressed by its bound key
  TShiftState buttons_down_ = 0;
  TPoint pointer_{-1, -1};
  TCursor cursor_shown_ = crDefault;
  TFormHost* host_ = nullptr;
  std::unique_ptr<TMenuBar> menu_bar_;
};
