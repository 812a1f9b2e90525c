// Form.cpp: TForm: its surface, repainting of marked areas, and input dispatch.
#include "platform/ui/Form.h"

#include <algorithm>
#include <iterator>

#include "platform/core/SysUtils.h"
#include "platform/ui/GraphicControl.h"

namespace {

// Adds rect to a list of areas, merging it with every area it overlaps so the
// list never paints a pixel twice.
void AddMerged(std::vector<TRect>& areas, TRect rect) {
  if (rect.IsEmpty()) return;
  bool merged = true;
  while (merged) {
    merged = false;
    for (auto it = areas.begin(); it != areas.end(); ++it) {
      if (!it->Intersect(rect).IsEmpty()) {
        rect = rect.Union(*it);
        areas.erase(it);
        merged = true;
        break;
      }
    }
  }
  areas.push_back(rect);
}

TShiftState ButtonBit(TMouseButton button) {
  switch (button) {
    case mbLeft: return ssLeft;
    case mbRight: return ssRight;
    case mbMiddle: return ssMiddle;
  }
  return 0;
}

}  // namespace

TForm::TForm(TComponent* owner) : TComponent(owner) {
  font_.OnChange = [this] { FontObjectChanged(); };
}

TForm::~TForm() {
  // The owned controls leave this form while it is still whole.
  DestroyComponents();
  for (TControl* c : controls_) c->parent_ = nullptr;
  controls_.clear();
  font_.OnChange = nullptr;
}

const TClassInfo& TForm::StaticClassInfo() {
  using C = TForm;
  static const TClassInfo info =
      TClassBuilder<C>("TForm", &TComponent::StaticClassInfo(), false)
          .Int("Left", &C::Left, &C::Left)
          .Int("Top", &C::Top, &C::Top)
          .Set("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}, &C::BorderIcons, &C::BorderIcons,
               biSystemMenu | biMinimize | biMaximize)
          .Enum("BorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog"}, &C::BorderStyle, &C::BorderStyle,
                static_cast<int>(TFormBorderStyle::bsSizeable))
          .String("Caption", &C::Caption, &C::SetCaption, std::string())
          .Int("ClientHeight", &C::ClientHeight, &C::SetClientHeight)
          .InRange(0, kMaxPictureSide)
          .Int("ClientWidth", &C::ClientWidth, &C::SetClientWidth)
          .InRange(0, kMaxPictureSide)
          .Color("Color", &C::Color, &C::SetColor, clBtnFace)
          .Font("Font", [](C& c) -> TFont& { return c.Font(); })
          .Enum("Position",
                {"poDesigned", "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"},
                &C::Position, &C::Position, static_cast<int>(TPosition::poDesigned))
          .Event("OnCreate", &C::OnCreate)
          .Event("OnDestroy", &C::OnDestroy)
          .Event("OnKeyDown", &C::OnKeyDown)
          .Event("OnKeyUp", &C::OnKeyUp)
          .Build();
  return info;
}

void TForm::SetClientWidth(int width) {
  width = std::max(width, 0);
  if (width == client_width_) return;
  client_width_ = width;
  invalid_.clear();
  Invalidate();
}

void TForm::SetClientHeight(int height) {
  height = std::max(height, 0);
  if (height == client_height_) return;
  client_height_ = height;
  invalid_.clear();
  Invalidate();
}

TBitmap& TForm::Surface() {
  const int width = scale_.Device(client_width_), height = scale_.Device(client_height_);
  if (surface_.Width() != width || surface_.Height() != height) surface_.SetSize(width, height);
  return surface_;
}

void TForm::SetScale(TScale scale) {
  if (scale == scale_) return;
  scale_ = scale;
  invalid_.clear();
  Invalidate();
}

void TForm::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Invalidate();
}

void TForm::SetFont(const TFont& font) { font_.Assign(font); }

void TForm::FontObjectChanged() {
  for (TControl* c : std::vector<TControl*>(controls_)) c->ParentFontChanged(font_);
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (host_) host_->CaptionChanged(*this);
}

void TForm::InvalidateRect(const TRect& rect) { AddMerged(invalid_, rect.Intersect(ClientRect())); }

void TForm::MarkChanged(const TRect& rect) { AddMerged(changed_, rect.Intersect(ClientRect())); }

void TForm::PaintInvalidated() {
  // Painting may mark new areas; those wait for the next pass.
  std::vector<TRect> areas;
  areas.swap(invalid_);
  for (const TRect& area : areas) PaintArea(area);
}

void TForm::PaintArea(const TRect& area) {
  const std::uint32_t fill = static_cast<std::uint32_t>(ColorToRGB(color_));
  TBitmap& surface = Surface();
  const TRect device{scale_.Device(area.Left), scale_.Device(area.Top), scale_.Device(area.Right),
                     scale_.Device(area.Bottom)};
  for (int y = device.Top; y < device.Bottom; ++y)
    std::fill(surface.ScanLine(y) + device.Left, surface.ScanLine(y) + device.Right, fill);
  AddMerged(changed_, area);
  for (TControl* control : std::vector<TControl*>(controls_)) {
    if (!control->Visible() || control->Parent() != this) continue;
    if (control->BoundsRect().Intersect(area).IsEmpty()) continue;
    auto* graphic = dynamic_cast<TGraphicControl*>(control);
    if (!graphic) continue;
    TCanvas& canvas = graphic->Canvas();
    canvas.IntersectClip(area.Offset(-control->Left(), -control->Top()));
    try {
      graphic->Paint();
    } catch (...) {
      canvas.ResetClip();
      throw;
    }
    canvas.ResetClip();
  }
}

