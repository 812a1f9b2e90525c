// SdlBackend.cpp: TSdlBackend: SDL2 windows drawn through their window surface or in bands on X11, and SDL's events
// as input.
#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/scale/WindowScale.h"
#include "platform/backend/sdl/DisplayDensity.h"
#include "platform/backend/sdl/QuitSignals.h"
#include "platform/backend/sdl/SdlKeys.h"
#include "platform/backend/x11/X11Errors.h"
#include "platform/backend/x11/X11FastPath.h"
#include "platform/backend/x11/X11Wait.h"
#include "platform/backend/x11/X11Window.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/PreparedWindow.h"

namespace {

// The pixel layout of TBitmap: 0x00BBGGRR in a 32-bit word.
constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_XBGR8888;
// What full screen shows around the table: a darker cloth than the table's own green, so that
// the table's edge still shows.
constexpr Uint8 kMarginRed = 0, kMarginGreen = 0x40, kMarginBlue = 0;
// The bytes a strip put on X11 holds at most (32 rows of a window at 4): small whatever is
// shown, so a present never needs a picture of the whole window, while a narrow rectangle such
// as the ticker's (144 kB at 4) still goes in one request.
constexpr int kBandBytes = 256 * 1024;

// The window rows of one band of a strip this many window pixels wide; at least one.
int BandRows(int width) { return std::max(1, kBandBytes / (std::max(width, 1) * 4)); }
// Where the backend cannot watch the quit signals' pipe in the same wait as
// the window system (SDL waits: not on X11, or with the X11 fast path off), it looks at the pipe this often.
constexpr int kSignalLookMs = 250;
// SDL does some of its work only when it reads the display: it hands the
// keyboard focus on 200 ms after the window system moved it, and keeps the
// screen saver away. So the display is read after each input for this long,
// and at least this often when nothing comes.
constexpr Uint64 kReadAfterInputMs = 500;
constexpr Uint64 kReadAtLeastEveryMs = 1000;

// The timers' clock: a wait that ends by SDL's own clock can end just before
// the timer it waited for is due by this one, and the loop wakes once more.
Uint64 SteadyMs() {
  using namespace std::chrono;
  return static_cast<Uint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

[[noreturn]] void ThrowSdl(const std::string& what) { throw Exception(what + ": " + SDL_GetError()); }

// SDL's drivers that draw nowhere a player can see.
bool Windowless(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// Wayland's connection comes from WAYLAND_DISPLAY, WAYLAND_SOCKET or the
// default socket in the runtime directory; with none of them there is no
// compositor to find, and trying only makes libwayland complain.
bool WaylandReachable() {
  for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// The drivers this SDL has that show windows on a screen, in SDL's order, as
// a list for SDL_HINT_VIDEODRIVER.
std::string ScreenDrivers() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (Windowless(driver) || (driver == "wayland" && !WaylandReachable())) continue;
    if (!list.empty()) list += ',';
    list += driver;
  }
  return list;
}

// Converts rows of TBitmap pixels into the window surface's format. The
// usual window formats are done here: SDL's general converter costs more
// than the copy itself for the ticker's small strip.
void ToWindowPixels(const std::uint32_t* from, int fromPitch, int width, int height, Uint32 format, Uint8* to,
                    int toPitch) {
  const bool swapped = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
  const bool same = format == SDL_PIXELFORMAT_XBGR8888 || format == SDL_PIXELFORMAT_ABGR8888;
  if (!swapped && !same) {
    SDL_ConvertPixels(width, height, kBitmapFormat, from, fromPitch, format, to, toPitch);
    return;
  }
  // Alpha, where the format has it, is opaque.
  const std::uint32_t alpha = SDL_ISPIXELFORMAT_ALPHA(format) ? 0xFF000000u : 0;
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const Uint8*>(from) +
                                                            static_cast<std::ptrdiff_t>(y) * fromPitch);
    auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * toPitch);
    // One loop per case, so that the compiler can do each row in wide steps.
    if (swapped) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t c = in[x];
        out[x] = alpha | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
      }
    } else {
      for (int x = 0; x < width; ++x) out[x] = alpha | (in[x] & 0xFFFFFFu);
    }
  }
}

// Converts `picture` into `target` with its top left at target pixel (x, y), clipped to the
// target; the part it covered, in target pixels (empty when none).
SDL_Rect CopyPicture(SDL_Surface* target, const TBitmap& picture, int x, int y) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + picture.Width(), target->w), bottom = std::min(y + picture.Height(), target->h);
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  auto* at = static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(top) * target->pitch +
             static_cast<std::ptrdiff_t>(left) * target->format->BytesPerPixel;
  ToWindowPixels(picture.ScanLine(top - y) + (left - x), picture.Width() * 4, right - left, bottom - top,
                 target->format->format, at, target->pitch);
  return {left, top, right - left, bottom - top};
}

// A strip of window pixels to be put on X11, over pixels the backend keeps.
struct TStripFree {
  void operator()(SDL_Surface* strip) const { SDL_FreeSurface(strip); }
};
using TStrip = std::unique_ptr<SDL_Surface, TStripFree>;

TRect UsableArea(int display) {
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(std::max(0, display), &bounds) != 0) return {};
  return Bounds(bounds.x, bounds.y, bounds.w, bounds.h);
}

