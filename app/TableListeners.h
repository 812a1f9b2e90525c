// TableListeners.h: TTableListeners, the listeners registered on the table and the calls that tell them an event.
#pragma once

#include <exception>
#include <vector>

#include "app/TableEvents.h"

class TTableListeners {
 public:
  // The table does not own its listeners; each is told every event once, in the order added.
  // False when the listener was there already.
  bool Add(TTableListener* listener);
  void Remove(TTableListener* listener);
  bool Empty() const { return listeners_.empty(); }

  // Calls `event` on every listener. A listener may add or remove listeners from inside; what
  // one throws is reported on standard error and the others are still told.
  template <class E>
  void Tell(void (TTableListener::*event)(const E&), const E& what) {
    const std::vector<TTableListener*> now = listeners_;
    for (TTableListener* listener : now)
      if (Contains(listener)) TellOne(*listener, event, what);
  }

  template <class E>
  static void TellOne(TTableListener& listener, void (TTableListener::*event)(const E&), const E& what) {
    try {
      (listener.*event)(what);
    } catch (const std::exception& error) {
      ReportFailure(error.what());
    } catch (...) {
      ReportFailure("an unknown error");
    }
  }

 private:
  bool Contains(const TTableListener* listener) const;
  static void ReportFailure(const char* what);

  std::vector<TTableListener*> listeners_;
};