std::vector<TRect> TForm::TakeChangedRects() {
  std::vector<TRect> out;
  out.swap(changed_);
  return out;
}

TControl* TForm::ControlAtPos(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->Visible() && c->Enabled() && c->BoundsRect().Contains(x, y)) return c;
  }
  return nullptr;
}

TControl* TForm::MouseTarget(int x, int y) const {
  TControl* target = capture_ ? capture_ : ControlAtPos(x, y);
  if (target && (!target->Visible() || !target->Enabled())) return nullptr;
  return target;
}

std::optional<TPoint> TForm::ControlDevicePoint(const TControl& control, int x, int y,
                                                std::optional<TPoint> device) const {
  if (!device || scale_.IsOne()) return std::nullopt;
  if (scale_.Form(device->X) != x || scale_.Form(device->Y) != y) return std::nullopt;
  return TPoint{device->X - scale_.Device(control.Left()), device->Y - scale_.Device(control.Top())};
}

void TForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y, std::optional<TPoint> device) {
  pointer_ = {x, y};
  if (!capture_) capture_ = ControlAtPos(x, y);
  buttons_down_ |= ButtonBit(button);
  if (TControl* target = MouseTarget(x, y))
    target->HandleMouseDown(button, shift, x - target->Left(), y - target->Top(),
                            ControlDevicePoint(*target, x, y, device));
  UpdateHoverCursor();
}

void TForm::MouseMove(TShiftState shift, int x, int y, std::optional<TPoint> device) {
  pointer_ = {x, y};
  if (TControl* target = MouseTarget(x, y))
    target->HandleMouseMove(shift, x - target->Left(), y - target->Top(), ControlDevicePoint(*target, x, y, device));
  UpdateHoverCursor();
}

void TForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y, std::optional<TPoint> device) {
  pointer_ = {x, y};
  TControl* target = MouseTarget(x, y);
  buttons_down_ &= static_cast<TShiftState>(~ButtonBit(button));
  // The capture ends before the handlers run, so a handler that opens a modal
  // window leaves nothing captured behind.
  if (buttons_down_ == 0) capture_ = nullptr;
  if (target)
    target->HandleMouseUp(button, shift, x - target->Left(), y - target->Top(),
                          ControlDevicePoint(*target, x, y, device));
  UpdateHoverCursor();
}

void TForm::CancelMouseCapture() {
  TControl* captured = capture_;
  capture_ = nullptr;
  buttons_down_ = 0;
  if (captured) captured->CancelPress();
}

void TForm::KeyDown(TKey key, TShiftState shift) {
  OnKeyDown(this, key, shift);
  if (key != 0) PressBoundControl(key);
}

void TForm::KeyUp(TKey key, TShiftState shift) {
  OnKeyUp(this, key, shift);
  if (key != 0) ReleaseBoundControl(key);
}

void TForm::BindKey(TKey key, TControl& control) {
  // Only the form's own controls: it forgets a binding when its control leaves.
  if (control.Parent() != this) throw EInvalidOperation("Control '" + control.Name() + "' is not on the form");
  key_bindings_[key] = &control;
}

TControl* TForm::BoundControl(TKey key) const {
  auto it = key_bindings_.find(key);
  return it == key_bindings_.end() ? nullptr : it->second;
}

void TForm::PressBoundControl(TKey key) {
  TControl* control = BoundControl(key);
  // The key's repeats while it is held, and a second bound key, change nothing.
  if (!control || !control->Visible() || !control->Enabled() || key_pressed_) return;
  key_pressed_ = control;
  control->ShowKeyPress(true);
}

void TForm::ReleaseBoundControl(TKey key) {
  TControl* control = key_pressed_;
  if (!control || BoundControl(key) != control) return;
  key_pressed_ = nullptr;
  // The handler runs while the control still shows pressed.
  if (control->Visible() && control->Enabled()) control->Click();
  // The handler may have freed the control.
  if (std::find(controls_.begin(), controls_.end(), control) != controls_.end()) control->ShowKeyPress(false);
}

TCursor TForm::CurrentCursor() const {
  TControl* under = ControlAtPos(pointer_.X, pointer_.Y);
  return under ? under->Cursor() : crDefault;
}

void TForm::UpdateHoverCursor() {
  const TCursor cursor = CurrentCursor();
  if (cursor == cursor_shown_) return;
  cursor_shown_ = cursor;
  if (host_) host_->CursorChanged(*this, cursor);
}

void TForm::RegisterMethod(const std::string& name, std::any method) { methods_[name] = std::move(method); }

const std::any* TForm::FindMethod(const std::string& name) const {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

void TForm::Close() {
  if (host_) host_->CloseRequested(*this);
}

void TForm::InsertControl(TControl* control) {
  // Only SetParent inserts, and only a control that was not on this form;
  // no search, so a layout of many controls reads in linear time.
  controls_.push_back(control);
}

void TForm::RemoveControl(TControl* control) {
  // Controls mostly go in the reverse order of their making: look from the end.
  auto it = std::find(controls_.rbegin(), controls_.rend(), control);
  if (it == controls_.rend()) return;
  controls_.erase(std::next(it).base());
  if (capture_ == control) capture_ = nullptr;
  if (key_pressed_ == control) key_pressed_ = nullptr;
  std::erase_if(key_bindings_, [control](const auto& binding) { return binding.second == control; });
  if (IsDestroying()) return;
  if (control->Visible()) InvalidateRect(control->BoundsRect());
  UpdateHoverCursor();
}

void TForm::ControlCursorChanged(TControl*) { UpdateHoverCursor(); }
