// SdlBackend.cpp: TSdlBackend: SDL2 windows drawn through their window surface, and SDL's events as input.
#include "sdl/SdlBackend.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/SysUtils.h"
#include "sdl/SdlKeys.h"

int ChooseWindowScale(int clientWidth, int clientHeight, int displayWidth, int displayHeight) {
  if (clientWidth <= 0 || clientHeight <= 0) return 1;
  // Displays taller than about 2000 pixels are high-density ones in practice;
  // there a window drawn one to one shrinks to a stamp.
  int scale = std::max(1, displayHeight / 1000);
  while (scale > 1 && (clientWidth * scale > displayWidth || clientHeight * scale > displayHeight)) --scale;
  return scale;
}

namespace {

// The pixel layout of TBitmap: 0x00BBGGRR in a 32-bit word.
constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_XBGR8888;

[[noreturn]] void ThrowSdl(const std::string& what) { throw Exception(what + ": " + SDL_GetError()); }

// SDL 2.26 wakes its event wait by sending a message to one of its windows
// over a second display connection, and can still do so for a window it has
// just destroyed (a dialog that closed). The error that comes back is harmless,
// but Xlib's default handler ends the program on it, so that one is let pass.
XErrorHandler previous_x_error_handler = nullptr;

int IgnoreStaleWakeups(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_x_error_handler ? previous_x_error_handler(display, error) : 0;
}

// Installed before SDL opens the display: SDL keeps the handler it finds and
// puts it back when it closes the display, which is when a late error shows.
// Without X (Wayland) it is simply never called.
void InstallX11ErrorHandler() {
  XErrorHandler previous = XSetErrorHandler(IgnoreStaleWakeups);
  if (previous != IgnoreStaleWakeups) previous_x_error_handler = previous;
}

int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

class TSdlBackend : public TBackend {
 public:
  TSdlBackend();
  ~TSdlBackend() override;

  TWindowId OpenWindow(const TWindowSpec& request) override;
  void CloseWindow(TWindowId window) override;
  void SetCaption(TWindowId window, const std::string& caption) override;
  void SetCursor(TWindowId window, TCursor cursor) override;
  void Present(TWindowId window, const TBitmap& surface, std::span<const TRect> rects) override;
  std::optional<TInputEvent> WaitInput(int timeoutMs) override;

 private:
  struct TWindow {
    SDL_Window* Window = nullptr;
    int Scale = 1;
    TCursor Cursor = crDefault;
    TWindowId Parent = 0;  // the window a modal one stands over
    const TBitmap* LastSurface = nullptr;
  };

  TWindow& Find(TWindowId id);
  TWindowId IdOf(Uint32 sdlWindowId) const;
  SDL_Point Placement(const TWindowSpec& request, int width, int height, int& display);
  void SetIcon(SDL_Window* window, const TBitmap& icon);
  void ApplyCursor(const TWindow& window);
  void CopyRect(SDL_Surface* target, const TBitmap& surface, const TRect& rect, int scale);
  std::optional<TInputEvent> Translate(const SDL_Event& event);
  // `buttons` is SDL's button mask as it stood with this event.
  std::optional<TInputEvent> MouseEvent(TInputKind kind, Uint32 windowId, int x, int y, Uint32 buttons);

