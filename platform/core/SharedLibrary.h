// SharedLibrary.h: TSharedLibrary, a library loaded by its ABI name when the program first needs it.
#pragma once

#include <string>

// A library loaded while the program runs instead of with it: every library the program is
// linked with is mapped and bound before main, and the window waits for each. Its calls are
// found by name. A library that has every call asked for stays loaded for the rest of the
// run (a thread may still be inside it as the program ends); one that lacks a call is
// closed again, and Problem says what was missing.
class TSharedLibrary {
 public:
  // Loads `soname`; `what` names the library in the problem told when it cannot be loaded.
  TSharedLibrary(const char* soname, const std::string& what);
  ~TSharedLibrary();
  TSharedLibrary(const TSharedLibrary&) = delete;
  TSharedLibrary& operator=(const TSharedLibrary&) = delete;

  // Finds the call `name` into `call`. After a problem it finds nothing more, and `call` stays
  // as it was.
  template <class TCall>
  TSharedLibrary& Find(const char* name, TCall& call) {
    if (void* address = Address(name)) call = reinterpret_cast<TCall>(address);
    return *this;
  }

  // Empty while the library is loaded and had every call asked for so far.
  const std::string& Problem() const { return problem_; }

 private:
  // The call's address; nullptr, with the problem set, when it is missing or there was one.
  void* Address(const char* name);

  void* handle_ = nullptr;
  std::string soname_;
  std::string problem_;
};
