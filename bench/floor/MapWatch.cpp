// MapWatch.cpp: tells, as it happens, each top-level window that is mapped on the display, so that the
// measuring script learns when a program's window shows without asking the display server again and
// again (asking every few milliseconds kept the server busy and delayed the very start it measured).
//
// Prints "ready" once it listens, then "<wall-clock ns> <window id>" for every window mapped as a child
// of the root window (not override-redirect: no menus or tooltips), each line flushed at once.
#include <X11/Xlib.h>

#include <cstdio>
#include <ctime>

namespace {

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "map_watch: cannot open the display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.override_redirect) continue;
    std::printf("%lld 0x%lx\n", NowNs(), event.xmap.window);
    std::fflush(stdout);
  }
}