class TSdlBackend : public TBackend {
 public:
  TSdlBackend();
  ~TSdlBackend() override;

  TWindowId OpenWindow(const TWindowSpec& request) override;
  void PrepareWindow(const TWindowSpec& request) override;
  void CloseWindow(TWindowId window) override;
  void SetCaption(TWindowId window, const std::string& caption) override;
  void SetCursor(TWindowId window, TCursor cursor) override;
  void Present(TWindowId window, const TBitmap& surface, std::span<const TRect> rects) override;
  std::optional<TInputEvent> WaitInput(int timeoutMs) override;
  TScale WindowScale(TWindowId window) override;
  TScale MaxWindowScale(TWindowId window) override;
  void SetWindowScale(TWindowId window, TScale scale) override;
  bool FullScreen(TWindowId window) override;
  void SetFullScreen(TWindowId window, bool fullScreen) override;
  void ShowFatalMessage(const std::string& title, const std::string& message) override;
  void SetMenuBarHeight(TWindowId window, int height) override;
  void PresentMenuBar(TWindowId window, const TBitmap& bar) override;
  void PresentOverlay(TWindowId window, const TBitmap& box, TPoint at) override;
  void ClearOverlay(TWindowId window) override;

 private:
  struct TWindow {
    SDL_Window* Window = nullptr;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TScale Scale;  // the step in a window; full screen has its own in View
    bool FullScreen = false;
    // Full screen done by the backend itself, with no window manager to grant it: the window
    // moved to the screen's origin and sized to the screen, and where it stood before.
    bool OwnFullScreen = false;
    SDL_Point Restore{0, 0};
    TWindowView View;             // how the client area is shown now
    SDL_Point ViewSurface{0, 0};  // the size of the window surface View was laid out for
    TCursor Cursor = crDefault;
    TWindowId Parent = 0;  // the window a modal one stands over, or the one it was opened beside
    const TBitmap* LastSurface = nullptr;
    std::unique_ptr<TX11Window> X11;  // on X11: its covered-window news, and its frames on the fast path
    int MenuBarHeight = 0;            // client pixels above the client area, shown in a window only
    // At the view's scale (held by pointer: a window moves into the map). An empty overlay is none.
    std::unique_ptr<TBitmap> MenuBar = std::make_unique<TBitmap>();
    std::unique_ptr<TBitmap> Overlay = std::make_unique<TBitmap>();
    TPoint OverlayAt{};  // client point of its top left
  };

  // A window as the request asks, not shown yet; and showing it.
  TWindowId CreateHidden(const TWindowSpec& request);
  void ShowWindow(const TWindow& window, const TWindowSpec& request);
  TWindow& Find(TWindowId id);
  TWindowId IdOf(Uint32 sdlWindowId) const;
  SDL_Point Placement(const TWindowSpec& request, int width, int height);
  SDL_Point BesidePlacement(const TWindow& beside, int width, int height);
  TScale StartScale(const TWindowSpec& request);
  TScale FittingScale(const TWindow& window, const TRect& usable) const;
  void KeepOnScreen(const TWindow& window);
  void SetOwnFullScreen(TWindow& window, bool fullScreen);
  void PresentAll(TWindowId id);
  // The menu bar's strip in a window: the view moved down by it and the window grown by it.
  void ApplyMenuBar(TWindow& window);
  // Copies a picture drawn at the view's scale into the window surface at window pixel (x, y),
  // clipped to the surface, and adds what it covered to update_.
  void PutPicture(SDL_Surface* target, const TBitmap& picture, int x, int y);
  void ShowMenuBar(TWindow& window);
  void PutOverlay(TWindow& window, SDL_Surface* target);
  // Where the drop-down overlay's top left lies in window pixels.
  static SDL_Point OverlayPoint(const TWindow& window);
  // Shows a picture drawn at the view's scale at window pixel (x, y), by whichever way the
  // window's frames go.
  void ShowPicture(TWindow& window, const TBitmap& picture, int x, int y);
  // The part of the client area a window surface of this size has room for in the window's view.
  static TRect VisiblePart(const TWindow& window, int width, int height);
  // Whether the form's surface was drawn at the client area's size at the scale.
  static bool DrawnAt(const TWindow& window, const TBitmap& surface, TScale scale);
  // Lays full screen's view out for a window of this size; false when it was laid out for it.
  static bool LayOutFullScreen(TWindow& window, int width, int height);
  // On X11, where the window's visual has a strip format: every present goes out in bands of a
  // few rows converted into a small strip, and SDL's window surface is never made.
  static bool Banded(const TWindow& window);
  TStrip Strip(const TWindow& window, int width, int height);
  void PresentBands(TWindow& window, const TBitmap& surface, std::span<const TRect> rects);
  // Puts one visible rectangle of the client area, with the drop-down overlay above it.
  void PutTableBands(TWindow& window, const TBitmap& surface, const TRect& rect, bool native);
  void PutPictureBands(TWindow& window, const TBitmap& picture, int x, int y);
  void SetIcon(SDL_Window* window, const TBitmap& icon);
  void ApplyCursor(const TWindow& window);
  // `rect` in client coordinates; `native`: the surface holds the client area drawn at the
  // view's scale, else at its own size, to be enlarged.
  void CopyRect(SDL_Surface* target, const TBitmap& surface, const TRect& rect, const TWindowView& view, bool native);
  // Shows what was copied into the window surface.
  static void PutSurfaceRects(const TWindow& window, const SDL_Surface& target, std::span<const SDL_Rect> rects);
  // The next event SDL has; when the queue is empty and `read`, SDL reads the window system first.
  bool TakeEvent(SDL_Event& event, bool read);
  // Waits for the window system or a quit signal, up to timeoutMs (-1: no limit).
  TX11Wake Block(int timeoutMs);
  std::optional<TInputEvent> Translate(const SDL_Event& event);
  static TInputEvent SeenEvent(TWindowId id, bool seen);
  // A window wholly covered, or uncovered again (X11's VisibilityNotify).
  std::optional<TInputEvent> VisibilityEvent(const SDL_SysWMmsg& message) const;
  // `buttons` is SDL's button mask as it stood with this event.
  std::optional<TInputEvent> MouseEvent(TInputKind kind, Uint32 windowId, int x, int y, Uint32 buttons);

