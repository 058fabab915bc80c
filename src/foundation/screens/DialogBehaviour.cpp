/*
 * Runs one dialog in two layouts, a message with a single button or a question with two. Each Show
 * method stores the callbacks first and then goes through Open, which sets the texts and buttons
 * and puts the screen up. Both answers end in CloseAndRun, which closes before it calls back.
 */
#include "foundation/screens/DialogBehaviour.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"

namespace pyre {

PYRE_BEHAVIOUR(DialogBehaviour);

std::string StringLocalize::tit_Warning() { return Localize("tit_Warning"); }

void DialogBehaviour::Warn(std::string_view textKey) {
  Instance()->ShowDialogConfirm(StringLocalize::tit_Warning(), Localize(textKey));
}

void DialogBehaviour::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("txtTitle", txtTitle);
  fields.Required("mess", mess);
  fields.Required("btnConfirm", btnConfirm);
  fields.Required("btnYes", btnYes);
  fields.Required("btnNo", btnNo);
  fields.Required("txtBtnYes", txtBtnYes);
  fields.Required("txtBtnNo", txtBtnNo);
  Offer("OnClickYes", &DialogBehaviour::OnClickYes);
}

void DialogBehaviour::ShowDialogConfirm(const std::string& strTitle, const std::string& strContent, Action onClose) {
  // Replaces the callback of the dialog before, even with an empty one, so an old answer cannot
  // run for a new message.
  onDismiss = std::move(onClose);
  Open(strTitle, strContent, false);
}

void DialogBehaviour::ShowDialogYesNo(const std::string& strTitle, const std::string& strContent,
                                      const std::string& strYes, const std::string& strNo, Action actionYes,
                                      Action actionNo) {
  onYes = std::move(actionYes);
  onDismiss = std::move(actionNo);
  txtBtnYes->SetText(strYes);
  txtBtnNo->SetText(strNo);
  Open(strTitle, strContent, true);
}

void DialogBehaviour::ShowDialogExit() {
  ShowDialogYesNo(StringLocalize::tit_Warning(), Localize("lb_quitGame"), Localize("btn_yes"), Localize("btn_no"),
                  [] { Engine::Current().RequestQuit(); });
}

void DialogBehaviour::Open(const std::string& title, const std::string& content, bool isQuestion) {
  txtTitle->SetText(title);
  mess->SetText(content);
  btnConfirm->SetActive(!isQuestion);
  btnYes->SetActive(isQuestion);
  btnNo->SetActive(isQuestion);
  Show(true, false);
}

void DialogBehaviour::OnClickYes() { CloseAndRun(onYes); }

void DialogBehaviour::OnBackPressed() { CloseAndRun(onDismiss); }

// Takes a copy, because the answer may show this dialog again and so overwrite onYes or onDismiss
// while it runs.
void DialogBehaviour::CloseAndRun(Action answer) {
  // The base version is named because the override would call back into this method. Closing comes
  // before the answer, or a dialog that the answer shows would be closed at once.
  UICanvas::OnBackPressed();
  if (answer) answer();
}

}  // namespace pyre
