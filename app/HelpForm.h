// HelpForm.h: THelpForm, the help window: how a hand goes, how hands rank, the computer's ways and every key.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/TextDialog.h"

class THelpForm : public TTextDialog {
 public:
  // `showAbout` opens the about window over this one (its button, A, or Ctrl+I); `status`, when
  // not empty, stands under the keys (whether speech is on).
  explicit THelpForm(std::function<void()> showAbout, const std::string& status = "");

 protected:
  bool DialogKey(TKey key, TShiftState shift) override;

 private:
  std::function<void()> show_about_;
};