  std::map<TWindowId, TWindow> windows_;
  TWindowId next_id_ = 1;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  std::vector<Uint8> row_;  // one converted row while scaling
  Uint32 held_ = 0;         // mouse buttons down, as the events so far tell
};

TSdlBackend::TSdlBackend() {
  // The window surface without a GL context behind it: with one, the same
  // window costs many times the processor time and far more memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  InstallX11ErrorHandler();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdl("Cannot open the display");
}

TSdlBackend::~TSdlBackend() {
  for (auto& [id, window] : windows_) SDL_DestroyWindow(window.Window);
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

TSdlBackend::TWindow& TSdlBackend::Find(TWindowId id) {
  auto it = windows_.find(id);
  if (it == windows_.end()) throw EInvalidOperation("No window " + std::to_string(id));
  return it->second;
}

TWindowId TSdlBackend::IdOf(Uint32 sdlWindowId) const {
  for (const auto& [id, window] : windows_)
    if (SDL_GetWindowID(window.Window) == sdlWindowId) return id;
  return 0;
}

SDL_Point TSdlBackend::Placement(const TWindowSpec& request, int width, int height, int& display) {
  display = 0;
  auto over = windows_.find(request.CentreOver);
  if (over != windows_.end()) {
    SDL_Window* parent = over->second.Window;
    display = std::max(0, SDL_GetWindowDisplayIndex(parent));
    int px = 0, py = 0, pw = 0, ph = 0;
    SDL_GetWindowPosition(parent, &px, &py);
    SDL_GetWindowSize(parent, &pw, &ph);
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(display, &bounds);
    int x = px + (pw - width) / 2, y = py + (ph - height) / 2;
    if (bounds.w > 0) {
      x = std::clamp(x, bounds.x, std::max(bounds.x, bounds.x + bounds.w - width));
      y = std::clamp(y, bounds.y, std::max(bounds.y, bounds.y + bounds.h - height));
    }
    return {x, y};
  }
  if (request.Centred) return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
  return {request.Left, request.Top};
}

TWindowId TSdlBackend::OpenWindow(const TWindowSpec& request) {
  if (request.ClientWidth <= 0 || request.ClientHeight <= 0) throw EInvalidOperation("A window needs a client area");
  TWindow window;
  auto over = windows_.find(request.CentreOver);
  if (over != windows_.end()) {
    window.Scale = over->second.Scale;  // a dialog matches the window it belongs to
  } else {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0)
      window.Scale = ChooseWindowScale(request.ClientWidth, request.ClientHeight, bounds.w, bounds.h);
  }
  const int width = request.ClientWidth * window.Scale, height = request.ClientHeight * window.Scale;
  int display = 0;
  const SDL_Point at = Placement(request, width, height, display);
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (request.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (!request.Border) flags |= SDL_WINDOW_BORDERLESS;
  if (request.Modal) flags |= SDL_WINDOW_SKIP_TASKBAR;
  SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, request.Modal ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
  window.Window = SDL_CreateWindow(request.Caption.c_str(), at.x, at.y, width, height, flags);
  if (!window.Window) ThrowSdl("Cannot open a window");
  if (request.Icon) SetIcon(window.Window, *request.Icon);
  if (request.Modal && over != windows_.end()) {
    SDL_SetWindowModalFor(window.Window, over->second.Window);
    window.Parent = request.CentreOver;
  }
  SDL_ShowWindow(window.Window);
  if (request.Modal) SDL_SetWindowInputFocus(window.Window);
  const TWindowId id = next_id_++;
  windows_[id] = window;
  return id;
}

void TSdlBackend::CloseWindow(TWindowId id) {
  TWindow window = Find(id);
  windows_.erase(id);
  SDL_DestroyWindow(window.Window);
  // The window the dialog stood over gets the keyboard back.
  auto parent = windows_.find(window.Parent);
  if (parent != windows_.end()) SDL_SetWindowInputFocus(parent->second.Window);
}

void TSdlBackend::SetCaption(TWindowId id, const std::string& caption) {
  SDL_SetWindowTitle(Find(id).Window, caption.c_str());
}

void TSdlBackend::SetCursor(TWindowId id, TCursor cursor) {
  TWindow& window = Find(id);
  window.Cursor = cursor;
  if (SDL_GetMouseFocus() == window.Window) ApplyCursor(window);
}

void TSdlBackend::ApplyCursor(const TWindow& window) {
  SDL_Cursor*& cursor = window.Cursor == crHandPoint ? hand_ : arrow_;
  if (!cursor)
    cursor = SDL_CreateSystemCursor(window.Cursor == crHandPoint ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
  if (cursor) SDL_SetCursor(cursor);
}

void TSdlBackend::SetIcon(SDL_Window* window, const TBitmap& icon) {
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!image) return;  // the window system's own icon is an acceptable fallback
  const bool keyed = icon.Transparent;
  const auto key = static_cast<std::uint32_t>(icon.TransparentColor()) & 0xFFFFFFu;
  for (int y = 0; y < icon.Height(); ++y) {
    const std::uint32_t* from = icon.ScanLine(y);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
    for (int x = 0; x < icon.Width(); ++x) {
      const std::uint32_t c = from[x] & 0xFFFFFFu;
      const Uint32 alpha = keyed && c == key ? 0 : 0xFF000000u;
      to[x] = alpha | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
  }
  SDL_SetWindowIcon(window, image);
  SDL_FreeSurface(image);
}

void TSdlBackend::CopyRect(SDL_Surface* target, const TBitmap& surface, const TRect& rect, int scale) {
  const int bpp = target->format->BytesPerPixel;
  const int width = rect.Width();
  auto* pixels = static_cast<Uint8*>(target->pixels);
  const int sourcePitch = surface.Width() * 4;
  if (scale == 1) {
    SDL_ConvertPixels(width, rect.Height(), kBitmapFormat, surface.ScanLine(rect.Top) + rect.Left, sourcePitch,
                      target->format->format, pixels + rect.Top * target->pitch + rect.Left * bpp, target->pitch);
    return;
  }
  // Nearest neighbour: each pixel becomes a scale x scale block.
  row_.resize(static_cast<std::size_t>(width) * bpp);
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    SDL_ConvertPixels(width, 1, kBitmapFormat, surface.ScanLine(y) + rect.Left, sourcePitch, target->format->format,
                      row_.data(), width * bpp);
    Uint8* first = pixels + y * scale * target->pitch + rect.Left * scale * bpp;
    Uint8* out = first;
    for (int x = 0; x < width; ++x)
      for (int s = 0; s < scale; ++s, out += bpp) std::copy_n(&row_[static_cast<std::size_t>(x) * bpp], bpp, out);
    for (int s = 1; s < scale; ++s) std::copy_n(first, width * scale * bpp, first + s * target->pitch);
  }
}

void TSdlBackend::Present(TWindowId id, const TBitmap& surface, std::span<const TRect> rects) {
  TWindow& window = Find(id);
  window.LastSurface = &surface;
  SDL_Surface* target = SDL_GetWindowSurface(window.Window);
  if (!target) ThrowSdl("Cannot draw into the window");
  const int scale = window.Scale;
  const TRect limit{0, 0, std::min(surface.Width(), target->w / scale), std::min(surface.Height(), target->h / scale)};
  std::vector<SDL_Rect> update;
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  for (const TRect& rect : rects) {
    const TRect r = rect.Intersect(limit);
    if (r.IsEmpty()) continue;
    CopyRect(target, surface, r, scale);
    update.push_back({r.Left * scale, r.Top * scale, r.Width() * scale, r.Height() * scale});
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (!update.empty()) SDL_UpdateWindowSurfaceRects(window.Window, update.data(), static_cast<int>(update.size()));
}

std::optional<TInputEvent> TSdlBackend::WaitInput(int timeoutMs) {
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(timeoutMs, 0));
  for (;;) {
    SDL_Event event;
    int got = 0;
    if (timeoutMs < 0) {
      got = SDL_WaitEvent(&event);
      if (!got) ThrowSdl("Waiting for input failed");
    } else {
      const Uint64 now = SDL_GetTicks64();
      got = now < deadline ? SDL_WaitEventTimeout(&event, static_cast<int>(deadline - now)) : SDL_PollEvent(&event);
    }
    if (!got) return std::nullopt;
    if (std::optional<TInputEvent> input = Translate(event)) return input;
  }
}

std::optional<TInputEvent> TSdlBackend::MouseEvent(TInputKind kind, Uint32 windowId, int x, int y, Uint32 buttons) {
  const TWindowId id = IdOf(windowId);
  if (!id) return std::nullopt;
  const int scale = Find(id).Scale;
  TInputEvent input;
  input.Kind = kind;
  input.Window = id;
  input.X = FloorDiv(x, scale);
  input.Y = FloorDiv(y, scale);
  input.Shift = ShiftFromSdlMods(static_cast<Uint16>(SDL_GetModState())) | ShiftFromSdlButtons(buttons);
  return input;
}

std::optional<TInputEvent> TSdlBackend::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      held_ = event.motion.state;
      return MouseEvent(TInputKind::MouseMove, event.motion.windowID, event.motion.x, event.motion.y, held_);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.button != SDL_BUTTON_LEFT && b.button != SDL_BUTTON_RIGHT && b.button != SDL_BUTTON_MIDDLE)
        return std::nullopt;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      held_ = down ? held_ | SDL_BUTTON(b.button) : held_ & ~SDL_BUTTON(b.button);
      auto input = MouseEvent(down ? TInputKind::MouseDown : TInputKind::MouseUp, b.windowID, b.x, b.y, held_);
      if (!input) return input;
      input->Button = b.button == SDL_BUTTON_LEFT ? mbLeft : b.button == SDL_BUTTON_RIGHT ? mbRight : mbMiddle;
      // SDL counts the clicks of a run; every second one is the double click.
      if (down && b.clicks >= 2 && b.clicks % 2 == 0) input->Shift |= ssDouble;
      return input;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const TWindowId id = IdOf(event.key.windowID);
      const TKey key = KeyFromSdl(event.key.keysym.sym);
      if (!id || !key) return std::nullopt;
      TInputEvent input;
      input.Kind = event.type == SDL_KEYDOWN ? TInputKind::KeyDown : TInputKind::KeyUp;
      input.Window = id;
      input.Key = key;
      input.Shift = ShiftFromSdlMods(event.key.keysym.mod);
      return input;
    }
    case SDL_WINDOWEVENT: {
      const TWindowId id = IdOf(event.window.windowID);
      if (!id) return std::nullopt;
      TWindow& window = Find(id);
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: {
          TInputEvent input;
          input.Kind = TInputKind::Close;
          input.Window = id;
          return input;
        }
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The window system lost what was shown; show the whole surface again.
          if (window.LastSurface) {
            const TRect all{0, 0, window.LastSurface->Width(), window.LastSurface->Height()};
            Present(id, *window.LastSurface, std::span<const TRect>(&all, 1));
          }
          return std::nullopt;
        case SDL_WINDOWEVENT_ENTER: ApplyCursor(window); return std::nullopt;
        default: return std::nullopt;
      }
    }
    case SDL_QUIT: {
      // The last window closed through the window manager; the main window ends the program.
      if (windows_.empty()) return std::nullopt;
      TInputEvent input;
      input.Kind = TInputKind::Close;
      input.Window = windows_.begin()->first;
      return input;
    }
    default: return std::nullopt;
  }
}

}  // namespace

std::unique_ptr<TBackend> OpenSdlBackend() { return std::make_unique<TSdlBackend>(); }