  TQuitSignals quit_signals_;
  // Whether frames and waits go through the X11 part rather than SDL, where the windows are on X11.
  bool x11_fast_path_ = X11FastPathOn(std::getenv(kX11FastPathVariable));
  // The wait on the X display the windows are on; nothing on another window system or off the fast path.
  std::unique_ptr<TX11Wait> x11_wait_;
  bool x11_events_ = false;  // SDL passes on the window-system messages
  std::map<TWindowId, TWindow> windows_;
  TPreparedWindow prepared_;
  TWindowId next_id_ = 1;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  std::vector<Uint8> row_;        // one converted row while scaling
  std::vector<int> columns_;      // the client column under each window column of a rectangle
  std::vector<SDL_Rect> update_;  // the rectangles of one present
  std::vector<Uint8> strip_;      // the pixels of one band put on X11
  Uint32 held_ = 0;               // mouse buttons down, as the events so far tell
  Uint64 last_input_ms_ = 0;      // when the display last had something to read
  Uint64 last_read_ms_ = 0;       // when SDL last read it
};

TSdlBackend::TSdlBackend() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SIGINT and SIGTERM come through quit_signals_, which the wait watches.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  LetStaleX11WakeupsPass();
  // Unless the player named a driver, only those that show a window on a
  // screen: SDL falls back to its windowless ones, and the game would run on
  // unseen.
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if (!named || !*named) SDL_SetHint(SDL_HINT_VIDEODRIVER, ScreenDrivers().c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw ENoDisplay();
  // On X11 the window surface without a GL context behind it: with one, the
  // same window costs many times the processor time and far more memory.
  // Wayland has no other window surface than the one drawn through GL.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

TSdlBackend::~TSdlBackend() {
  for (auto& [id, window] : windows_) {
    window.X11.reset();
    SDL_DestroyWindow(window.Window);
  }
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

SDL_Point TSdlBackend::Placement(const TWindowSpec& request, int width, int height) {
  if (auto beside = windows_.find(request.Beside); beside != windows_.end())
    return BesidePlacement(beside->second, width, height);
  auto over = windows_.find(request.CentreOver);
  if (over != windows_.end()) {
    SDL_Window* parent = over->second.Window;
    int px = 0, py = 0, pw = 0, ph = 0;
    SDL_GetWindowPosition(parent, &px, &py);
    SDL_GetWindowSize(parent, &pw, &ph);
    const TRect usable = UsableArea(SDL_GetWindowDisplayIndex(parent));
    int x = px + (pw - width) / 2, y = py + (ph - height) / 2;
    if (!usable.IsEmpty()) {
      x = std::clamp(x, usable.Left, std::max(usable.Left, usable.Right - width));
      y = std::clamp(y, usable.Top, std::max(usable.Top, usable.Bottom - height));
    }
    return {x, y};
  }
  if (!request.Centred) return {request.Left, request.Top};
  const TRect usable = UsableArea(0);
  if (usable.IsEmpty()) return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
  const TPoint at = CentredPlacement(width, height, usable);
  return {at.X, at.Y};
}

// Right of the window's frame, tops level; left of it when the screen ends on the right; kept on
// the screen.
SDL_Point TSdlBackend::BesidePlacement(const TWindow& beside, int width, int height) {
  constexpr int kGap = 8;
  int px = 0, py = 0, pw = 0, ph = 0;
  SDL_GetWindowPosition(beside.Window, &px, &py);
  SDL_GetWindowSize(beside.Window, &pw, &ph);
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(beside.Window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const TRect usable = UsableArea(SDL_GetWindowDisplayIndex(beside.Window));
  int x = px + pw + right + left + kGap;
  if (!usable.IsEmpty() && x + width > usable.Right) x = px - left - right - kGap - width;
  int y = py;
  if (!usable.IsEmpty()) {
    x = std::clamp(x, usable.Left, std::max(usable.Left, usable.Right - width));
    y = std::clamp(y, usable.Top, std::max(usable.Top, usable.Bottom - height));
  }
  return {x, y};
}

TScale TSdlBackend::FittingScale(const TWindow& window, const TRect& usable) const {
  if (usable.IsEmpty()) return {};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window.Window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  // The menu bar goes with the window at every scale.
  return LargestFittingScale(window.ClientWidth, window.ClientHeight + window.MenuBarHeight, usable.Width(),
                             usable.Height(), left + right, top + bottom);
}

TScale TSdlBackend::StartScale(const TWindowSpec& request) {
  const TRect usable = UsableArea(0);
  const TScale fits = usable.IsEmpty() ? TScale()
                                       : LargestFittingScale(request.ClientWidth, request.ClientHeight, usable.Width(),
                                                             usable.Height());
  if (request.Scale) return std::min(*request.Scale, fits);
  auto over = windows_.find(request.CentreOver);
  if (over != windows_.end()) return std::min(over->second.View.Scale, fits);  // a dialog matches its window
  // Asking for the density costs a display connection at start: not where
  // nothing larger would fit anyway.
  if (fits.IsOne()) return fits;
  return ChooseWindowScale(request.ClientWidth, request.ClientHeight, {usable, DisplayDensity(0)});
}

void TSdlBackend::PrepareWindow(const TWindowSpec& request) {
  // The icon comes with the request that takes the window, when it is shown.
  prepared_.Hold(CreateHidden(request), request);
}

TWindowId TSdlBackend::OpenWindow(const TWindowSpec& request) {
  TWindowId id = prepared_.TakeFor(request, [this](TWindowId window) { CloseWindow(window); });
  if (id != 0 && request.Caption != prepared_.Request().Caption) SetCaption(id, request.Caption);
  if (id == 0) id = CreateHidden(request);
  ShowWindow(Find(id), request);
  return id;
}

TWindowId TSdlBackend::CreateHidden(const TWindowSpec& request) {
  if (request.ClientWidth <= 0 || request.ClientHeight <= 0) throw EInvalidOperation("A window needs a client area");
  TWindow window;
  window.ClientWidth = request.ClientWidth;
  window.ClientHeight = request.ClientHeight;
  window.Scale = StartScale(request);
  window.View = {window.Scale, 0, 0};
  const int width = window.Scale.Device(request.ClientWidth), height = window.Scale.Device(request.ClientHeight);
  const SDL_Point at = Placement(request, width, height);
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (request.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (!request.Border) flags |= SDL_WINDOW_BORDERLESS;
  if (request.Modal) flags |= SDL_WINDOW_SKIP_TASKBAR;
  SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, request.Modal ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL");
  window.Window = SDL_CreateWindow(request.Caption.c_str(), at.x, at.y, width, height, flags);
  if (!window.Window) ThrowSdl("Cannot open a window");
  window.X11 = TX11Window::For(window.Window, x11_fast_path_);
  if (window.X11 && request.Modal && !request.Resizable) window.X11->MarkFixedDialog();
  if (window.X11 && !x11_events_) {
    x11_events_ = true;
    // The covered window's news comes only as a window-system message.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    if (x11_fast_path_) x11_wait_ = TX11Wait::For(window.Window);
  }
  auto over = windows_.find(request.CentreOver);
  if (request.Modal && over != windows_.end()) {
    SDL_SetWindowModalFor(window.Window, over->second.Window);
    window.Parent = request.CentreOver;
  }
  // A window beside another gives the keyboard back to it when it closes, as a dialog does.
  if (windows_.count(request.Beside) != 0) window.Parent = request.Beside;
  const TWindowId id = next_id_++;
  windows_[id] = std::move(window);
  return id;
}

void TSdlBackend::ShowWindow(const TWindow& window, const TWindowSpec& request) {
  SDL_ShowWindow(window.Window);
  if (request.Modal) SDL_SetWindowInputFocus(window.Window);
  // The window system takes a window's icon whenever it comes; converted and sent before
  // the window was shown, it held the window back by a fifth of a millisecond.
  if (request.Icon) SetIcon(window.Window, *request.Icon);
}

void TSdlBackend::CloseWindow(TWindowId id) {
  TWindow& window = Find(id);
  SDL_Window* closing = window.Window;
  const TWindowId parentId = window.Parent;
  windows_.erase(id);  // its X11 side goes before the window it draws into
  SDL_DestroyWindow(closing);
  // The window the dialog stood over (or the window stood beside) gets the keyboard back.
  auto parent = windows_.find(parentId);
  if (parent != windows_.end()) SDL_SetWindowInputFocus(parent->second.Window);
  // What the closed window covered of a full screen's margins is the backend's to draw again:
  // not every window system says so.
  for (const auto& [other, shown] : windows_)
    if (shown.FullScreen) PresentAll(other);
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
    Uint8* row = static_cast<Uint8*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
    auto* to = reinterpret_cast<Uint32*>(row);
    for (int x = 0; x < icon.Width(); ++x) {
      const std::uint32_t c = from[x] & 0xFFFFFFu;
      const Uint32 alpha = keyed && c == key ? 0 : 0xFF000000u;
      to[x] = alpha | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
  }
  SDL_SetWindowIcon(window, image);
  SDL_FreeSurface(image);
}

void TSdlBackend::CopyRect(SDL_Surface* target, const TBitmap& surface, const TRect& rect, const TWindowView& view,
                           bool native) {
  const int bpp = target->format->BytesPerPixel;
  const int width = rect.Width();
  const TScale scale = view.Scale;
  auto* pixels = static_cast<Uint8*>(target->pixels);
  // The window surface's byte at pixel (x, y) of the view, reckoned in the pointer's own width.
  const auto at = [&](int x, int y) {
    return pixels + (static_cast<std::ptrdiff_t>(view.Top) + y) * target->pitch +
           (static_cast<std::ptrdiff_t>(view.Left) + x) * bpp;
  };
  const int sourcePitch = surface.Width() * 4;
  if (scale.IsOne()) {
    ToWindowPixels(surface.ScanLine(rect.Top) + rect.Left, sourcePitch, width, rect.Height(), target->format->format,
                   at(rect.Left, rect.Top), target->pitch);
    return;
  }
  if (native) {
    // A surface the form drew at the window's scale: its device pixels as they are.
    const int left = scale.Device(rect.Left), top = scale.Device(rect.Top);
    const int right = scale.Device(rect.Right), bottom = scale.Device(rect.Bottom);
    ToWindowPixels(surface.ScanLine(top) + left, sourcePitch, right - left, bottom - top, target->format->format,
                   at(left, top), target->pitch);
    return;
  }
  // Each client pixel fills the window pixels of its span, which at a fractional step are
  // one wider for some pixels than for others; a row of spans is made once and copied down.
  const int left = scale.Device(rect.Left), right = scale.Device(rect.Right);
  columns_.resize(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x) columns_[static_cast<std::size_t>(x - left)] = scale.Form(x) - rect.Left;
  row_.resize(static_cast<std::size_t>(width) * bpp);
  const auto rowBytes = static_cast<std::size_t>(right - left) * bpp;
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    ToWindowPixels(surface.ScanLine(y) + rect.Left, sourcePitch, width, 1, target->format->format, row_.data(),
                   width * bpp);
    const int top = scale.Device(y), bottom = scale.Device(y + 1);
    Uint8* first = at(left, top);
    Uint8* out = first;
    for (const int column : columns_) {
      std::copy_n(&row_[static_cast<std::size_t>(column) * bpp], bpp, out);
      out += bpp;
    }
    for (int s = 1; s < bottom - top; ++s)
      std::copy_n(first, rowBytes, first + static_cast<std::ptrdiff_t>(s) * target->pitch);
  }
}

void TSdlBackend::Present(TWindowId id, const TBitmap& surface, std::span<const TRect> rects) {
  TWindow& window = Find(id);
  window.LastSurface = &surface;
  if (Banded(window)) return PresentBands(window, surface, rects);
  SDL_Surface* target = SDL_GetWindowSurface(window.Window);
  if (!target) ThrowSdl("Cannot draw into the window");
  const auto drawnAt = [&](TScale scale) { return DrawnAt(window, surface, scale); };
  if (LayOutFullScreen(window, target->w, target->h)) {
    // Full screen came, the screen changed or what lay over it went: show all of it, margins
    // included.
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, kMarginRed, kMarginGreen, kMarginBlue));
    const TRect all{0, 0, window.ClientWidth, window.ClientHeight};
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    // A surface drawn at another step than the new view's is drawn again at once; till then
    // the cloth shows.
    const bool native = drawnAt(window.View.Scale) && !window.View.Scale.IsOne();
    if (native || drawnAt(TScale()))
      CopyRect(target, surface, all.Intersect(VisiblePart(window, target->w, target->h)), window.View, native);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    const SDL_Rect whole{0, 0, target->w, target->h};
    PutSurfaceRects(window, *target, std::span<const SDL_Rect>(&whole, 1));
    return;
  }
  const TWindowView& view = window.View;
  const bool native = drawnAt(view.Scale) && !view.Scale.IsOne();
  // Drawn at another step than the window shows now: the form draws it again in this pass.
  if (!native && !drawnAt(TScale())) return;
  const TRect limit = VisiblePart(window, target->w, target->h);
  update_.clear();
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  for (const TRect& rect : rects) {
    const TRect r = rect.Intersect(limit);
    if (r.IsEmpty()) continue;
    CopyRect(target, surface, r, view, native);
    const TRect shown = view.WindowRect(r);
    update_.push_back({shown.Left, shown.Top, shown.Width(), shown.Height()});
  }
  // A drop-down menu stays above what changed under it.
  if (!update_.empty()) PutOverlay(window, target);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (!update_.empty()) PutSurfaceRects(window, *target, update_);
}

void TSdlBackend::PutPicture(SDL_Surface* target, const TBitmap& picture, int x, int y) {
  const SDL_Rect covered = CopyPicture(target, picture, x, y);
  if (covered.w > 0) update_.push_back(covered);
}

SDL_Point TSdlBackend::OverlayPoint(const TWindow& window) {
  const TWindowView& view = window.View;
  return {view.Left + view.Scale.Device(window.OverlayAt.X), view.Top + view.Scale.Device(window.OverlayAt.Y)};
}

void TSdlBackend::PutOverlay(TWindow& window, SDL_Surface* target) {
  if (window.Overlay->Empty()) return;
  const SDL_Point at = OverlayPoint(window);
  PutPicture(target, *window.Overlay, at.x, at.y);
}

void TSdlBackend::ShowPicture(TWindow& window, const TBitmap& picture, int x, int y) {
  if (Banded(window)) return PutPictureBands(window, picture, x, y);
  SDL_Surface* target = SDL_GetWindowSurface(window.Window);
  if (!target) return;
  update_.clear();
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  PutPicture(target, picture, x, y);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (!update_.empty()) PutSurfaceRects(window, *target, update_);
}

void TSdlBackend::ApplyMenuBar(TWindow& window) {
  if (window.FullScreen) return;
  // A bar of whole form rows is a whole number of device rows at every step, so the table
  // below it lies exactly as it would at the window's top.
  window.View.Top = window.Scale.Device(window.MenuBarHeight);
  SDL_SetWindowSize(window.Window, window.Scale.Device(window.ClientWidth),
                    window.Scale.Device(window.ClientHeight + window.MenuBarHeight));
}

void TSdlBackend::SetMenuBarHeight(TWindowId id, int height) {
  TWindow& window = Find(id);
  if (height == window.MenuBarHeight) return;
  window.MenuBarHeight = height;
  ApplyMenuBar(window);
  PresentAll(id);
}

// The bar comes drawn at the window's scale; in full screen it is kept for the way back.
void TSdlBackend::PresentMenuBar(TWindowId id, const TBitmap& bar) {
  TWindow& window = Find(id);
  window.MenuBar->Assign(bar);
  ShowMenuBar(window);
}

void TSdlBackend::ShowMenuBar(TWindow& window) {
  if (window.FullScreen || window.MenuBarHeight == 0 || window.MenuBar->Empty()) return;
  ShowPicture(window, *window.MenuBar, 0, 0);
}

void TSdlBackend::PresentOverlay(TWindowId id, const TBitmap& box, TPoint at) {
  TWindow& window = Find(id);
  window.Overlay->Assign(box);
  window.OverlayAt = at;
  if (window.Overlay->Empty()) return;
  const SDL_Point shown = OverlayPoint(window);
  ShowPicture(window, *window.Overlay, shown.x, shown.y);
}

// What lay under the menu shows again.
void TSdlBackend::ClearOverlay(TWindowId id) {
  TWindow& window = Find(id);
  if (window.Overlay->Empty()) return;
  const TScale scale = window.View.Scale;
  const TPoint at = window.OverlayAt;
  const TRect under{at.X, at.Y, scale.Form(scale.Device(at.X) + window.Overlay->Width() - 1) + 1,
                    scale.Form(scale.Device(at.Y) + window.Overlay->Height() - 1) + 1};
  window.Overlay->SetSize(0, 0);
  if (window.LastSurface) Present(id, *window.LastSurface, std::span<const TRect>(&under, 1));
}

void TSdlBackend::PutSurfaceRects(const TWindow& window, const SDL_Surface& target, std::span<const SDL_Rect> rects) {
  if (window.X11 && window.X11->Put(target, rects)) return;
  SDL_UpdateWindowSurfaceRects(window.Window, rects.data(), static_cast<int>(rects.size()));
}

TRect TSdlBackend::VisiblePart(const TWindow& window, int width, int height) {
  const TWindowView& view = window.View;
  return {0, 0, std::min(window.ClientWidth, view.Scale.Form(width - view.Left)),
          std::min(window.ClientHeight, view.Scale.Form(height - view.Top))};
}

bool TSdlBackend::DrawnAt(const TWindow& window, const TBitmap& surface, TScale scale) {
  return surface.Width() == scale.Device(window.ClientWidth) && surface.Height() == scale.Device(window.ClientHeight);
}

bool TSdlBackend::LayOutFullScreen(TWindow& window, int width, int height) {
  if (!window.FullScreen || (width == window.ViewSurface.x && height == window.ViewSurface.y)) return false;
  window.View = FullScreenView(window.ClientWidth, window.ClientHeight, width, height);
  window.ViewSurface = {width, height};
  return true;
}

bool TSdlBackend::Banded(const TWindow& window) { return window.X11 && window.X11->StripFormat() != 0; }

TStrip TSdlBackend::Strip(const TWindow& window, int width, int height) {
  strip_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  TStrip strip(
      SDL_CreateRGBSurfaceWithFormatFrom(strip_.data(), width, height, 32, width * 4, window.X11->StripFormat()));
  if (!strip) ThrowSdl("Cannot draw into the window");
  return strip;
}

void TSdlBackend::PresentBands(TWindow& window, const TBitmap& surface, std::span<const TRect> rects) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.Window, &width, &height);
  if (width <= 0 || height <= 0) return;
  const TRect all{0, 0, window.ClientWidth, window.ClientHeight};
  if (LayOutFullScreen(window, width, height)) {
    // Full screen came, the screen changed or what lay over it went: the margins in the cloth
    // and all of the table shown.
    window.X11->Fill({0, 0, width, height}, {kMarginRed, kMarginGreen, kMarginBlue, 0xFF});
    rects = std::span<const TRect>(&all, 1);
  }
  const bool native = DrawnAt(window, surface, window.View.Scale) && !window.View.Scale.IsOne();
  // Drawn at another step than the window shows now: the form draws it again in this pass.
  if (!native && !DrawnAt(window, surface, TScale())) return;
  const TRect limit = VisiblePart(window, width, height);
  for (const TRect& rect : rects) {
    const TRect r = rect.Intersect(limit);
    if (!r.IsEmpty()) PutTableBands(window, surface, r, native);
  }
}

