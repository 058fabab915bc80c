/*
 * Takes a new name, checks it on the click, and then saves it and sends it to the account. A name
 * that fails keeps the popup open with a warning, which goes away at the next edit. Each showing
 * starts with an empty, focused field.
 */
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/sound/SoundManager.h"
#include "online/backend/ZentorIO.h"

namespace pyre {
namespace {

constexpr int kShortestName = 3;

bool IsValidName(std::string_view name) {
  // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). "Zoé" takes
  // four bytes but counts as three characters, and so passes.
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  // Needed beside the count, because three spaces would be long enough. An empty name is blank
  // too.
  const bool isBlank = name.find_first_not_of(" \t") == std::string_view::npos;
  return !isBlank && std::ranges::count_if(name, startsCharacter) >= kShortestName;
}

/// Lets the player choose a name. It shows itself.
class UIChangeName final : public UICanvas {
 public:
  void Bind(Fields& fields) override {
    UICanvas::Bind(fields);
    fields.Required("inpName", inpName);
    fields.Required("warning", warning);
    fields.Required("objSuggest", objSuggest);
    Offer("OnclickChangeName", &UIChangeName::OnclickChangeName);
    Offer("OnchangeValue", &UIChangeName::OnchangeValue);
  }

  void OnStart() override { Show(true, false); }

  void Show(bool isShown, bool isHideMain) override {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    ShowWarning(false);
    inpName->SetText("");
    inpName->SetFocus(true);
  }

 private:
  // The warning and the suggestion take turns, so exactly one of them is on.
  void ShowWarning(bool isShown) {
    warning->SetActive(isShown);
    objSuggest->SetActive(!isShown);
  }

  void OnchangeValue() { ShowWarning(false); }

  void OnclickChangeName() {
    if (IsValidName(inpName->GetText())) {
      PlayerDataManager::SetUserName(inpName->GetText());
      // The account takes the name too, or the next login would bring back the old one.
      net::SetNameRequest rename;
      rename.DisplayName = inpName->GetText();
      ZentorIO::Instance().SendMessageG(rename);
      // Closes at once; no answer from the account is looked at here.
      OnBackPressed();
    } else {
      ShowWarning(true);
      SoundManager::Instance()->PlaySoundButton();
    }
  }

  Ref<InputField> inpName;
  Ref<Node> warning;
  Ref<Node> objSuggest;
};

}  // namespace

PYRE_BEHAVIOUR(UIChangeName);

}  // namespace pyre
