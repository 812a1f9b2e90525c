// HelpForm.h: THelpForm, the help window: how a hand goes, how hands rank, the computer's ways and every key.
#pragma once

#include <functional>
#include <utility>

#include "app/TextDialog.h"

class THelpForm : public TTextDialog {
 public:
  // `showAbout` opens the about window over this one (its button, A, or Ctrl+I).
  explicit THelpForm(std::function<void()> showAbout);

 protected:
  bool DialogKey(TKey key, TShiftState shift) override;

 private:
  std::function<void()> show_about_;
};