void TSdlBackend::PutTableBands(TWindow& window, const TBitmap& surface, const TRect& rect, bool native) {
  const TWindowView& view = window.View;
  const int rows = std::max(1, view.Scale.Form(BandRows(view.Scale.Device(rect.Width()))));
  for (int top = rect.Top; top < rect.Bottom; top += rows) {
    const TRect band{rect.Left, top, rect.Right, std::min(top + rows, rect.Bottom)};
    const TRect shown = view.WindowRect(band);
    TStrip strip = Strip(window, shown.Width(), shown.Height());
    // The strip stands where the band is shown: the view moved to its top left.
    CopyRect(strip.get(), surface, band, {view.Scale, view.Left - shown.Left, view.Top - shown.Top}, native);
    // A drop-down menu stays above what changes under it.
    if (!window.Overlay->Empty()) {
      const SDL_Point at = OverlayPoint(window);
      CopyPicture(strip.get(), *window.Overlay, at.x - shown.Left, at.y - shown.Top);
    }
    window.X11->PutStrip(*strip, shown.Left, shown.Top);
  }
}

void TSdlBackend::PutPictureBands(TWindow& window, const TBitmap& picture, int x, int y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.Window, &width, &height);
  const int left = std::max(x, 0), right = std::min(x + picture.Width(), width);
  const int bottom = std::min(y + picture.Height(), height);
  if (right <= left) return;
  const int rows = BandRows(right - left);
  for (int top = std::max(y, 0); top < bottom; top += rows) {
    TStrip strip = Strip(window, right - left, std::min(rows, bottom - top));
    CopyPicture(strip.get(), picture, x - left, y - top);
    window.X11->PutStrip(*strip, left, top);
  }
}

