// SdlBackend.h: the real window: opens the SDL2 video backend for TApplication.
#pragma once

#include <memory>

#include "ui/Backend.h"

// Opens the display (video only, no audio); raises Exception with SDL's
// reason when there is none.
std::unique_ptr<TBackend> OpenSdlBackend();
