// Dialogs.cpp: MessageDlg, the modal message box of the application.
#include "ui/Dialogs.h"

#include "ui/MessageForm.h"

TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpContext*/) {
  return ShowMessageBox(message, type, buttons, MessageTypeTitle(type));
}
