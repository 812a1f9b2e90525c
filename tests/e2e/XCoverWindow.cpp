// XCoverWindow.cpp: maps a window over the whole screen, above every other, as a full-screen program
// in front of the game would; it stays until the program is ended.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_cover_window: cannot open the display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;  // no window manager places or frames it
  attributes.background_pixel = BlackPixel(display, screen);
  const Window cover =
      XCreateWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(DisplayWidth(display, screen)),
                    static_cast<unsigned>(DisplayHeight(display, screen)), 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, cover);
  XSync(display, False);
  std::printf("covering 0x%lx\n", cover);
  std::fflush(stdout);
  // The window goes with the connection when the program is ended.
  for (;;) pause();
}
