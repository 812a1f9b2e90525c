// Dialogs.h: the modal message box.
#pragma once

#include <cstdint>
#include <string>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : std::uint16_t { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = std::uint16_t;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// Shows `message` in its own small window titled by its type ("Confirm" for a
// confirmation), with the buttons asked for ("&Yes", "&No": the letter after
// the ampersand is underlined and is the button's key; Return presses the
// default, the first button; Escape the last). Returns the button pressed.
TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);

// The title a box of this type gets ("Confirm" for a confirmation).
std::string MessageTypeTitle(TMsgDlgType type);

// Shows a message box with its own title, modally over the application's
// windows. The application reports errors through it, and the box runs on the
// application's modal loop; declared here so that neither includes the other.
TModalResult ShowMessageBox(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                            const std::string& caption);