void TSdlBackend::PresentAll(TWindowId id) {
  TWindow& window = Find(id);
  if (!window.LastSurface) return;
  // The margins around a full-screen table are the backend's own, and the window system lost
  // them too.
  if (window.FullScreen) window.ViewSurface = {0, 0};
  const TRect all{0, 0, window.ClientWidth, window.ClientHeight};
  Present(id, *window.LastSurface, std::span<const TRect>(&all, 1));
  ShowMenuBar(window);
}

TScale TSdlBackend::WindowScale(TWindowId id) { return Find(id).View.Scale; }

TScale TSdlBackend::MaxWindowScale(TWindowId id) {
  const TWindow& window = Find(id);
  return FittingScale(window, UsableArea(SDL_GetWindowDisplayIndex(window.Window)));
}

void TSdlBackend::SetWindowScale(TWindowId id, TScale scale) {
  TWindow& window = Find(id);
  scale = std::min(scale, MaxWindowScale(id));
  if (scale == window.Scale) return;
  window.Scale = scale;
  if (window.FullScreen) return;  // the factor it comes back at
  window.View = {scale, 0, 0};
  SDL_SetWindowSize(window.Window, scale.Device(window.ClientWidth), scale.Device(window.ClientHeight));
  ApplyMenuBar(window);
  KeepOnScreen(window);
  PresentAll(id);
}

