#pragma once

#include <string>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class Button;
class Text;

namespace StringLocalize {

/// The title of most dialogs.
std::string tit_Warning();

}  // namespace StringLocalize

/// The one modal dialog: a message, a question, or the quit prompt. Showing another replaces the one that is up.
class DialogBehaviour final : public SingletonUICanvas<DialogBehaviour> {
 public:
  static constexpr SingletonAttribute kSingleton{"00 UI/Popup/DialogBehaviour"};

  /// The usual message: the text of that key under the usual title.
  static void Warn(std::string_view textKey);

  void Bind(Fields& fields) override;
  void ShowDialogConfirm(const std::string& strTitle, const std::string& strContent, Action onClose = {});
  /// The back key answers no.
  void ShowDialogYesNo(const std::string& strTitle, const std::string& strContent, const std::string& strYes,
                       const std::string& strNo, Action actionYes, Action actionNo = {});
  void ShowDialogExit();
  void OnBackPressed() override;

 private:
  void Open(const std::string& title, const std::string& content, bool isQuestion);
  void OnClickYes();
  void CloseAndRun(Action answer);

  Ref<Text> txtTitle;
  Ref<Text> mess;
  Ref<Button> btnConfirm;
  Ref<Button> btnYes;
  Ref<Button> btnNo;
  Ref<Text> txtBtnYes;
  Ref<Text> txtBtnNo;
  Action onYes;
  Action onDismiss;
};

}  // namespace pyre
