/*
 * Keeps the language being picked apart from the one in use. A tap on a row reaches Pick, which
 * redraws the marks and the button but changes no setting; SetLanguage applies the choice.
 * InitInfo comes first, because it sets the starting pick and the settings screen to refresh.
 */
#include "progression/settings/PopupMultiLanguage.h"

#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/screens/WaitingCanvas.h"
#include "progression/settings/PopupSetting.h"

namespace pyre {
namespace {

constexpr float kApplySeconds = 0.1f;

}  // namespace

PYRE_BEHAVIOUR(ElementMultiLanguage);
PYRE_BEHAVIOUR(PopupMultiLanguage);

void ElementMultiLanguage::Bind(Fields& fields) {
  fields.Required("language", language);
  fields.Expect(Localization::HasLanguage(language), "the game has no such language");
  fields.Required("iconSelected", iconSelected);
  fields.Required("iconSelecting", iconSelecting);
  Offer("SetLanguage", &ElementMultiLanguage::SetLanguage);
}

// Both marks can be on at once, when the picked language is also the one in use.
void ElementMultiLanguage::ShowMarks(bool isApplied, bool isPicked) {
  iconSelected->SetActive(isApplied);
  iconSelecting->SetActive(isPicked);
}

// The row must sit below the popup in the node tree, because it finds it through its parents.
void ElementMultiLanguage::SetLanguage() { GetNode()->GetInParents<PopupMultiLanguage>()->Pick(language); }

void PopupMultiLanguage::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listLanguage", listLanguage);
  // Compares the counts alone; the rows check their own language names.
  fields.Expect(listLanguage.size() == Localization::Languages().size(), "every language needs one row");
  fields.Required("btnApply", btnApply);
  fields.Required("txtApply", txtApply);
  Offer("SetLanguage", &PopupMultiLanguage::SetLanguage);
}

void PopupMultiLanguage::InitInfo(Ref<PopupSetting> settings) {
  popupSetting = settings;
  Pick(Service<Localization>().CurrentLanguage());
}

void PopupMultiLanguage::Pick(const std::string& language) {
  // SetLanguage passes languageSelecting itself, so this may be a self-assignment, which leaves
  // the string unchanged.
  languageSelecting = language;
  const std::string currentlanguage = Service<Localization>().CurrentLanguage();
  for (const auto& row : listLanguage) row->ShowMarks(row->language == currentlanguage, row->language == language);
  btnApply->SetInteractable(language != currentlanguage);
  txtApply->SetKey(language == currentlanguage ? "btn_language_in_use" : "btn_apply_language");
}

void PopupMultiLanguage::SetLanguage() {
  WaitingCanvas::Instance()->Show("", {}, kApplySeconds);
  Service<Localization>().SetLanguage(languageSelecting);
  // Repeats the pick now that the language is in use, which moves the applied mark and greys the
  // button.
  Pick(languageSelecting);
  if (popupSetting) popupSetting->UpdateLanguage();
}

}  // namespace pyre
