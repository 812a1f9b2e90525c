// Control.cpp: TControl: bounds, visibility, parent, font and the base mouse rules.
#include "platform/ui/Control.h"

#include <utility>

#include "platform/graphics/Bitmap.h"
#include "platform/ui/Form.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {
  font_.OnChange = [this] { FontObjectChanged(); };
}

TControl::~TControl() {
  font_.OnChange = nullptr;
  if (parent_) {
    TForm* parent = parent_;
    parent_ = nullptr;
    parent->RemoveControl(this);
  }
}

const TClassInfo& TControl::StaticClassInfo() {
  using C = TControl;
  static const TClassInfo info =
      TClassBuilder<C>("TControl", &TComponent::StaticClassInfo())
          .Int("Left", &C::Left, &C::SetLeft)
          .InRange(-kMaxControlOffset, kMaxControlOffset)
          .Int("Top", &C::Top, &C::SetTop)
          .InRange(-kMaxControlOffset, kMaxControlOffset)
          .Int("Width", &C::Width, &C::SetWidth)
          .InRange(0, kMaxPictureSide)
          .Int("Height", &C::Height, &C::SetHeight)
          .InRange(0, kMaxPictureSide)
          .Int("Cursor", &C::Cursor, &C::SetCursor, crDefault)
          .WithIdents({{"crDefault", crDefault}, {"crArrow", crArrow}, {"crHandPoint", crHandPoint}})
          .String("Hint", &C::Hint, &C::SetHint, std::string())
          .Bool("ShowHint", &C::ShowHint, &C::SetShowHint)
          .StoredWhen([](const C& c) { return !c.ParentShowHint(); })
          .Bool("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true)
          .Bool("ParentFont", &C::ParentFont, &C::SetParentFont, true)
          .Bool("Visible", &C::Visible, &C::SetVisible, true)
          .Bool("Enabled", &C::Enabled, &C::SetEnabled, true)
          .Build();
  return info;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Hiding must repaint the area while it is still known as covered.
  if (parent_) parent_->InvalidateRect(BoundsRect());
  visible_ = visible;
  if (!visible) CancelPress();
  if (parent_) parent_->ControlCursorChanged(this);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) CancelPress();
  Invalidate();
  if (parent_) parent_->ControlCursorChanged(this);
}

void TControl::SetParent(TForm* parent) {
  if (parent == parent_) return;
  CancelPress();
  if (parent_) {
    TForm* old = parent_;
    parent_ = nullptr;
    old->RemoveControl(this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->InsertControl(this);
    if (parent_font_) ParentFontChanged(parent_->Font());
  }
  ParentChanged();
  Invalidate();
}

void TControl::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (parent_) parent_->ControlCursorChanged(this);
}

void TControl::SetParentFont(bool v) {
  if (v == parent_font_) return;
  parent_font_ = v;
  if (v && parent_) ParentFontChanged(parent_->Font());
}

void TControl::SetFont(const TFont& font) { font_.Assign(font); }

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  ColorChanged();
}

void TControl::ColorChanged() { Invalidate(); }

void TControl::Invalidate() {
  if (parent_ && visible_) parent_->InvalidateRect(BoundsRect());
}

void TControl::ParentFontChanged(const TFont& font) {
  if (!parent_font_) return;
  copying_parent_font_ = true;
  font_.Assign(font);
  copying_parent_font_ = false;
}

void TControl::FontObjectChanged() {
  // A font of its own, given or changed in place, ends following the parent.
  if (!copying_parent_font_) parent_font_ = false;
  FontChanged();
}

void TControl::FontChanged() { Invalidate(); }

namespace {

// Holds a mouse event's device pixel for as long as the event is handled, also when a handler
// raises; a handler's nested loop that brings this control another event restores it after.
class TEventDeviceScope {
 public:
  TEventDeviceScope(std::optional<TPoint>& slot, std::optional<TPoint> device)
      : slot_(slot), outer_(std::exchange(slot, device)) {}
  ~TEventDeviceScope() { slot_ = outer_; }
  TEventDeviceScope(const TEventDeviceScope&) = delete;
  TEventDeviceScope& operator=(const TEventDeviceScope&) = delete;

 private:
  std::optional<TPoint>& slot_;
  std::optional<TPoint> outer_;
};

}  // namespace

bool TControl::HitTestDevice(int x, int y, TScale scale) const {
  return HitTest(scale.Form(scale.Device(left_) + x) - left_, scale.Form(scale.Device(top_) + y) - top_);
}

bool TControl::PointerOn(int x, int y) const {
  if (event_device_ && parent_ && !parent_->Scale().IsOne())
    return HitTestDevice(event_device_->X, event_device_->Y, parent_->Scale());
  return HitTest(x, y);
}

void TControl::HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y, std::optional<TPoint> device) {
  if (!enabled_) return;
  const TEventDeviceScope scope(event_device_, device);
  if (button == mbLeft && PointerOn(x, y)) {
    // The second press of a double click counts as a click on release too,
    // so quick repeated clicks each act.
    clicked_ = true;
    if (shift & ssDouble) DblClick();
  }
  MouseDown(button, shift, x, y);
}

void TControl::HandleMouseMove(TShiftState shift, int x, int y, std::optional<TPoint> device) {
  const TEventDeviceScope scope(event_device_, device);
  MouseMove(shift, x, y);
}

void TControl::HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y, std::optional<TPoint> device) {
  const TEventDeviceScope scope(event_device_, device);
  if (button == mbLeft && clicked_) {
    clicked_ = false;
    const bool clicked = PointerOn(x, y);
    if (clicked) Click();
    PressEnded(clicked);
  }
  MouseUp(button, shift, x, y);
}

void TControl::CancelPress() {
  if (!clicked_) return;
  clicked_ = false;
  PressEnded(false);
}

void TControl::Click() { OnClick(this); }
void TControl::DblClick() { OnDblClick(this); }
void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }
