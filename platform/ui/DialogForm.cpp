// DialogForm.cpp: TDialogForm: a fixed dialog frame centred on the main window.
#include "ui/DialogForm.h"

TDialogForm::TDialogForm(TComponent* owner) : TForm(owner) {
  BorderStyle = TFormBorderStyle::bsDialog;
  BorderIcons = biSystemMenu;
  Position = TPosition::poMainFormCenter;
}
