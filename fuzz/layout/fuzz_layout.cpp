// fuzz_layout.cpp: arbitrary bytes through the layout reader, the writer and the text form.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "core/SysUtils.h"
#include "streaming/Layout.h"
#include "ui/Filer.h"
#include "ui/Form.h"
#include "ui/GraphicControl.h"

namespace {

// A control with a published property of every kind and two extra stored ones.
class TFuzzProbe : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  static const TClassInfo& StaticClassInfo() {
    using C = TFuzzProbe;
    static const TClassInfo info =
        TClassBuilder<C>("TFuzzProbe", &TGraphicControl::StaticClassInfo())
            .Int(
                "Count", [](const C& c) { return c.count; }, [](C& c, std::int64_t v) { c.count = v; })
            .Bool(
                "Flag", [](const C& c) { return c.flag; }, [](C& c, bool v) { c.flag = v; }, false)
            .Double(
                "Ratio", [](const C& c) { return c.ratio; }, [](C& c, double v) { c.ratio = v; })
            .String(
                "Text", [](const C& c) { return c.text; }, [](C& c, const std::string& v) { c.text = v; },
                std::string())
            .Enum(
                "Mood", {"pmCalm", "pmBusy"}, [](const C& c) { return c.mood; },
                [](C& c, std::int64_t v) { c.mood = v; }, 0)
            .Set(
                "Options", {"poLoud", "poQuick", "poShy"}, [](const C& c) { return c.options; },
                [](C& c, std::int64_t v) { c.options = v; }, 0)
            .Color(
                "Face", [](const C& c) { return c.face; }, [](C& c, TColor v) { c.face = v; }, clGray)
            .Font("Font", [](C& c) -> TFont& { return c.Font(); })
            .Event("OnClick", &C::OnClick)
            .Build();
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  void DefineProperties(TFiler& filer) override {
    TGraphicControl::DefineProperties(filer);
    filer.DefineProperty(
        "Secret", [this](TPropertyReader& r) { secret = r.ReadBoolean(); },
        [this](TPropertyWriter& w) { w.WriteBoolean(secret); }, true);
    filer.DefineBinaryProperty(
        "Payload", [this](std::span<const std::uint8_t> b) { payload.assign(b.begin(), b.end()); },
        [this] { return payload; }, !payload.empty());
  }

  std::int64_t count = 0;
  bool flag = false;
  double ratio = 0;
  std::string text;
  std::int64_t mood = 0;
  std::int64_t options = 0;
  TColor face = clGray;
  bool secret = false;
  std::vector<std::uint8_t> payload;
};

// The root: a form whose published size is left out, so no input can ask
// for a huge surface.
class TFuzzForm : public TForm {
 public:
  explicit TFuzzForm(TComponent* owner = nullptr) : TForm(owner) {
    RegisterMethod("FormCreate", TNotifyEvent::Function([](TObject*) {}));
    RegisterMethod("Wrong", TMouseEvent::Function([](TObject*, TMouseButton, TShiftState, int, int) {}));
  }
  static const TClassInfo& StaticClassInfo() {
    using C = TFuzzForm;
    static const TClassInfo info = TClassBuilder<C>("TFuzzForm", &TComponent::StaticClassInfo(), false)
                                       .String("Caption", &C::Caption, &C::SetCaption, std::string())
                                       .Color("Color", &C::Color, &C::SetColor, clBtnFace)
                                       .Font("Font", [](C& c) -> TFont& { return c.Font(); })
                                       .Set("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"},
                                            &C::BorderIcons, &C::BorderIcons, 7)
                                       .Event("OnCreate", &C::OnCreate)
                                       .Build();
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

void Register() {
  static const bool done = [] {
    RegisterClass(TFuzzProbe::StaticClassInfo());
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Register();
  const std::span<const std::uint8_t> bytes(data, size);
  std::vector<std::uint8_t> written;
  {
    TFuzzForm form;
    bool read = false;
    try {
      ReadComponent(bytes, form);
      read = true;
    } catch (const Exception&) {
      if (form.ComponentCount() != 0) std::abort();  // a failed read leaves nothing behind
    }
    if (read) written = WriteComponent(form);
  }
  if (!written.empty()) {
    // What the writer makes of a layout that read must read again.
    TFuzzForm again;
    ReadComponent(written, again);
  }
  try {
    const std::string text = ObjectBinaryToText(bytes);
    ObjectTextToBinary(text);
  } catch (const Exception&) {
  }
  return 0;
}
