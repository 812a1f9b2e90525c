// TableListeners.cpp: TTableListeners: registration and the report of a listener that failed.
#include "app/TableListeners.h"

#include <algorithm>
#include <iostream>

bool TTableListeners::Add(TTableListener* listener) {
  if (!listener || Contains(listener)) return false;
  listeners_.push_back(listener);
  return true;
}

void TTableListeners::Remove(TTableListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

bool TTableListeners::Contains(const TTableListener* listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

// What only watches the game must not stop it: the hand goes on whatever a listener does.
void TTableListeners::ReportFailure(const char* what) {
  std::cerr << "A watcher of the table failed: " << what << std::endl;
}
