// DialogForm.h: TDialogForm, a form shown modally that ends with a modal result.
#pragma once

#include "ui/Dialogs.h"
#include "ui/Form.h"

class TDialogForm : public TForm {
 public:
  explicit TDialogForm(TComponent* owner);

  // mrNone while the dialog is open; setting anything else ends ShowModal.
  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult result) { modal_result_ = result; }
  // What closing the window answers.
  TModalResult CancelResult = mrCancel;

 private:
  TModalResult modal_result_ = mrNone;
};
