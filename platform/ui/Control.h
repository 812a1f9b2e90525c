// Control.h: TControl, a component with a place on a form, visibility, font and mouse handling.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Scale.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"
#include "platform/ui/Component.h"

class TForm;

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crHandPoint = -21;

// How far from the form's corner a layout may place a control: far beyond any
// surface, and near enough that a place plus a size or a drawing offset stays
// well inside int.
constexpr int kMaxControlOffset = 1 << 24;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;  // leaves its parent, which repaints the area it covered

  static const TClassInfo& StaticClassInfo();
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Moves and sizes the control; a visible control invalidates its old and new area.
  virtual void SetBounds(int left, int top, int width, int height);
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  TRect ClientRect() const { return {0, 0, width_, height_}; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);  // invalidates the area it covers
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  // The form the control is drawn on; not an owner.
  TForm* Parent() const { return parent_; }
  void SetParent(TForm* parent);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);  // the form's host shows it while the pointer is over the control

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool v) {
    show_hint_ = v;
    parent_show_hint_ = false;
  }
  bool ParentShowHint() const { return parent_show_hint_; }
  void SetParentShowHint(bool v) { parent_show_hint_ = v; }
  // While true the control takes its parent's font; assigning a font clears it.
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool v);

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  // Copies the attributes; every change of the font object, by this or in
  // place, calls FontChanged.
  void SetFont(const TFont& font);

  TColor Color() const { return color_; }
  void SetColor(TColor color);  // calls ColorChanged when it differs

  // Marks the control's area on its parent for repainting.
  void Invalidate();

  // Whether a point (control coordinates) is on the control, where presses
  // count: the whole rectangle; a control of another shape narrows it.
  virtual bool HitTest(int x, int y) const { return ClientRect().Contains(x, y); }
  // The same question on a form drawn at a zoom step, asked of the device pixel (x, y) of the
  // control's box at that step (its top left at scale.Device(Left()), scale.Device(Top())).
  // The base asks HitTest of the control pixel that device pixel shows, which is right for a
  // rectangle; a control whose shape is drawn at the device's pixels decides at them instead.
  virtual bool HitTestDevice(int x, int y, TScale scale) const;

  // Mouse input in control coordinates, delivered by the parent form. They
  // keep the base click rules (a left press and release on the control, as
  // HitTest says, is a click; a double click also calls DblClick) and call the
  // virtual handlers. A disabled control takes no press. `device`, when the
  // form is drawn at a zoom step and knows it, is the device pixel of the
  // control's box the pointer is on; the decisions are then HitTestDevice's.
  void HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y, std::optional<TPoint> device = {});
  void HandleMouseMove(TShiftState shift, int x, int y, std::optional<TPoint> device = {});
  void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y, std::optional<TPoint> device = {});
  // Ends a left press that is being followed without a click (PressEnded with
  // false), for when its release will never reach the control: hiding,
  // disabling or taking the control off its form does this, and so does the
  // form's CancelMouseCapture.
  void CancelPress();

  // Shown while a key bound to the control (TForm::BindKey) is held; the base
  // has no pressed look.
  virtual void ShowKeyPress(bool /*held*/) {}

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

 protected:
  virtual void Click();                                                          // fires OnClick
  virtual void DblClick();                                                       // fires OnDblClick
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);  // fires OnMouseDown
  virtual void MouseMove(TShiftState shift, int x, int y);                       // fires OnMouseMove
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);    // fires OnMouseUp
  // A followed left press ended: `clicked` when it was released on the control
  // (after Click ran), false when released elsewhere or cancelled.
  virtual void PressEnded(bool /*clicked*/) {}
  // A left press on the control is being followed until its release.
  bool Pressing() const { return clicked_; }
  // Whether the pointer of the mouse event being handled, at (x, y) in control coordinates,
  // is on the control: HitTestDevice's answer for the device pixel the event came with, or
  // HitTest's. The mouse handlers ask this rather than HitTest.
  bool PointerOn(int x, int y) const;
  // The font-changed notification; the base invalidates the control.
  virtual void FontChanged();
  // Called after the parent changed (attach and detach).
  virtual void ParentChanged() {}
  // Called after Color changed; the base invalidates the control.
  virtual void ColorChanged();

 private:
  friend class TForm;
  void ParentFontChanged(const TFont& font);
  void FontObjectChanged();

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool clicked_ = false;  // a left press inside the control is being followed
  // While a mouse event is handled: the device pixel of the control's box it came with, if any.
  std::optional<TPoint> event_device_;
  bool show_hint_ = false;
  bool parent_show_hint_ = true;
  bool parent_font_ = true;
  TForm* parent_ = nullptr;
  TCursor cursor_ = crDefault;
  std::string hint_;
  TFont font_;
  bool copying_parent_font_ = false;  // the font change comes from the parent
  TColor color_ = clBtnFace;
};
