// SdlBackend.h: the real window: opens the SDL2 video backend for TApplication.
#pragma once

#include <memory>

#include "ui/Backend.h"

// Opens the display (video only, no audio); raises Exception with SDL's
// reason when there is none.
std::unique_ptr<TBackend> OpenSdlBackend();

// The whole-number factor a window of this client size is shown at on a
// display of that usable size: 1 unless the display is so tall that the
// window would look tiny, and never so large that the window does not fit.
int ChooseWindowScale(int clientWidth, int clientHeight, int displayWidth, int displayHeight);