void TSdlBackend::KeepOnScreen(const TWindow& window) {
  const TRect usable = UsableArea(SDL_GetWindowDisplayIndex(window.Window));
  if (usable.IsEmpty()) return;
  int x = 0, y = 0, top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowPosition(window.Window, &x, &y);
  if (SDL_GetWindowBordersSize(window.Window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const int width = window.Scale.Device(window.ClientWidth);
  const int height = window.Scale.Device(window.ClientHeight + window.MenuBarHeight);
  const int nx = std::clamp(x, usable.Left + left, std::max(usable.Left + left, usable.Right - right - width));
  const int ny = std::clamp(y, usable.Top + top, std::max(usable.Top + top, usable.Bottom - bottom - height));
  if (nx != x || ny != y) SDL_SetWindowPosition(window.Window, nx, ny);
}

bool TSdlBackend::FullScreen(TWindowId id) { return Find(id).FullScreen; }

void TSdlBackend::SetFullScreen(TWindowId id, bool fullScreen) {
  TWindow& window = Find(id);
  if (fullScreen == window.FullScreen) return;
  // Full screen is a window manager's to grant; where none runs, asking for it changes SDL's
  // idea of the window and nothing on the screen, so the window is put over the screen here.
  const bool own = fullScreen ? window.X11 && !window.X11->WindowManagerRunning() : window.OwnFullScreen;
  if (own) {
    SetOwnFullScreen(window, fullScreen);
  } else if (SDL_SetWindowFullscreen(window.Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    ThrowSdl(fullScreen ? "Cannot show the window full screen" : "Cannot leave full screen");
  }
  window.FullScreen = fullScreen;
  window.ViewSurface = {0, 0};
  if (!fullScreen) {
    window.View = {window.Scale, 0, 0};
    SDL_SetWindowSize(window.Window, window.Scale.Device(window.ClientWidth), window.Scale.Device(window.ClientHeight));
    if (own) SDL_SetWindowPosition(window.Window, window.Restore.x, window.Restore.y);
    ApplyMenuBar(window);
  }
  PresentAll(id);
}

void TSdlBackend::SetOwnFullScreen(TWindow& window, bool fullScreen) {
  window.OwnFullScreen = fullScreen;
  if (!fullScreen) return;  // the size and place come back with the window's scale
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window.Window)), &bounds) != 0)
    ThrowSdl("Cannot show the window full screen");
  SDL_GetWindowPosition(window.Window, &window.Restore.x, &window.Restore.y);
  SDL_SetWindowPosition(window.Window, bounds.x, bounds.y);
  SDL_SetWindowSize(window.Window, bounds.w, bounds.h);
  SDL_RaiseWindow(window.Window);
}

