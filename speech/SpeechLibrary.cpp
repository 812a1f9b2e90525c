// SpeechLibrary.cpp: TSpeechLibrary: libspeechd loaded by name.
#include "speech/SpeechLibrary.h"

#include "core/SharedLibrary.h"

const TSpeechLibrary& TSpeechLibrary::Get() {
  static const TSpeechLibrary loaded = Load(kSoname);
  return loaded;
}

TSpeechLibrary TSpeechLibrary::Load(const char* soname) {
  TSpeechLibrary found;
  TSharedLibrary library(soname, "speech-dispatcher's library");
  library.Find("spd_open2", found.Open).Find("spd_say", found.Say);
  library.Find("spd_cancel", found.Cancel).Find("spd_close", found.Close);
  if (library.Problem().empty()) return found;
  TSpeechLibrary unusable;  // nothing of a library with a problem is kept
  unusable.Problem = library.Problem();
  return unusable;
}
