// SoundDevice.h: TSoundDevice, where the program's sounds go: an audio output, or nowhere.
#pragma once

#include "audio/WaveCodec.h"

class TSoundDevice {
 public:
  virtual ~TSoundDevice() = default;
  // Gets the output ready before the first sound, so that one is not late.
  virtual void Prepare() = 0;
  // Starts a sound. It is read while it plays, so it must outlive the device.
  virtual void Play(const TWaveSound& sound) = 0;
  // Silences what plays now, quickly but without a click.
  virtual void StopAll() = 0;
};