void TSdlBackend::ShowFatalMessage(const std::string& title, const std::string& message) {
  // SDL's own box draws with the window system's fonts, not with ours.
  SDL_Window* parent = windows_.empty() ? nullptr : windows_.begin()->second.Window;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), parent);
}

std::optional<TInputEvent> TSdlBackend::WaitInput(int timeoutMs) {
  // Only what the wait says has come is read: reading an idle display
  // connection costs as much as the rest of a tick. What came while the
  // program was busy wakes the wait at once.
  const Uint64 start = SteadyMs();
  const Uint64 deadline = start + static_cast<Uint64>(std::max(timeoutMs, 0));
  TX11Wake look{start - last_input_ms_ < kReadAfterInputMs || start - last_read_ms_ >= kReadAtLeastEveryMs, false};
  if (!x11_wait_) look = {true, true};
  for (;;) {
    if (look.Other && quit_signals_.Take()) {
      TInputEvent input;
      input.Kind = TInputKind::Quit;
      return input;
    }
    SDL_Event event;
    if (TakeEvent(event, look.Display)) {
      if (std::optional<TInputEvent> input = Translate(event)) return input;
      continue;
    }
    int wait = -1;
    if (timeoutMs >= 0) {
      const Uint64 now = SteadyMs();
      if (now >= deadline) return std::nullopt;
      wait = static_cast<int>(deadline - now);
    }
    look = Block(wait);
    if (look.Display) last_input_ms_ = SteadyMs();
  }
}

