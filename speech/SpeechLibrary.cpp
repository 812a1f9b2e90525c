// SpeechLibrary.cpp: TSpeechLibrary: libspeechd through dlopen.
#include "speech/SpeechLibrary.h"

#include <dlfcn.h>

#include <string>
#include <utility>

namespace {

// Finds `name` in `library` into `call`; when it is not there, names it in `missing`.
template <class TCall>
bool Find(void* library, const char* name, TCall& call, const char*& missing) {
  call = reinterpret_cast<TCall>(dlsym(library, name));
  if (!call) missing = name;
  return call != nullptr;
}

TSpeechLibrary Unusable(std::string problem) {
  TSpeechLibrary library;
  library.Problem = std::move(problem);
  return library;
}

}  // namespace

const TSpeechLibrary& TSpeechLibrary::Get() {
  static const TSpeechLibrary loaded = Load(kSoname);
  return loaded;
}

TSpeechLibrary TSpeechLibrary::Load(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    return Unusable(std::string("speech-dispatcher's library cannot be loaded: ") + (reason ? reason : soname));
  }
  TSpeechLibrary found;
  const char* missing = nullptr;
  if (Find(handle, "spd_open2", found.Open, missing) && Find(handle, "spd_say", found.Say, missing) &&
      Find(handle, "spd_cancel", found.Cancel, missing) && Find(handle, "spd_close", found.Close, missing))
    return found;
  dlclose(handle);  // nothing from it is kept
  return Unusable(std::string(soname) + " has no " + missing);
}
