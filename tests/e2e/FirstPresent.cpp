// FirstPresent.cpp: a preloaded library that notes when a program first shows pixels in its SDL window.
//
// The measuring script loads it into the unchanged program with LD_PRELOAD:
// the first SDL_UpdateWindowSurfaceRects, SDL_UpdateWindowSurface or
// XPutImage (the game puts its frames itself on X11) to return writes
// "first-frame <wall-clock ns>" to the file that DRAWPOKER_FIRST_FRAME_FILE
// names. When DRAWPOKER_PRESENT_COUNT_FILE is set, every present also
// rewrites that file with "presents <how many so far>". Everything is passed
// on unchanged. SDL reaches Xlib through pointers of its own, so its presents
// are counted once, at SDL's entry.
#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <ctime>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> noted{false};

void NoteFirstFrame() {
  if (noted.exchange(true)) return;
  const char* path = std::getenv("DRAWPOKER_FIRST_FRAME_FILE");
  if (!path) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  char line[64];
  const int n = std::snprintf(line, sizeof line, "first-frame %lld\n",
                              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (write(fd, line, static_cast<size_t>(n)) != n) std::perror("first_present");
  close(fd);
}

std::atomic<long> presents{0};

void CountPresent() {
  const long count = ++presents;
  const char* path = std::getenv("DRAWPOKER_PRESENT_COUNT_FILE");
  if (!path) return;
  char line[64];
  const int n = std::snprintf(line, sizeof line, "presents %ld\n", count);
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (write(fd, line, static_cast<size_t>(n)) != n) std::perror("first_present");
  close(fd);
}

// The function the program would have called, looked up at its first call (SDL loads Xlib only
// as it starts) and kept in an atomic that starts out empty. A static initialised by the lookup
// would have a guard, which needs libstdc++, and loading that into a program that does not use
// it would slow the very start being timed.
template <class F>
F Next(std::atomic<F>& real, const char* name) {
  F found = real.load(std::memory_order_relaxed);
  if (!found) {
    found = reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
    real.store(found, std::memory_order_relaxed);
  }
  return found;
}

}  // namespace

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  using TFn = int (*)(SDL_Window*, const SDL_Rect*, int);
  static std::atomic<TFn> real{nullptr};
  const int result = Next(real, "SDL_UpdateWindowSurfaceRects")(window, rects, count);
  NoteFirstFrame();
  CountPresent();
  return result;
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  using TFn = int (*)(SDL_Window*);
  static std::atomic<TFn> real{nullptr};
  const int result = Next(real, "SDL_UpdateWindowSurface")(window);
  NoteFirstFrame();
  CountPresent();
  return result;
}

extern "C" int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int sourceX, int sourceY, int x,
                         int y, unsigned width, unsigned height) {
  using TFn = int (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned);
  static std::atomic<TFn> real{nullptr};
  const int result = Next(real, "XPutImage")(display, drawable, gc, image, sourceX, sourceY, x, y, width, height);
  NoteFirstFrame();
  CountPresent();
  return result;
}