bool TSdlBackend::TakeEvent(SDL_Event& event, bool read) {
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
  if (!read) return false;
  last_read_ms_ = SteadyMs();
  SDL_PumpEvents();
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

TX11Wake TSdlBackend::Block(int timeoutMs) {
  if (x11_wait_) return x11_wait_->Wait(quit_signals_.Fd(), timeoutMs);
  const int slice = timeoutMs < 0 ? kSignalLookMs : std::min(timeoutMs, kSignalLookMs);
  SDL_WaitEventTimeout(nullptr, slice);
  return {true, true};
}

std::optional<TInputEvent> TSdlBackend::MouseEvent(TInputKind kind, Uint32 windowId, int x, int y, Uint32 buttons) {
  const TWindowId id = IdOf(windowId);
  if (!id) return std::nullopt;
  const TWindowView& view = Find(id).View;
  const TPoint at = view.ClientPoint(x, y);
  TInputEvent input;
  input.Kind = kind;
  input.Window = id;
  input.X = at.X;
  input.Y = at.Y;
  input.Device = view.DevicePoint(x, y);
  input.Shift = ShiftFromSdlMods(static_cast<Uint16>(SDL_GetModState())) | ShiftFromSdlButtons(buttons);
  return input;
}

TInputEvent TSdlBackend::SeenEvent(TWindowId id, bool seen) {
  TInputEvent input;
  input.Kind = seen ? TInputKind::Shown : TInputKind::Hidden;
  input.Window = id;
  return input;
}

std::optional<TInputEvent> TSdlBackend::VisibilityEvent(const SDL_SysWMmsg& message) const {
  for (const auto& [id, window] : windows_)
    if (window.X11)
      if (const std::optional<bool> seen = window.X11->SeenFrom(message)) return SeenEvent(id, *seen);
  return std::nullopt;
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
    case SDL_MOUSEWHEEL: {
      const TWindowId id = IdOf(event.wheel.windowID);
      if (!id || event.wheel.y == 0) return std::nullopt;
      TInputEvent input;
      input.Kind = TInputKind::Wheel;
      input.Window = id;
      input.WheelSteps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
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
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return SeenEvent(id, false);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: return SeenEvent(id, true);
        case SDL_WINDOWEVENT_EXPOSED:
          // The window system lost what was shown; show the whole surface again.
          PresentAll(id);
          return SeenEvent(id, true);
        case SDL_WINDOWEVENT_SIZE_CHANGED: PresentAll(id); return std::nullopt;
        case SDL_WINDOWEVENT_ENTER: ApplyCursor(window); return std::nullopt;
        default: return std::nullopt;
      }
    }
    case SDL_SYSWMEVENT: return VisibilityEvent(*event.syswm.msg);
    case SDL_QUIT: {
      // The last window closed through the window manager.
      TInputEvent input;
      input.Kind = TInputKind::Quit;
      return input;
    }
    default: return std::nullopt;
  }
}

}  // namespace

ENoDisplay::ENoDisplay() : Exception("no display to open the window on: set DISPLAY or WAYLAND_DISPLAY") {}

std::unique_ptr<TBackend> OpenSdlBackend() { return std::make_unique<TSdlBackend>(); }
